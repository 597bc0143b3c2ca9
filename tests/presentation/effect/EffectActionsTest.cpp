/*
 * Plays effect, animation, shake and follower actions and checks when they show, where they stand
 * and when they end. Most tests write a perform row, start it through a unit or ActionManager,
 * then step frames or game time and look at the returned action. That action stays readable after
 * it ends, so IsDestroyed() can be asked at the end, while handles to scene objects turn false
 * once the object is gone. Rows must be added before the action that reads them starts. Timings
 * are checked a little before and a little after each limit, because time moves in whole frames.
 */
#include "LooksTest.h"
#include "platform/particles/ParticleSystem.h"
#include "presentation/effect/EffectManager.h"
#include "presentation/effect/EffectPlayer.h"
#include "presentation/effect/EffectSpeedWrapper.h"
#include "presentation/effect/PlayAnimAction.h"
#include "presentation/effect/PlayEffectAction.h"
#include "presentation/effect/PlayModelEffectAction.h"
#include "presentation/effect/ScreenEffectAction.h"
#include "presentation/effect/ShakeCameraAction.h"
#include "skill/action/ActionManager.h"
#include "skill/action/LiveActions.h"
#include "unit/animation/AnimatorDriver.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EffectActionsTest : public LooksTest {
protected:
    // The particle system sits on a child, not on the root, so the player has to search below the
    // instance to find it.
    EffectActionsTest() {
        AddTemplate("spark", R"({"children": [{"name": "Sparks", "components": [{"class": "ParticleSystem"}]}]})");
    }
    /// By default it follows the unit and stays.
    void AddEffect(std::string_view id, std::string_view cells = "") {
        // The caller's cells come last because tests count on them replacing the defaults:
        // 'effect_time = 1' wins over the 0 before it, and "effect_id = 'swirl'" over 'spark'.
        AddPerform(id, fmt::format("effect_id = 'spark', effect_pos_type = 2, effect_time = 0, {}", cells));
    }
    /// The perform ids of the effects that are playing, the oldest first.
    static std::vector<std::string> Playing() {
        std::vector<std::string> ids;
        for (const ActionRef& action : LiveActions::All()) {
            // The cast gives null for live actions of other kinds, such as animations or shakes,
            // so only effects are listed. An effect that is destroyed but still in the list is
            // left out too.
            const auto* effect = dynamic_cast<PlayEffectAction*>(action.get());
            if (effect && !effect->IsDestroyed()) ids.push_back(effect->performId);
        }
        return ids;
    }
};

// The row waits 0.5 seconds and then shows for 1, so the effect should appear at 0.5 and be gone
// after 1.5. The node exists from the start but stays inactive during the delay.
TEST_F(EffectActionsTest, AnEffectShowsAfterItsDelayAndGoesAfterItsTime) {
    AddEffect("p", "effect_anchor = 2, effect_pos_offset = '0|1|0', effect_delay = 0.5, effect_time = 1");
    const UnitHandle hero = SpawnHero();
    const auto effect = hero->StartEffect("p");
    // Kept as a handle, since the last checks need something that turns false when the node is
    // destroyed.
    const Handle<SceneObject> node = effect->gameObject();
    int plays = 0;
    effect->mEffectPlayer->OnPlayCallback = [&](int) { ++plays; };
    EXPECT_EQ(node->name(), "Effect_p_" + std::to_string(effect->actionId));
    EXPECT_EQ(node->parent().get(), &hero->object());
    // The offset cell gives 1 of the 3 units of height; the other 2 come from the anchor.
    EXPECT_THAT(node->transform().localPosition(), IsAt(0, 3, 0));
    EXPECT_EQ(effect->mEffectPlayer->mParticleSystem().size(), 1u);

    Advance(0.4f);
    // The delay must count scaled time. With the scale at 0 these 2 seconds add nothing, so the
    // wait still stands at 0.4 of 0.5 and the node is hidden. The next 0.2 brings it to 0.6 and
    // shows it.
    Time::SetScale(0);
    Advance(2);
    Time::SetScale(1);
    EXPECT_FALSE(node->activeSelf());
    Advance(0.2f);
    EXPECT_TRUE(node->activeSelf());
    EXPECT_EQ(plays, 1);
    // Now 1.4 seconds of game time have passed, just short of 1.5. The 0.3 that follows makes 1.7,
    // past the end, and the unit's manager must have let go of the effect as well.
    Advance(0.8f);
    EXPECT_TRUE(node);
    Advance(0.3f);
    EXPECT_FALSE(node);
    EXPECT_EQ(hero->effectManager()->effectCount(), 0u);
}

