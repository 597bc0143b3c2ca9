/*
 * Exercises the object hierarchy: world poses under moving and changing parents, copies of
 * templates and live objects, templates read from JSON, calls by method name and the replacing of
 * a scene. The fixture registers Socket and Rig, then reads one small template, knight, which
 * several tests instantiate. Rig's fields are filled by the reader, while its hooks record where
 * it was created and how often its transform was reported as changed. Refused operations are
 * counted through TakeError, whereas malformed descriptions are expected to throw.
 */
#include <limits>

#include "platform/base/Json.h"
#include "platform/base/TypeRegistry.h"
#include "platform/scene/ObjectReader.h"
#include "support/PlatformTest.h"

namespace vuror::platform {
namespace {

// Puts a reference inside a struct inside a list, so reading and cloning have to reach references
// nested that deep.
struct Socket {
    Handle<Transform> bone;
};

struct Rig : Behaviour {
    // Reads the world position during creation, which shows whether the pose given to Instantiate
    // was applied before this hook ran.
    void OnCreation() override { createdAt = transform().position(); }
    void OnTransformChanged() override { ++changes; }
    using Component::WatchTransform;

    float speed = 1;
    Handle<SceneObject> outside;
    std::vector<Socket> sockets;
    Vec3 createdAt;
    int changes = 0;
};

class HierarchyTest : public PlatformTest {
protected:
    HierarchyTest() {
        // Both classes are registered before the template is read, because its JSON names them;
        // "Rig" there finds the type registered as "Test.Rig".
        types().Class<Socket>("Test.Socket").Field("bone", &Socket::bone);
        types()
            .Class<Rig, Behaviour>("Test.Rig")
            .Field("speed", &Rig::speed)
            .Field("outside", &Rig::outside)
            .Field("sockets", &Rig::sockets)
            .Method("Hurry", [](Rig& rig) { rig.speed *= 2; })
            .Method("SetSpeed", [](Rig& rig, float speed) { rig.speed = speed; });
        knight = TemplateFrom(R"({"name": "Knight", "layer": "Unit",
            "components": [{"class": "Rig", "speed": 3, "sockets": [{"bone": {"object": "Arm/Hand"}}]}],
            "children": [{"name": "Arm", "active": false, "children": [{"name": "Hand", "position": [1, 0, 0]}]}]})");
    }

    AssetRef<Template> knight;
};

TEST_F(HierarchyTest, WorldPoseFollowsParentsAndSurvivesReparenting) {
    Transform& parent = SceneObject::Create("p")->transform();
    Transform& child = SceneObject::Create("c", parent)->transform();
    child.SetLocalPosition({0, 0, 1});
    EXPECT_THAT(child.position(), IsAt(0, 0, 1));
    // The child's local (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees about y to (2, 0,
    // 0) and moved by 5 to (7, 0, 0).
    parent.SetLocalPose({5, 0, 0}, FromEuler({0, 90, 0}), Vec3(2));
    EXPECT_THAT(child.position(), IsAt(7, 0, 0));
    EXPECT_THAT(parent.PointToLocal({7, 0, 0}), IsAt(0, 0, 1));

    // Without a Keep argument the world pose is kept, so the old world values become the local
    // ones.
    child.SetParent(nullptr);
    EXPECT_THAT(child.localPosition(), IsAt(7, 0, 0));
    EXPECT_THAT(child.forward(), IsAt(1, 0, 0));
    EXPECT_THAT(child.localScale(), IsAt(2, 2, 2));
    // Keeping the local pose makes the world pose jump instead: (7, 0, 0) doubles to (14, 0, 0),
    // turns to (0, 0, -14) and moves to (5, 0, -14).
    child.SetParent(parent, Keep::LocalPose);
    EXPECT_THAT(child.position(), IsAt(5, 0, -14));

    // The child already hangs below the parent, so this would close a loop; it is refused with one
    // logged error.
    parent.SetParent(child);
    EXPECT_EQ(TakeError("\"p\" cannot become a child of \"c\""), 1);

    // A pose with one number that is not finite is refused whole.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    child.SetLocalPosition({inf, 0, 0});
    child.SetLocalScale({1, nan, 1});
    child.SetLocalRotation({nan, 0, 0, 1});
    parent.SetLocalPose({0, 0, -inf}, kNoRotation, kOne);
    EXPECT_EQ(TakeError("is not finite"), 4);
    // This also shows that the parent kept its rotation and scale: had the finite parts of its
    // refused pose been applied, the child would be at (12, 0, 0).
    EXPECT_THAT(child.position(), IsAt(5, 0, -14));
    EXPECT_THAT(child.localScale(), IsAt(2, 2, 2));
    EXPECT_THAT(parent.position(), IsAt(5, 0, 0));
}

TEST_F(HierarchyTest, WatcherHearsOfAnAncestorsMoveOncePerRead) {
    Transform& parent = SceneObject::Create("p")->transform();
    const Handle<Rig> rig = Make<Rig>("c", parent);
    rig->WatchTransform();
    // Two moves with no read between them count as one change. Reading position() below arms the
    // report again, so the third move raises the count to 2.
    parent.Translate(kUp);
    parent.Translate(kUp);
    EXPECT_EQ(rig->changes, 1);
    EXPECT_THAT(rig->transform().position(), IsAt(0, 2, 0));
    parent.Translate(kUp);
    EXPECT_EQ(rig->changes, 2);
}

TEST_F(HierarchyTest, CloneRetargetsInnerReferencesAndKeepsOuterOnes) {
    const Handle<SceneObject> first = Instantiate(knight, {1, 2, 3}, kNoRotation);
    const Handle<SceneObject> outside = SceneObject::Create("outside");
    first->GetComponent<Rig>()->outside = outside;
    // Arm is inactive, so the copy lands in an inactive branch; the two searches at the end differ
    // by exactly that copy.
    const Handle<SceneObject> second = Instantiate(first, first->Find("Arm")->transform());

    const Handle<Rig> rig = second->GetComponent<Rig>();
    EXPECT_EQ(second->path(), "Knight(Clone)/Arm/Knight(Clone)(Clone)");
    EXPECT_EQ(rig->speed, 3);
    EXPECT_EQ(rig->outside, outside);
    // The bone lay inside the copied tree, so the copy refers to its own Hand, while outside lay
    // beyond the tree and stays as it was.
    EXPECT_EQ(rig->sockets.at(0).bone, second->transform().Find("Arm/Hand"));
    // Hand's description gives no layer; it has the one set on Knight, the root.
    EXPECT_EQ(second->Find("Arm/Hand")->layer(), Layers::Find("Unit"));
    EXPECT_THAT(first->GetComponent<Rig>()->createdAt, IsAt(1, 2, 3));
    EXPECT_EQ(first->GetComponentsInChildren<Rig>().size(), 1);
    EXPECT_EQ(first->GetComponentsInChildren<Rig>(Search::IncludeInactive).size(), 2);
}

TEST_F(HierarchyTest, NestedTemplateIsChangedInPlace) {
    const Value description =
        ParseJson(R"({"template": {"asset": "knight"}, "components": [{"class": "Rig", "speed": 5}],
        "children": [{"name": "Arm", "active": true}, {"name": "Cape"}]})");
    // The resolver ignores the asset's name and hands back knight for whatever the description
    // asks.
    const auto captain = Instantiate(ReadTemplate("Captain", description, [&](const std::string&) { return knight; }));
    // The Rig entry changes the Rig that came with knight instead of adding a second one, and the
    // sockets it does not mention survive.
    ASSERT_EQ(captain->GetComponents<Rig>().size(), 1);
    EXPECT_EQ(captain->GetComponent<Rig>()->speed, 5);
    EXPECT_EQ(captain->GetComponent<Rig>()->sockets.at(0).bone, captain->transform().Find("Arm/Hand"));
    // Captain, Arm, Hand and the added Cape; the Arm entry was matched by name and made no new
    // object.
    EXPECT_EQ(captain->Tree().size(), 4);
}

