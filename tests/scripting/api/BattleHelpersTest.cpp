/*
 * Calls the battle helpers from Lua against real units and scene objects, then checks the outcome
 * in C++. Units reach Lua as globals through their unique id, while scene objects are found by
 * name. Many effects show up a frame or more later, so the tests run frames between the script
 * call and the check.
 */
#include "app/AllTypes.h"
#include "battle/support/BattleTest.h"
#include "core/message/MessageIds.h"
#include "data/Model_configData.h"
#include "platform/base/TypeRegistry.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

class BattleHelpersTest : public BattleTest {
protected:
    // GoogleTest runs this once before the first test of the suite, so the types are registered
    // before a fixture is built.
    static void SetUpTestSuite() { RegisterAllTypes(TypeRegistry::Instance()); }
    void Name(const std::string& global, UnitHandle unit) {
        Do(fmt::format("{} = SF.CMapManager.GetUnit({})", global, unit->unique_id));
    }

    UnitHandle hero = SpawnHero("knight", kZero, {.tag = "Player"});
};

TEST_F(BattleHelpersTest, ScriptsFindAndSelectTheNearestLiveMonster) {
    Name("hero", hero);
    EXPECT_TRUE(Eval("SF.LuaHelper.findClosestTargetByDefault(hero)").isNull());
    // The knight at distance 1 is no monster and the wolf at 2 is not live, which leaves the
    // wolves at 7 and 5. The nearest is spawned last, so taking the first match would fail.
    SpawnHero("knight", {1, 0, 0}, {.team = TeamType::BL});
    SpawnMonster("wolf", {0, 0, 2})->SetLive(false);
    SpawnMonster("wolf", {-7, 0, 0});
    const UnitHandle nearest = SpawnMonster("wolf", {5, 0, 0});
    const auto& selections = Listen(BattleMessageType::Battle_Action_SetTarget);
    Do("SF.LuaHelper.SetSelectedTarget(SF.LuaHelper.findClosestTargetByDefault(hero), true)");
    // Selecting nil is announced as well, with a null payload in place of a unit id.
    Do("SF.LuaHelper.SetSelectedTarget(nil, true)");
    RunFrames();
    ASSERT_EQ(selections.size(), 2u);
    EXPECT_EQ(selections[0].Param().As<int>(), nearest->unique_id);
    EXPECT_TRUE(selections[1].Param().isNull());
}

TEST_F(BattleHelpersTest, ShockStartsOnTheOwnHeroes) {
    AddHighEffect("shock", "higheff_type = 3, higheff_param = '2'");
    const UnitHandle wolf = SpawnMonster("wolf", {5, 0, 0});
    Do("SF.LuaHelper.ActionStartHighEffect()");
    RunFrames(3);
    // The call names no unit: the hero loses its ability to move and the wolf keeps it.
    EXPECT_TRUE(!hero->CanMove() && wolf->CanMove());
}

TEST_F(BattleHelpersTest, FollowerKeepsItsOffsetAndGoesWithItsModel) {
    const Handle<SceneObject> model = SceneObject::Create("Statue"), halo = SceneObject::Create("Halo");
    Do("SF.LuaHelper.FollowObj(Engine.Scene.Find('Statue'), Engine.Scene.Find('Halo'), Engine.Vector3(0, 2, 0))");
    model->transform().SetPosition({3, 0, 0});
    RunFrames(3);
    // The position is the model's plus the offset: (3, 0, 0) + (0, 2, 0).
    EXPECT_EQ(halo->transform().position(), Vec3(3, 2, 0));
    DestroyImmediate(model);
    RunFrames(3);
    // The handle turns false because the follower was destroyed along with its model.
    EXPECT_FALSE(halo);
}

TEST_F(BattleHelpersTest, ScreenEffectPlaysOnceForEachIdUntilItIsGone) {
    AddTemplate("HeroBase", R"({"scale": 3})");
    const Handle<SceneObject> screen = SceneObject::Create("Screen");
    Do("function play(scale, id) return UIEffectMgr.Instance:PlayEffect(0, Engine.Scene.Find('Screen').transform, "
       "scale, id) end");
    // A scale of 0 takes the 3 from the template, and an explicit 2 replaces it. The middle call
    // gives nil because the effect with id 1 is still on the screen.
    EXPECT_EQ(Eval("play(0, 1).transform.localScale.x .. tostring(play(0, 1)) .. play(2, 2).transform.localScale.x"),
              "3nil2");
    // Child 0 is the effect of id 1, the first one played. Destroying it directly, without telling
    // the effect manager, must free the id again.
    DestroyImmediate(screen->transform().child(0)->object());
    EXPECT_FALSE(Eval("play(0, 1)").isNull());
    Do("UIEffectMgr.Instance:ClearEffect()");
    RunFrames();
    EXPECT_EQ(screen->transform().childCount(), 0);
    EXPECT_FALSE(Eval("play(0, 1)").isNull());
}

TEST_F(BattleHelpersTest, ScriptsReadHeroPerformsWhateverTheirCase) {
    Model_configData::Instance().ReadAsset("hero_perform",
                                           R"({"show_a": {"perform_id": "show_a", "effect_time": "0.5"}})");
    Do("perform = SF.CPerformManager.GetHeroPerform('Show_A')");
    // The row has no effect_id, and the script reads the absent field as [].
    EXPECT_EQ(Eval("perform.effect_time .. perform.effect_id"), "0.5[]");
    EXPECT_TRUE(Eval("SF.CPerformManager.GetHeroPerform('NOPE')").isNull());
    // The key is reported in lower case although the script asked for NOPE, so the look-up folds
    // the case first.
    EXPECT_EQ(TakeError("GetPerformDataById Error. key=nope"), 1);
}

}  // namespace
}  // namespace vuror