// The hero faces +x (yaw 90) and the offset is 2 along z. Placements 1 and 2 turn the offset with
// the unit: 5 + 2 gives x = 7. Placement 3 adds it unturned to the given point: (9, 0, 9) becomes
// (9, 0, 11). Placement 5 adds it unturned to the unit: (5, 0, 2). Placements 0 and 4 show nothing
// here.
TEST_F(EffectActionsTest, EachPlacementPutsTheEffectWhereItBelongs) {
    const struct {
        int placement;
        std::optional<Vec3> shownAt;
        Vec3 afterAStep;
    } cases[] = {
        {0, {}, kZero}, {1, Vec3(7, 0, 0), {7, 0, 0}}, {2, Vec3(7, 0, 0), {7, 0, 3}}, {3, Vec3(9, 0, 11), {9, 0, 11}},
        {4, {}, kZero}, {5, Vec3(5, 0, 2), {5, 0, 5}},
    };
    for (const auto& [placement, shownAt, afterAStep] : cases) {
        SCOPED_TRACE(placement);
        const std::string id = "p" + std::to_string(placement);
        AddEffect(id, fmt::format("effect_pos_type = {}, effect_pos_offset = '0|0|2'", placement));
        const UnitHandle hero = SpawnHero("knight", kZero, {.yaw = 90});
        const auto effect = ActionManager::PlayEffect(id, hero, Vec3(9, 0, 9));
        // The move comes after the request but before the first frame. The expected x of 7 rather
        // than 2 shows that the unit's position is read when the effect appears, not when it is
        // asked for.
        hero->transform().SetPosition({5, 0, 0});
        RunFrames();
        ASSERT_EQ(effect->gameObject()->activeSelf(), shownAt.has_value());
        if (!shownAt) continue;
        EXPECT_THAT(effect->GetEffectTrans()->position(), IsNear(*shownAt, 1e-3f));
        // Tells followers from effects that stay put: placements 2 and 5 gain the 3 in z, while 1
        // and 3 keep their place.
        hero->transform().SetPosition({5, 0, 3});
        RunFrames(2);
        EXPECT_THAT(effect->GetEffectTrans()->position(), IsNear(afterAStep, 1e-3f));
        // Of the placements that show, only 5 ends when its unit is no longer live; the others
        // must outlast it.
        hero->SetLive(false);
        RunFrames(2);
        EXPECT_EQ(effect->IsDestroyed(), placement == 5);
    }
}

// Stop() does not destroy at once: the effect is still there after 0.15 seconds and gone after
// 0.3. An effect_time of 0 means no end of its own, so the 3 seconds before the stop do not end
// it. The listener count is taken before the start, so the last check catches a subscription left
// behind.
TEST_F(EffectActionsTest, AStoppedEffectFadesAndLeavesNoListener) {
    AddEffect("p");
    const UnitHandle hero = SpawnHero();
    const int listeners = EntityMessageManager::CallbackCount(EntityMessageType::Entity_Skill_Interrupted);
    const auto effect = hero->StartEffect("p");
    Advance(3);
    effect->Stop();
    Advance(0.15f);
    EXPECT_FALSE(effect->IsDestroyed());
    Advance(0.15f);
    EXPECT_TRUE(effect->IsDestroyed());
    EXPECT_EQ(EntityMessageManager::CallbackCount(EntityMessageType::Entity_Skill_Interrupted), listeners);
}

