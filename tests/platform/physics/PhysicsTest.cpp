/*
 * Colliders, triggers, bodies and character controllers are placed by small helpers and then
 * queried, stepped or moved. Queries answer from the current state of the scene without a frame,
 * whereas trigger and contact reports arrive only when a frame runs. A recorder component writes
 * those reports down in order, so a test can compare the whole sequence. The controller tests run
 * twice, on a box and on a mesh as ground.
 */
#include "platform/physics/Physics.h"

#include "platform/assets/Package.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CollisionListener.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Behaviour.h"
#include "support/PlatformTest.h"

namespace vuror::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kGhostLayer = 1;
constexpr int kUnitLayer = 2;

class Recorder : public Behaviour, public CollisionListener {
public:
    void OnTriggerEntered(Collider& other) override {
        heard.push_back("+" + other.name());
        // This comes after the entry is written because the hook may destroy the other collider or
        // this recorder itself, so no member may be touched afterwards. Only one test sets the
        // hook; elsewhere the call goes to an unset delegate.
        onEnter(other);
    }
    void OnTriggerLeft(Collider& other) override { heard.push_back("-" + other.name()); }
    void OnContactBegan(Collider& other) override { heard.push_back("touch " + other.name()); }
    void OnContactEnded(Collider& other) override { heard.push_back("part " + other.name()); }

    std::vector<std::string> heard;
    Delegate<void(Collider&)> onEnter;
};

class PhysicsTest : public PlatformTest {
protected:
    PhysicsTest() {
        // The layer constants are positions in this list, so its order and theirs must agree. The
        // pair that ignores each other is entered from both sides.
        PlayerSettings settings{.layers = {"Default", "Ghost", "Unit"}};
        settings.ignoredLayers[kGhostLayer] = Layers::Mask(kUnitLayer);
        settings.ignoredLayers[kUnitLayer] = Layers::Mask(kGhostLayer);
        Package::Apply(settings);
    }

    template <class T>
    static Handle<T> Place(std::string name, Vec3 position, Vec3 scale = kOne) {
        const Handle<SceneObject> object = SceneObject::Create(std::move(name));
        // The pose is set before the component is added, so a collider begins life at its final
        // place and scale.
        object->transform().SetLocalPose(position, kNoRotation, scale);
        return object->AddComponent<T>();
    }

    static Handle<MeshCollider> PlaceMesh(Shape shape, Vec3 position, Vec3 scale, bool convex) {
        const auto collider = Place<MeshCollider>("mesh", position, scale);
        collider->object().AddComponent<MeshFilter>()->SetMesh(Mesh::Stock(shape));
        collider->SetConvex(convex);
        return collider;
    }

    static Handle<CharacterController> Character(std::string name, Vec3 feet) {
        const auto controller = Place<CharacterController>(std::move(name), feet);
        // The object's position is the character's feet: its capsule is centred one unit above
        // them, so a character placed at height 0 stands on the ground.
        controller->SetCenter(kUp);
        controller->object().SetLayer(kUnitLayer);
        return controller;
    }

    static Handle<Recorder> Trigger(Vec3 position, float size) {
        const auto box = Place<BoxCollider>("trigger", position, Vec3(size));
        box->SetTrigger(true);
        return box->object().AddComponent<Recorder>();
    }

    static std::vector<std::string> NamesWithin(Vec3 center, float radius, LayerMask layers = kAllLayers) {
        std::vector<std::string> names;
        // The order of the query is kept, as some tests check it.
        for (Handle<Collider> found : Physics::OverlapSphere(center, radius, layers)) names.push_back(found->name());
        return names;
    }
};

