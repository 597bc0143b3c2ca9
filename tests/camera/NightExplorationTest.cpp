#include "battle/support/BattleTest.h"
#include "camera/scenes/MapPointsTool.h"
#include "camera/scenes/NightExplorationRay.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"

namespace vuror {
namespace {

// Heroes stand in a row before the camera. The scripts number the slots by the pointer's x: 1 on the left third of the
// screen, 2 on the right third, none between.
class NightExplorationTest : public BattleTest {
protected:
    NightExplorationTest() {
        // Each recorder joins its arguments with commas straight after its name, so
        // TargetMoveTo(1, 1) is logged as "TargetMoveTo1,1". GetTargetPosIndex is not logged, as
        // it only answers a question.
        Do(R"(
            calls = {}
            NightExplorTool = {}
            function NightExplorTool.GetTargetPosIndex(p)
                if p.x < 427 then return 1 elseif p.x > 853 then return 2 else return -1 end
            end
            local function note(name) return function(...) calls[#calls + 1] = name .. table.concat({...}, ",") end end
            NightExplorTool.TargetMoveTo = note("TargetMoveTo")
            NightExplorTool.TargetMoveToKey = note("TargetMoveToKey")
            NightExplorTool.ResetPos = note("ResetPos")
        )");
        camera = Make<Camera>("NightCamera");
        camera->transform().SetPosition({0, 100, -10});
        ray = camera->object().AddComponent<NightExplorationRay>();
        // At depth 10 the heroes appear at about x = 328 and x = 952 of the 1280 pixels, inside
        // the ranges for slots 1 and 2.
        left = AddHero("Left", -5);
        right = AddHero("Right", 5);
    }

    // The ray needs both the collider, to hit the hero, and the tag, to accept it.
    Handle<SceneObject> AddHero(std::string name, float x) {
        const Handle<BoxCollider> box = Make<BoxCollider>(std::move(name));
        box->object().SetTag("Hero");
        box->transform().SetPosition({x, 100, 0});
        return &box->object();
    }

    Vec2 ScreenOf(const Handle<SceneObject>& hero) const { return camera->WorldToScreen(hero->transform().position()); }

    // Runs a frame after each event, so that the press, the four moves and the release are each
    // seen separately. Put together in one frame, there would be no drag frames in between.
    void Drag(Vec2 from, Vec2 to) {
        Input::InjectPointerDown(from);
        RunFrames(1);
        for (int i = 1; i <= 4; ++i) {
            Input::InjectPointerMove(from + (to - from) * (i / 4.0f));
            RunFrames(1);
        }
        Input::InjectPointerUp(to);
        RunFrames(1);
    }

    // Empties the log after reading it, so each result covers only the calls since the last one.
    std::string Calls() {
        const std::string calls = Eval("table.concat(calls, ' ')").text();
        Do("calls = {}");
        return calls;
    }

    Handle<Camera> camera;
    Handle<NightExplorationRay> ray;
    Handle<SceneObject> left;
    Handle<SceneObject> right;
};

TEST_F(NightExplorationTest, AReleaseTellsTheScriptsWhereTheHeroWasDropped) {
    struct Case {
        const char* drop;
        std::string calls;
        int downAfter;
    };
    // Back on its own slot both indices stay; onto the other hero the two swap; between the slots it goes back.
    const Case cases[] = {
        {"own slot", "TargetMoveTo1,1", 1},
        {"other hero", "TargetMoveToKey1,2", -1},
        {"between", "TargetMoveTo-1,1", -1},
    };
    // The two calls take the slots in opposite order: TargetMoveTo gets the slot of the drop
    // first, as in "-1,1" for a drop between the slots, while TargetMoveToKey gets the slot of the
    // press first, as in "1,2".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop);
        left->transform().SetPosition({-5, 100, 0});
        const Vec2 from = ScreenOf(left);
        const std::string drop = c.drop;
        const Vec2 to = drop == "own slot"     ? from + Vec2(10, 0)
                        : drop == "other hero" ? ScreenOf(right)
                                               : Vec2(640, 360);
        Drag(from, to);
        EXPECT_EQ(Calls(), c.calls);
        EXPECT_EQ(ray->downIndex, c.downAfter);
        // The first case leaves downIndex at 1, so both indices are cleared by hand to start the
        // next case afresh.
        ray->downIndex = ray->upIndex = -1;
    }
}

TEST_F(NightExplorationTest, TheDraggedHeroFollowsThePointerAtItsDepth) {
    // Pressing 3 pixels right of the hero's centre checks that the grip is kept: after a move of
    // 100 the centre is at from.x - 3 + 100. A hero that jumped to the pointer would be 3 pixels
    // off, beyond the tolerance of 1.
    const Vec2 from = ScreenOf(left) + Vec2(3, 2);
    Drag(from, from + Vec2(100, 0));
    EXPECT_NEAR(camera->WorldToScreen(left->transform().position()).x, from.x + 97, 1.0);
    EXPECT_NEAR(left->transform().position().z, 0, 1e-3);
}

TEST_F(NightExplorationTest, ADropWithNoHeroUnderThePointerMovesOrResets) {
    // The scripts have taken the hero away during the drag: nobody is under the pointer at the release.
    for (const auto& [drop, calls] : {std::pair{Vec2(100, 360), "TargetMoveTo1,1"}, {Vec2(640, 360), "ResetPos"}}) {
        SCOPED_TRACE(calls);
        // The pass before left the hero untagged, and without the tag it could not be picked up
        // again.
        left->SetTag("Hero");
        left->transform().SetPosition({-5, 100, 0});
        Input::InjectPointerDown(ScreenOf(left));
        RunFrames(1);
        left->SetTag("Untagged");
        Input::InjectPointerMove(drop);
        RunFrames(1);
        Input::InjectPointerUp(drop);
        RunFrames(1);
        // With nobody hit, the slot alone decides: x = 100 is in slot 1 and gives a move, x = 640
        // is in none and gives a reset. The same drop with the hero still under the pointer gives
        // "TargetMoveTo-1,1" instead.
        EXPECT_EQ(Calls(), calls);
    }
}

TEST_F(NightExplorationTest, NothingIsPickedUpOffAHeroOrOffASlot) {
    // The name alone keeps this object from being picked up; its tag, collider and slot are still
    // those of a hero.
    right->SetName("Memory");
    Drag(ScreenOf(right), ScreenOf(left));
    // A release without any drag frame calls nothing either.
    Drag(Vec2(640, 700), Vec2(640, 650));
    EXPECT_EQ(Calls(), "");
    EXPECT_FALSE(ray->isMouseDrag);
    EXPECT_EQ(ray->targetList, nullptr);
}

TEST_F(NightExplorationTest, TheSlotTableIsMadeAnewWithNoHeroes) {
    MapPointsTool::InitNightExplortion();
    // Heroes take the slots from 1 in the order of the list, so left starts in slot 1 and right in
    // slot 2 before the exchange.
    MapPointsTool::SetTargetData({left, right});
    MapPointsTool::ExchangePos(1, 2);
    EXPECT_EQ(MapPointsTool::GetTarget(1), right);
    EXPECT_EQ(MapPointsTool::GetTarget(2), left);
    // A slot of -1, the scripts' answer for a point between the slots, gives an empty handle.
    EXPECT_FALSE(MapPointsTool::GetTarget(-1));
    EXPECT_THAT(MapPointsTool::GetNightExplorationList(8)->vec, IsAt(202.82f, 92.6f, 72.29f));
    EXPECT_EQ(MapPointsTool::GetNightExplorationList(9), nullptr);
    // The table is static and outlives a single use, so making it anew must drop the old heroes
    // and still leave eight positions, not add eight more.
    MapPointsTool::InitNightExplortion();
    EXPECT_FALSE(MapPointsTool::GetTarget(1));
    EXPECT_EQ(MapPointsTool::vecDic.size(), 8u);
}

}  // namespace
}  // namespace vuror