// This template has no particle system at all, only an Animator and a ClipPlayer on the root
// itself, and must still be shown.
TEST_F(EffectActionsTest, AnEffectMayHaveAnimatorsOnItsRoot) {
    AddTemplate("swirl", R"({"components": [{"class": "Animator"}, {"class": "ClipPlayer"}]})");
    AddEffect("p", "effect_id = 'swirl'");
    const auto effect = SpawnHero()->StartEffect("p");
    RunFrames(2);
    EXPECT_TRUE(effect->gameObject()->activeSelf());
}

// The wolf is both invisible and set to hide its effects from enemies, with a player's hero
// present to be that enemy. The caller still gets an action to hold, but it is already destroyed
// and never made an object, so code that uses the result must allow for an empty gameObject().
TEST_F(EffectActionsTest, AHiddenEnemyShowsNothing) {
    AddEffect("p");
    SpawnHero("knight", kZero, {.tag = "Player"});
    const UnitHandle wolf = SpawnMonster();
    wolf->Invisible().Add();
    wolf->SetHideEffectForEnemy(true);
    const auto effect = wolf->StartEffect("p");
    EXPECT_TRUE(effect->IsDestroyed());
    EXPECT_FALSE(effect->gameObject());
}

TEST_F(EffectActionsTest, AnInterruptCancelsOnlyTheAttacksEffectsThatStillWait) {
    AddEffect("blow", "effect_delay = 0.5");
    AddEffect("other", "effect_delay = 0.5");
    const UnitHandle hero = SpawnHero();
    const auto shown = hero->StartEffect("blow");
    Advance(1);
    const auto waiting = hero->StartEffect("blow");
    const auto unrelated = hero->StartEffect("other");
    const auto anothers = SpawnHero()->StartEffect("blow");
    EntityMessageManager::SendMsg(EntityMessageType::Entity_Skill_Interrupted, hero->unique_id, "hit");
    RunFrames();
    EXPECT_TRUE(waiting->IsDestroyed());
    EXPECT_FALSE(shown->IsDestroyed() || unrelated->IsDestroyed() || anothers->IsDestroyed());
}

// With CountEnemy = 1, one monster changes nothing and all 100 effects play. A second one passes
// the limit and, with MaxRandom = 4, about one in four plays: 25 of 100. The choice is random,
// hence the margin of 15. The wolf's own effects stay at 100 in the same crowd.
TEST_F(EffectActionsTest, ACrowdSilencesMostOfThePlayersEffectsOnly) {
    AddEffect("p");
    Do("PlaySoundLimit = {IsActive = true, CountEnemy = 1, MaxRandom = 4}");
    const auto heardOf100 = [&](UnitHandle unit) {
        int heard = 0;
        // The callback can be set after StartEffect because play waits for the first frame, which
        // comes only in RunFrames below.
        for (int i = 0; i < 100; ++i) unit->StartEffect("p")->mEffectPlayer->OnPlayCallback = [&](int) { ++heard; };
        RunFrames();
        return heard;
    };
    const UnitHandle player = SpawnHero("knight", kZero, {.tag = "Player"});
    const UnitHandle wolf = SpawnMonster();
    EXPECT_EQ(heardOf100(player), 100);
    SpawnMonster();
    EXPECT_NEAR(heardOf100(player), 25, 15);
    EXPECT_EQ(heardOf100(wolf), 100);
}

// Follows one pooled object through two lives. The entry with 7 plays in both, 1 at the first
// spawn, 6 when the object is used again and 2 at death.
TEST_F(EffectActionsTest, LifeEffectsFollowTheUnitThroughItsPool) {
    for (const char* id : {"body", "birth", "rebirth", "death"}) AddEffect(id);
    // Entries are a number, a bar and a perform id. 'junk' has no bar, 'x|birth' no number and
    // '6|' no id; each must be skipped without spoiling its neighbours, so 'birth' is listed once
    // and not twice.
    AddMonster("imp", "effect_id = '7|body,1|birth,junk,x|birth,6|rebirth,6|,2|death'");
    const UnitHandle first = SpawnMonster("imp");
    EXPECT_THAT(Playing(), ElementsAre("body", "birth"));
    Kill(first);
    EXPECT_THAT(Playing(), ElementsAre("body", "birth", "death"));
    // Gives the body time to go back to the pool; without it the next spawn could not take the
    // same object.
    Advance(2);

    const UnitHandle second = SpawnMonster("imp");
    // A handle to the first life must turn false once the object serves a second one, which also
    // proves that the reuse under test took place.
    ASSERT_FALSE(first) << "the object was not reused";
    EXPECT_THAT(Playing(), ElementsAre("body", "rebirth"));
    // A repeated OnInit must not start the life effects a second time.
    second->OnInit();
    EXPECT_THAT(Playing(), ElementsAre("body", "rebirth"));
    second->OnStop();
    EXPECT_THAT(Playing(), IsEmpty());
    EXPECT_EQ(second->effectManager()->effectCount(), 0u);
}