TEST_F(PhysicsTest, RaysAndSpheresMeetEachKindOfColliderAtItsSurface) {
    const Vec3 at(0, 0, 10);
    // Every kind is scaled so that its near surface lies 1 in front of its centre, at z = 9. The
    // box has a negative scale, and the sphere and capsule have uneven ones: a radius of 0.5 grows
    // to 1 by the largest scale across it.
    const std::vector<std::function<Handle<Collider>()>> kindsOneDeep{
        [&] {
            return Place<BoxCollider>("box", at, {1, 1, -2});
        },
        [&] {
            return Place<SphereCollider>("sphere", at, {2, 1, 1});
        },
        [&] {
            return Place<CapsuleCollider>("capsule", at, {2, 4, 1});
        },
        [&] {
            return PlaceMesh(Shape::Cube, at, {3, 3, 2}, true);
        },
        [&] {
            return PlaceMesh(Shape::Cube, at, {3, 3, 2}, false);
        },
    };
    for (const auto& make : kindsOneDeep) {
        const Handle<Collider> collider = make();
        SCOPED_TRACE(collider->name());
        // The direction has length 3, yet the hit must come out at the true surface, so directions
        // need not be normalised.
        const auto hit = Physics::CastRay({kZero, kForward * 3.0f});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, collider);
        EXPECT_NEAR(hit->point.z, 9, 1e-4);
        EXPECT_NEAR(hit->normal.z, -1, 1e-4);
        EXPECT_FALSE(Physics::CastRay({kZero, kForward}, 8.9f));
        EXPECT_FALSE(Physics::CastRay({kZero, -kForward}));
        // The widest collider reaches 1.5 to the side, so a ray at 1.6 passes them all.
        EXPECT_FALSE(Physics::CastRay({{1.6f, 0, 0}, kForward}));
        // A ray that starts inside a convex shape does not hit it, but from inside the open
        // triangle mesh it meets the far wall.
        EXPECT_EQ(Physics::CastRay({at, kForward}).has_value(), !collider->shape()->isConvex());

        EXPECT_THAT(NamesWithin(kZero, 8.99f), IsEmpty());
        EXPECT_THAT(NamesWithin(kZero, 9.01f), ElementsAre(collider->name()));
        // Immediate removal matters, since the next collider stands in the same place and has to
        // be alone there.
        DestroyImmediate(collider->object());
    }
}

TEST_F(PhysicsTest, ATinyFlatWidgetIsHitExactlyWithinItsEdges) {
    constexpr float kPixel = 2.0f / 640;
    const auto widget = Place<BoxCollider>("widget", kZero, Vec3(kPixel));
    widget->SetSize({40, 20, 0});
    widget->SetCenter({100, 0, 0});
    // In pixels the widget is 40 wide around 100, so its edges are at 80 and 120, and each is
    // tried half a pixel to either side. Its depth of 0 must not make it vanish.
    for (const auto& [x, hits] : {std::pair{79.5f, false}, {80.5f, true}, {119.5f, true}, {120.5f, false}}) {
        EXPECT_EQ(Physics::CastRay({{x * kPixel, 0, -10}, kForward}).has_value(), hits) << x;
    }
}

TEST_F(PhysicsTest, QueriesSeeEveryChangeAtOnceAndKeepTheirOrder) {
    const auto parent = SceneObject::Create("parent");
    const auto first = Place<SphereCollider>("first", {0, 0, 3});
    const auto second = Place<BoxCollider>("second", {0, 0, 1});
    first->transform().SetParent(parent->transform());
    first->SetTrigger(true);
    first->object().SetActive(false);
    EXPECT_THAT(NamesWithin(kZero, 5), ElementsAre("second"));
    first->object().SetActive(true);
    // Overlaps come in order of creation, not of distance, and switching the first collider off
    // and on does not cost it its place.
    EXPECT_THAT(NamesWithin(kZero, 5), ElementsAre("first", "second"));
    const auto hits = Physics::CastRayAll({kZero, kForward});
    ASSERT_EQ(hits.size(), 2u);
    // Ray hits are sorted by distance instead, so the later but nearer box leads.
    EXPECT_EQ(hits[0].collider->name(), "second");

    // Moving the parent has to carry the child's collider along before the very next query, in
    // both directions.
    for (float z : {20.0f, 0.0f, 20.0f}) {
        parent->transform().SetPosition({0, 0, z});
        EXPECT_EQ(NamesWithin({0, 0, 3}, 0.1f).size(), z == 0 ? 1u : 0u);
    }
    // The sphere's centre is now at z = 23, so only the new radius of 30 lets it reach the query
    // around the origin.
    first->SetRadius(30);
    second->object().SetLayer(kUnitLayer);
    EXPECT_THAT(NamesWithin(kZero, 5, Layers::Mask("Unit")), ElementsAre("second"));
    EXPECT_THAT(NamesWithin(kZero, 5, Layers::Mask("Default")), ElementsAre("first"));

    DestroyImmediate(parent);
    second->SetEnabled(false);
    EXPECT_THAT(NamesWithin(kZero, 5), IsEmpty());
}