TEST_F(HierarchyTest, MalformedDescriptionNamesTheObjectAndLeavesNothingBehind) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("colour": 1)", "unknown member \"colour\""},
        {R"("layer": "Sky")", "unknown layer \"Sky\""},
        {R"("children": 5)", "expected list"},
        {R"("components": [{"class": "Transform"}])", "unknown component class"},
        {R"("components": [{"class": "Rig", "sped": 1}])", "Rig has no field \"sped\""},
        {R"("components": [{"class": "Rig", "outside": {"object": "Nope"}}])", "no object \"Nope\""},
        {R"("template": {"asset": "gone"})", "no asset \"gone\""},
    };
    // Counted before the failures, so objects left over from a half-read description would show up
    // as a difference.
    const size_t objects = Scene::objectCount();
    for (const auto& [member, problem] : cases) {
        const std::string json = R"({"children": [{"name": "Bad", )" + member + "}]}";
        EXPECT_THAT([&] { TemplateFrom(json); }, testing::ThrowsMessage<ObjectFormatError>(testing::AllOf(
                                                     testing::HasSubstr("Template/Bad"), testing::HasSubstr(problem))));
    }
    EXPECT_EQ(Scene::objectCount(), objects);
}

TEST_F(HierarchyTest, CallByNameReachesOnlyThoseWithTheMethod) {
    const Handle<SceneObject> object = Instantiate(knight);
    object->AddComponent<Behaviour>();
    // The plain Behaviour has no such method, but one component that has it is enough for success.
    // The speed becomes 4 here, and Hurry doubles it to 8 without using the argument it is given.
    EXPECT_TRUE(object->CallByName("SetSpeed", 4));
    EXPECT_TRUE(object->CallByName("Hurry", "ignored"));
    EXPECT_FALSE(object->CallByName("Dance"));
    EXPECT_EQ(object->GetComponent<Rig>()->speed, 8);
}

TEST_F(HierarchyTest, SceneLoadWaitsForTheFrameEndAndSparesSurvivors) {
    const Handle<SceneObject> old = SceneObject::Create("Old");
    // Kept is marked while it is a child; its unchanged path after the load shows that its parent
    // Global stayed too.
    const Handle<SceneObject> kept = SceneObject::Create("Kept", SceneObject::Create("Global")->transform());
    Scene::KeepAcrossLoads(*kept);
    // Guard refers to Gate, which comes later in the list, so the reference cannot be bound until
    // Gate has been made.
    Scene::ReplaceAtFrameEnd("Town", TemplateFrom(R"({"children": [
        {"name": "Guard", "components": [{"class": "Rig", "outside": {"object": "Gate"}}]},
        {"name": "Gate", "tag": "Home"}]})"));
    EXPECT_TRUE(old);

    RunFrames();
    EXPECT_FALSE(old);
    EXPECT_EQ(Scene::name(), "Town");
    EXPECT_EQ(Scene::Find("/Global/Kept"), kept);
    EXPECT_EQ(Scene::FindFirst<Rig>()->outside, Scene::FindWithTag("Home"));
    EXPECT_FALSE(Scene::Find("Knight"));
}

}  // namespace
}  // namespace vuror::platform