// A cell with only a '7' effect hides the body at once, a death effect with body_destroy keeps it
// for about its own 0.4 seconds, and '[]' keeps it for 1 second. The cell without its first
// character serves as a distinct monster id.
TEST_F(EffectActionsTest, TheEffectCellDecidesHowLongABodyLies) {
    AddEffect("glow");
    AddEffect("vanish", "effect_time = 0.4, body_destroy = 1");
    const std::pair<std::string, float> cases[] = {{"7|glow", 0}, {"2|vanish", 0.45f}, {"[]", 1}};
    for (const auto& [cell, seconds] : cases) {
        AddMonster(cell.substr(1), "effect_id = '" + cell + "'");
        const UnitHandle monster = SpawnMonster(cell.substr(1));
        const double start = Time::now();
        Kill(monster);
        RunUntil([&] { return !monster->object().activeSelf(); });
        EXPECT_NEAR(Time::now() - start, seconds, 0.1) << cell;
    }
}

TEST_F(EffectActionsTest, AnAnimationStartsAfterItsDelayAndEndsAfterItsTime) {
    AddPerform("cast", "action_id = 'skill_2', action_delay = 0.3, action_time = 1");
    const UnitHandle hero = SpawnHero("paladin");
    const auto action = ActionManager::PlayAnim("cast", hero);
    Advance(0.25f);
    EXPECT_TRUE(hero->mAnimatorDriver->IsInIdle());
    Advance(1);
    EXPECT_TRUE(hero->mAnimatorDriver->animatorStateInfo().HasName("conjure2"));
    Advance(0.2f);
    EXPECT_TRUE(hero->mAnimatorDriver->IsInIdle());
    EXPECT_TRUE(action->IsDestroyed());
}

// The action is created without a unit. The mark keeps its offset from the model: (3, 0, 0) plus
// (0, 2, 0) gives (3, 2, 0). Destroying the model must take both the mark and the action along, or
// the action would stay in LiveActions.
TEST_F(EffectActionsTest, AFollowerNeedsNoOwnerAndGoesWithItsModel) {
    const auto model = SceneObject::Create("Model");
    const auto mark = SceneObject::Create("Mark");
    BaseAction::CreateAction<PlayModelEffectAction>()->FollowEffect(mark, model, {0, 2, 0});
    model->transform().SetPosition({3, 0, 0});
    RunFrames(2);
    EXPECT_THAT(mark->transform().position(), IsAt(3, 2, 0));
    Destroy(model);
    RunFrames(3);
    EXPECT_FALSE(mark);
    EXPECT_EQ(LiveActions::count(), 0u);
}

