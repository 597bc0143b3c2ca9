/*
 * Checks the areas that find units: shapes computed from a position, testers driven by physics
 * colliders, and the moving pieces that push units aside. Make turns JSON into a template and puts
 * an instance of it into the scene. The tests then move units by their transforms, run frames or
 * time, and compare either the final positions or a string to which the callbacks add a word per
 * event. That string fixes the order and the number of the events as well as their kind.
 */
#include "DamageTest.h"
#include "effect/area/ShapeTesters.h"
#include "effect/area/Triggers.h"
#include "effect/hero/Combination.h"
#include "effect/hero/PushOut.h"
#include "platform/physics/CharacterController.h"
#include "resource/ResourceManager.h"

namespace vuror {
namespace {

class AreaTest : public DamageTest {
protected:
    // The template is stored under the id before LoadObject looks it up by that id. The calls in
    // these tests all use different ids, so no area is built from another's JSON.
    Handle<SceneObject> Make(const std::string& id, const std::string& json, Vec3 position = kZero) {
        AddTemplate(id, json);
        return Instantiate(ResourceManager::LoadObject(id)->root(), position, kNoRotation);
    }
};

// The border of the circle is outside, as 0.99 is in and 1 is out, while a point on an edge of the
// polygon, (1, 0, -1), is inside. Height counts for the circle but not for the other two: y 5 is
// out there, yet 9 and 3 are in here. Turned by 90 degrees, the rectangle has its long side along
// x. At z 1 the triangle's side is at x 0.67, so x 2 is out.
TEST_F(AreaTest, ShapesTellInsideFromOutside) {
    const std::string circle = R"({"components": [{"class": "RadiusTester"}]})";
    const std::string turnedRectangle =
        R"({"children": [{"name": "R", "rotation": [0, 90, 0], "components": [{"class": "RectTester"}]}]})";
    const std::string triangle = R"({
        "components": [{"class": "PolyTester", "dots": [{"object": "A"}, {"object": "B"}, {"object": "C"}]}],
        "children": [{"name": "A", "position": [-2, 0, -1], "components": [{"class": "PolyTesterDot"}]},
                     {"name": "B", "position": [2, 0, -1], "components": [{"class": "PolyTesterDot"}]},
                     {"name": "C", "position": [0, 0, 2], "components": [{"class": "PolyTesterDot"}]}]})";
    const std::tuple<std::string, Vec3, bool> cases[] = {{circle, {0.99f, 0, 0}, true},
                                                         {circle, {1, 0, 0}, false},
                                                         {circle, {0, 5, 0}, false},
                                                         {turnedRectangle, {2.5f, 9, 0}, true},
                                                         {turnedRectangle, {0, 0, 2.5f}, false},
                                                         {triangle, {0, 3, 0}, true},
                                                         {triangle, {1, 0, -1}, true},
                                                         {triangle, {2, 0, 1}, false}};
    int row = 0;
    for (const auto& [json, point, isInside] : cases) {
        // The state is asked for directly, with no frames between, so only the position just set
        // decides it. Rows count from 1 in the message of a failure.
        const auto tester = Make(fmt::format("shape{}", ++row), json)->GetComponentInChildren<InOutTester>();
        knight->transform().SetPosition(point);
        EXPECT_EQ(tester->getCurrState(*knight->mHitObj) == InOutTester::InOut::In, isInside) << row;
    }
}

// One wolf goes in, out and in again past two areas at the same place. The lone tester says "in"
// twice before the first crossing and reports the return; with a HitGroup the wolf is announced
// once and its return gives neither "in" nor "cross".
TEST_F(AreaTest, GroupAbsorbsTheRepeatsThatALoneTesterReports) {
    std::string heard[2];
    const Handle<SceneObject> areas[] = {
        Make("lone", R"({"components": [{"class": "HitDetector"}, {"class": "RadiusTester"}]})", {9, 0, 9}),
        Make("group", R"({"components": [{"class": "HitDetector"}, {"class": "HitGroup"},
                                         {"class": "RadiusTester", "hitGroup": {"object": ""}}]})",
             {9, 0, 9})};
    for (int i = 0; i < 2; ++i) {
        // Each detector writes to its own string, so the two records do not mix. The index is
        // captured by value, because the loop variable is gone by the time the callbacks run.
        HitDetector& detector = *areas[i]->GetComponent<HitDetector>();
        detector.onTargetIn = [&heard, i](Collider&) { heard[i] += "in "; };
        detector.onTargetOut = [&heard, i](Collider&) { heard[i] += "out "; };
        detector.onHitTarget = [&heard, i](Collider&) { heard[i] += "cross "; };
    }
    const UnitHandle wolf = WolfAt(9, 9);
    for (const float x : {9.f, 5.f, 9.f}) {
        wolf->transform().SetPosition({x, 0, 9});
        RunFrames(2);
    }
    EXPECT_EQ(heard[0], "in in cross out cross in ");
    EXPECT_EQ(heard[1], "in cross out ");
    // The callbacks refer to the local strings, so the areas are destroyed while those still
    // exist.
    for (const auto& area : areas) DestroyImmediate(area);
}