TEST_F(PhysicsTest, AMovingTriggerReportsACharacterOnceComingAndOnceGoing) {
    Character("hero", {0, 0, 5});
    const auto trigger = Trigger({0, 1, 0}, 1);
    for (int i = 0; i < 40; ++i) {
        trigger->transform().Translate({0, 0, 0.25f});
        RunFrames(1);
        const float z = trigger->transform().position().z;
        // The character covers z from 4.5 to 5.5 and the trigger reaches 0.5 each way, so they
        // touch from 4 up to and including 6. The two comparisons add up to the number of reports
        // due so far, and steps of 0.25 keep the sums exact.
        EXPECT_EQ(trigger->heard.size(), (z >= 4) + (z > 6)) << z;
    }
    EXPECT_THAT(trigger->heard, ElementsAre("+hero", "-hero"));
}

TEST_F(PhysicsTest, OverlapsFromTheStartAreReportedInTheStepInOrderOfCreation) {
    const auto a = Character("a", {1, 0, 0});
    const auto b = Character("b", {-1, 0, 0});
    Character("ghost", {0, 0, 1})->object().SetLayer(kGhostLayer);
    const auto trigger = Trigger(kZero, 4);
    trigger->object().SetLayer(kUnitLayer);
    // Enabling it again does not move it behind b in the reports.
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_THAT(trigger->heard, IsEmpty());

    RunFrames(1);
    a->object().SetActive(false);
    // A destroyed character leaves without a report, unlike a deactivated one: there is no "-b" in
    // the result.
    Destroy(b->object());
    RunFrames(2);
    a->object().SetActive(true);
    RunFrames(1);
    EXPECT_THAT(trigger->heard, ElementsAre("+a", "+b", "-a", "+a"));
}

TEST_F(PhysicsTest, AChildsHullReportsToTheBodyAboveItButNotAboutItsSiblings) {
    const auto node = Place<Recorder>("node", kZero);
    const auto hull = PlaceMesh(Shape::Cube, {0, 1, 3}, {2, 2, 2}, true);
    hull->SetTrigger(true);
    hull->transform().SetParent(node->transform());
    Place<BoxCollider>("sibling", {0, 1, 3})->transform().SetParent(node->transform());
    Character("ahead", {0, 0, 4.2f});
    Character("right", {4.2f, 0, 0});
    RunFrames(1);
    EXPECT_THAT(node->heard, IsEmpty());

    // The hull is a child, and its parent hears about it only once the parent has a body. That
    // body also takes in the sibling box, which overlaps the hull but is never reported.
    node->object().AddComponent<RigidBody>();
    RunFrames(1);
    // The quarter turn swings the hull from z = 3 to x = 3, away from one character and into the
    // other.
    node->transform().SetEulerAngles({0, 90, 0});
    RunFrames(1);
    EXPECT_THAT(node->heard, ElementsAre("+ahead", "-ahead", "+right"));
}

TEST_F(PhysicsTest, AHookMayDestroyEitherSide) {
    Character("a", kZero);
    const auto b = Character("b", kZero);
    Character("c", kZero);
    Character("d", kZero);
    const auto trigger = Trigger(kZero, 4);
    std::vector<std::string> met;
    trigger->onEnter = [&](Collider& other) {
        met.push_back(other.name());
        // Meeting a destroys b and then a, so both drop out. Meeting c finds b gone and destroys
        // the trigger, which must end the reports before d, although all four overlapped in the
        // same step.
        DestroyImmediate(b ? b->object() : trigger->object());
        DestroyImmediate(other.object());
    };
    RunFrames(2);
    EXPECT_THAT(met, ElementsAre("a", "c"));
}

TEST_F(PhysicsTest, OnlyAContinuousBodyMeetsWhatItFliesThrough) {
    Place<BoxCollider>("wall", {0, 0, 5}, {10, 10, 0.1f});
    for (bool continuous : {false, true}) {
        const auto bullet = Place<Recorder>("bullet", kZero);
        bullet->object().AddComponent<SphereCollider>();
        bullet->object().AddComponent<RigidBody>()->continuous = continuous;
        // This frame settles the body at its start, so the jump that follows is a movement from 0
        // to 10 across the wall at 5.
        RunFrames(1);
        bullet->transform().SetPosition({0, 0, 10});
        RunFrames(2);
        const std::vector<std::string> passage{"touch wall", "part wall"};
        EXPECT_EQ(bullet->heard, continuous ? passage : std::vector<std::string>{});
        DestroyImmediate(bullet->object());
    }
}

class ControllerTest : public PhysicsTest, public testing::WithParamInterface<bool> {
protected:
    ControllerTest() {
        if (GetParam()) {
            PlaceMesh(Shape::Plane, kZero, {200, 1, 200}, false);
        } else {
            // The box is 1 thick and centred at -0.5, so its top lies at height 0 like the mesh
            // plane, and both variants share the same expected numbers.
            Place<BoxCollider>("ground", {0, -0.5f, 0}, {200, 1, 200});
        }
    }