TEST_F(EffectActionsTest, OneShakeAtATimeCirclesAndComesBack) {
    AddHighEffect("quake", "higheff_type = 21, higheff_param = '0.5|30|0.4'");
    // The fixture hands this transform out through BattleCamera(), so it has to be set before the
    // shake starts.
    battleCamera = SceneObject::Create("Camera")->transform();
    battleCamera->SetPosition({0, 10, 0});
    const auto shake = ActionManager::ShakeCamera("quake", nullptr);
    RunFrames(6);
    // The distance from the resting place is tested rather than the position, because the camera
    // circles and its direction changes from frame to frame.
    EXPECT_NEAR(Distance(battleCamera->position(), {0, 10, 0}), 0.25f, 0.01f);
    // The second request is made while the first still runs. Destroying it must leave the static
    // flag up, since the flag belongs to the first shake.
    ActionManager::ShakeCamera("quake", nullptr)->Destroy();
    EXPECT_TRUE(ShakeCameraAction::isShakeCamera);
    Advance(0.3f);
    EXPECT_TRUE(shake->IsDestroyed());
    EXPECT_FALSE(ShakeCameraAction::isShakeCamera);
    EXPECT_THAT(battleCamera->position(), IsAt(0, 10, 0));
    // The same row is no screen effect, so asking for one gives an action that has already ended.
    EXPECT_TRUE(ActionManager::ScreenEffect("quake")->IsDestroyed());
}

// The cells have too few values, a value that is no number, a zero and a negative last value. The
// flag is static, so if a refused shake left it up it would carry over into the next round.
TEST_F(EffectActionsTest, AShakeWithBadParametersEndsAtOnce) {
    for (std::string cell : {"0.5|30", "0.5|x|1", "0.5|30|0", "0.5|30|-1"}) {
        AddHighEffect(cell, "higheff_type = 21, higheff_param = '" + cell + "'");
        EXPECT_TRUE(ActionManager::ShakeCamera(cell, nullptr)->IsDestroyed()) << cell;
        EXPECT_FALSE(ShakeCameraAction::isShakeCamera);
        TakeError(cell);
    }
}

TEST_F(EffectActionsTest, NoWaitStillTakesAFrame) {
    AddPerform("quick", "action_id = 'skill_2', action_delay = 0, action_time = 0");
    // Written with AddPerform because AddEffect would fill in an effect_id, and this row must have
    // none.
    AddPerform("bare", "effect_pos_type = 2, effect_time = 0");
    AddEffect("now");
    const UnitHandle hero = SpawnHero("paladin");
    const auto animation = ActionManager::PlayAnim("quick", hero);
    const auto bare = hero->StartEffect("bare");
    const auto now = hero->StartEffect("now");
    EXPECT_FALSE(now->gameObject()->activeSelf());
    RunFrames();
    EXPECT_TRUE(now->gameObject()->activeSelf());
    EXPECT_FALSE(animation->IsDestroyed() || bare->IsDestroyed());
    RunFrames();
    EXPECT_TRUE(animation->IsDestroyed()) << "ended at the end of the frame after it started";
    EXPECT_TRUE(bare->IsDestroyed()) << "without an instance it goes the frame after it shows";
}

// SetSpeed(3) acts on one thing per item. A, with no speedType, gets playback speed 3; B, with
// type 1, gets emission rate 3 in place of 10; C, with type 2, keeps both particle values and has
// its Animator set to 3.
TEST_F(EffectActionsTest, ASpeedWrapperDrivesWhatEachItemNames) {
    const auto effect = Instantiate(TemplateFrom(R"({
      "components": [{"class": "EffectSpeedWrapper", "items": [{"object": "A"}, {"object": "B"}, {"object": "C"}]}],
      "children": [
        {"name": "A", "components": [{"class": "ParticleSystem"}, {"class": "EffectSpeedItem"}]},
        {"name": "B", "components": [{"class": "ParticleSystem"}, {"class": "EffectSpeedItem", "speedType": 1}]},
        {"name": "C", "components": [{"class": "ParticleSystem"}, {"class": "Animator"},
                                     {"class": "EffectSpeedItem", "speedType": 2}]}]})"));
    effect->GetComponent<EffectSpeedWrapper>()->SetSpeed(3);
    std::vector<Vec2> speedsAndRates;
    for (auto system : effect->GetComponentsInChildren<ParticleSystem>()) {
        speedsAndRates.emplace_back(system->playbackSpeed, system->emissionRate);
    }
    EXPECT_THAT(speedsAndRates, ElementsAre(Vec2(3, 10), Vec2(1, 3), Vec2(1, 10)));
    EXPECT_EQ(effect->GetComponentInChildren<Animator>()->speed(), 3);
}

}  // namespace
}  // namespace vuror