// The pointer starts on the solid and stays there while the knight comes and goes, yet only one
// "in" and one "out" are heard. In the zone, the trigger ignores the knight and answers to the
// pointer.
TEST_F(AreaTest, PhysicalTestersHearOnlyWhatConcernsThem) {
    const Handle<SceneObject> solid =
        Make("solid", R"({"components": [{"class": "BoxCollider"}, {"class": "ColliderTester"}]})", {9, 1, 0});
    const Handle<SceneObject> zone = Make("zone", R"({"components": [
        {"class": "HitChecker", "mEffectRangeType": 2, "effectRange1": 1, "isActive": true}, {"class": "CheckTrigger"}]})",
                                          {-9, 1, 0});
    const Handle<SceneObject> pointer =
        Make("pointer", R"({"tag": "SkillPointer", "components": [{"class": "BoxCollider"}]})", {9, 1, 0});
    std::string heard;
    solid->GetComponent<ColliderTester>()->hitIn = [&](Handle<SceneObject>) { heard += "in "; };
    solid->GetComponent<ColliderTester>()->hitOut = [&](Handle<SceneObject>) { heard += "out "; };
    // The zone's JSON has no collider. This call makes the one through which both HitChecker and
    // CheckTrigger notice a visitor.
    zone->GetComponent<HitChecker>()->CreateCollider();
    // The tag is tested in the callback, so a pointer that is reported here adds nothing to the
    // string.
    zone->GetComponent<HitChecker>()->OnColliderEnterCallback = [&](Collider& other) {
        heard += other.object().tag() == "Hero" ? "hero " : "";
    };
    zone->GetComponent<CheckTrigger>()->OnTrigger.Add([&](bool isInside) { heard += isInside ? "aimed " : "left "; });
    // The std::pair of the first row gives the element type, which the bare braces of the other
    // rows then follow.
    for (const auto& [mover, x] : {std::pair(Handle(knight->object()), 9.f),
                                   {knight->object(), 0.f},
                                   {knight->object(), -9.f},
                                   {pointer, -9.f},
                                   {pointer, 0.f}}) {
        mover->transform().SetPosition({x, 0.2f, 0});
        RunFrames(2);
    }
    EXPECT_EQ(heard, "in out hero aimed left ");
}

// After held.reset() the two callbacks own the only references to the number, so it expires only
// if both are released. No frame runs after DestroyImmediate, and the handle to the checker still
// exists, so neither can be what frees them.
TEST_F(AreaTest, ADestroyedCheckerLetsGoOfItsCallbacksAtOnce) {
    const Handle<SceneObject> zone = Make("checker", R"({"components": [{"class": "HitChecker", "isActive": true}]})");
    const Handle<HitChecker> checker = zone->GetComponent<HitChecker>();
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = held;
    checker->OnColliderEnterCallback = [held](Collider&) {};
    checker->OnColliderExitCallback = [held](Collider&) {};
    held.reset();

    DestroyImmediate(checker);
    EXPECT_TRUE(watched.expired());
}

// The wall grows from z 0 towards a barrier at z 6 and has three pieces after 0.7 seconds. One
// wolf stands in its way and one behind its start, at z -0.8, outside the first piece, which is 1
// deep.
TEST_F(AreaTest, WallStopsAtABarrierAndShovesUnitsAside) {
    const Handle<SceneObject> piece = Make("piece", R"({"components": [
        {"class": "BoxCollider", "size": [2, 2, 1], "isTrigger": true}, {"class": "ShenNiuSkill01MoveUnit"}]})",
                                           {-30, 0, 0});
    Make("barrier", R"({"tag": "DangBan", "components": [{"class": "BoxCollider"}]})", {10, 0, 6});
    const Handle<SceneObject> wall = Make("wall", R"({"components": [
        {"class": "Combination", "width": 2}, {"class": "ShenNiuSkill01MoveCount"}]})",
                                          {10, 0, 0});
    const UnitHandle caught = WolfAt(10, 2.4f), behind = WolfAt(10, -0.8f);
    // The wall's JSON names no template, so the piece is set before OnSpawned starts the building.
    wall->GetComponent<Combination>()->pieceTemplate = piece;
    wall->GetComponent<Combination>()->OnSpawned();
    Advance(0.7f);
    EXPECT_EQ(wall->transform().childCount(), 3);
    // A piece is 2 wide and centred on x 10, so its side is at 11; the unit ends half its radius
    // beyond that.
    EXPECT_NEAR(caught->position().x, 11 + caught->mCharacterController->radius() / 2, 0.01f);
    EXPECT_NEAR(behind->position().x, 10, 0.01f);
}

TEST_F(AreaTest, PushOutPiecesReportOnlyInTheirWindowAndOnlyToTheirOwnCounter) {
    // P and the parent's counter belong to the same skill, while Q carries the unit class of the
    // other skill. Q has a box of the same size, so only its class can make the difference.
    const Handle<SceneObject> skill = Make("dema", R"({"components": [{"class": "DeMaSkill04MoveCount"}], "children": [
        {"name": "P", "components": [{"class": "BoxCollider", "size": [2, 2, 1], "isTrigger": true},
                                     {"class": "DeMaSkill04MoveUnit"}]},
        {"name": "Q", "position": [0, 0, 10], "components": [{"class": "BoxCollider", "size": [2, 2, 1], "isTrigger": true},
                                     {"class": "ShenNiuSkill01MoveUnit"}]}]})",
                                           {20, 0, 0});
    Advance(0.3f);
    // Its window is over, but a disabled piece starts it again and keeps it.
    skill->transform().Find("P")->object().GetComponent<DeMaSkill04MoveUnit>()->SetEnabled(false);
    // The wolves appear after the first window has passed, each within the box of one piece: z 0.2
    // lies in P's -0.5 to 0.5, and 10.2 in Q's 9.5 to 10.5. Only the one at P may move, to the
    // box's side at x 21 and half a radius further.
    const UnitHandle caught = WolfAt(20, 0.2f), underOther = WolfAt(20, 10.2f);
    Advance(0.1f);
    EXPECT_NEAR(caught->position().x, 21 + caught->mCharacterController->radius() / 2, 0.01f);
    EXPECT_NEAR(underOther->position().x, 20, 0.01f);
}

}  // namespace
}  // namespace vuror