    Vec3 feet() const { return hero->transform().position(); }

    // Member initialisers run after the base constructor, so the layers are already set up, and
    // before the constructor body that lays the ground.
    Handle<CharacterController> hero = Character("hero", {-1, 0, 0});
};
INSTANTIATE_TEST_SUITE_P(GroundIsAMesh, ControllerTest, testing::Bool());

TEST_P(ControllerTest, WalksOverLevelGroundWithoutCatchingOrCreeping) {
    Trigger({3, 1, 0}, 2);
    // Every second move also presses into the ground, including the last, which leaves the hero
    // grounded. 200 moves of 0.1 lead from -1 to 19, right through a trigger that must not block.
    for (int i = 0; i < 200; ++i) ASSERT_FALSE(hero->Move({0.1f, i % 2 ? -0.05f : 0, 0}).sides) << i;
    EXPECT_NEAR(feet().x, 19, 1e-3);
    EXPECT_NEAR(feet().y, 0, 2e-3);
    EXPECT_TRUE(hero->isGrounded());
}

TEST_P(ControllerTest, SlidesAlongAThinWallAndStopsInACorner) {
    Place<BoxCollider>("wall", {0, 1, 3}, {100, 4, 0.02f});
    // The move is far longer than the wall is thick. The wall's face at 2.99 less a radius of 0.5
    // stops the hero at z = 2.49, while the sideways 4 is still covered in full, from -1 to 3.
    EXPECT_TRUE(hero->Move({4, 0, 20}).sides);
    EXPECT_LT(Distance(feet(), {3, 0, 2.49f}), 0.01f);
    EXPECT_FALSE(hero->Move({1, 0, 0}).sides);

    PlaceMesh(Shape::Cube, {8, 1, 0}, {2, 4, 100}, false);
    // Repeated pushing must neither squeeze the hero through the corner nor shake it loose. The
    // cube's face is at 7, hence x = 6.5.
    for (int i = 0; i < 50; ++i) hero->Move({0.5f, 0, 0.3f});
    EXPECT_LT(Distance(feet(), {6.5f, 0, 2.49f}), 0.01f);
    EXPECT_FALSE(hero->Move({-1, 0, -1}).sides);
}

TEST_P(ControllerTest, IsBlockedByOtherCharactersUnlessTheLayersIgnoreEachOther) {
    const auto dwarf = Character("dwarf", {2, 0, 0});
    dwarf->SetHeight(1);
    dwarf->SetCenter({0, 0.5f, 0});
    EXPECT_TRUE(hero->Move({6, 0, 0}).sides);
    // Two radii of 0.5 keep the centres 1 apart, so the hero halts at 1 in front of the dwarf at
    // 2.
    EXPECT_LT(Distance(feet(), {1, 0, 0}), 0.06f);

    hero->transform().SetPosition({1.7f, 0, 0});
    EXPECT_FALSE(hero->Move({-0.2f, 0, 0}).sides) << "it may leave an overlap";
    hero->object().SetLayer(kGhostLayer);
    EXPECT_FALSE(hero->Move({4, 0, 0}).sides);
    // A disabled controller does not move at all: x stays at the 5.5 reached by passing through
    // the dwarf.
    hero->SetEnabled(false);
    hero->Move({4, 0, 0});
    EXPECT_NEAR(feet().x, 5.5f, 1e-4);
}

TEST_P(ControllerTest, ClimbsAKerbAndARampAndFallsOffTheEnd) {
    Place<BoxCollider>("kerb", {2, 0, 0}, {2, 0.4f, 4});
    Place<BoxCollider>("ramp", {6, 0, 0}, {6, 0.1f, 4})->transform().SetEulerAngles({0, 0, 25});
    float highest = 0;
    for (int i = 0; i < 150; ++i) {
        RunFrames(1);
        // Walk takes a speed, not a distance, and lets the hero fall by itself. 150 frames at 3 a
        // second are up to 15 units, enough to climb the ramp, whose raised end is about 1.27
        // high, and drop off behind it.
        hero->Walk({3, 0, 0});
        highest = std::max(highest, feet().y);
    }
    EXPECT_GT(highest, 1.2f);
    EXPECT_GT(feet().x, 11);
    EXPECT_NEAR(feet().y, 0, 3e-3);
}

}  // namespace
}  // namespace vuror::platform
