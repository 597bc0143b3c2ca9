/*
 * Sends animation requests to a hero's or monster's controller and checks the animator state and
 * parameters that the driver ends up with, along with death clips, showcase effects, eased moves
 * and spell events. Requests pass through the controller, which may refuse them, while some tests
 * call the driver directly to reach behaviour below that filter. A request needs frames before the
 * animator's state changes, but parameters can be read straight away.
 */
#include "LooksTest.h"
#include "unit/animation/AnimController.h"
#include "unit/animation/AnimatorDriver.h"
#include "unit/animation/AnimatorHelper.h"
#include "unit/animation/qmAnim.h"

namespace vuror {
namespace {

using enum AnimationType;

class UnitAnimationTest : public LooksTest {
protected:
    void Play(AnimationType type, bool state = true, int index = 0) {
        unit->animController()->PlayAnim(type, state, index);
        // The animator changes state only as frames run; asking sooner would still give the old
        // state.
        RunFrames(2);
    }
    bool IsIn(std::string_view state) const { return driver->animatorStateInfo().HasName(state); }
    bool IsSet(std::string_view parameter) const { return driver->GetBoolIDState(NameHash(parameter)); }

    const UnitHandle unit = SpawnHero("paladin");
    const Handle<AnimatorDriver> driver = unit->mAnimatorDriver;
};

// The index picks the numbered state, so ComboAttack with 2 is 'attack2' and Conjure with 3 is
// 'conjure3'. Each request is then ended and has to be back in idle within 1.5 seconds, because
// the next case starts from there.
TEST_F(UnitAnimationTest, EveryRequestReachesItsStateAndLeavesItAgain) {
    const struct {
        AnimationType type;
        int index;
        const char* state;
    } cases[] = {
        {Move, 0, "run"},
        {Hit, 0, "hit"},
        {HitStun, 0, "stun"},
        {ComboAttack, 2, "attack2"},
        {ComboAttack, 5, "attack5"},
        {Conjure, 3, "conjure3"},
        {Victory, 0, "victory"},
        {Failure, 0, "failure"},
        {Sleep, 0, "breath2"},
        {Defense, 0, "defense"},
        {Show, 0, "show"},
    };
    for (const auto& [type, index, state] : cases) {
        SCOPED_TRACE(state);
        Play(type, true, index);
        EXPECT_TRUE(IsIn(state));
        Play(type, false, index);
        ASSERT_TRUE(RunUntil([&] { return driver->IsInIdle(); }, 1.5f));
    }
}

// The death clip lasts about 1.6 seconds, so the body must still lie there at 1.4 and be gone at
// 1.8. The head dropping below 70 percent of its standing height shows that the clip really moves
// this figure's bones.
TEST_F(UnitAnimationTest, EveryFigureMovesItsBonesAndLiesForItsDeathClip) {
    for (std::string figure : {"archer", "mage", "witch", "healer", "goblin", "shroom", "golem"}) {
        SCOPED_TRACE(figure);
        AddFigure(figure);
        AddMonster(figure, "model_name = '" + figure + "'");
        const UnitHandle monster = SpawnMonster(figure, {5, 0, 0});
        const float standing = monster->GetBonePos(BoneAnchorType::Head).y;
        EXPECT_NEAR(monster->animController()->GetAnimationTime(), 1.6f, 0.05f);

        Kill(monster);
        Advance(1.4f);
        EXPECT_TRUE(monster->object().activeSelf());
        EXPECT_LT(monster->GetBonePos(BoneAnchorType::Head).y, standing * 0.7f);
        Advance(0.4f);
        EXPECT_FALSE(monster->object().activeSelf());
    }
}

TEST_F(UnitAnimationTest, AHitLeavesAnAttackPlayingButMovingBreaksItOff) {
    Play(ComboAttack, true, 1);
    Play(Hit);
    EXPECT_FALSE(IsSet("IsHitUp"));
    // A repeat of the running attack must not start it over: the play time has to go on growing,
    // where a restart would set it back.
    const float played = driver->Playtime();
    Play(ComboAttack, true, 1);
    EXPECT_GT(driver->Playtime(), played);

    Play(Move);
    EXPECT_TRUE(IsIn("run"));
    // The parameter that breaks the attack off must be cleared again, or it would cut short the
    // next action as well.
    EXPECT_FALSE(IsSet("StopAction"));
}

// Ending an attack leaves the running cast alone, while ending the cast sets its index to 0.
// Conjure(-1) is ignored and the index stays 3, but ConjureState(-1) writes the value as given.
TEST_F(UnitAnimationTest, AnEndedRequestResetsOnlyTheCast) {
    const int conjure = NameHash("Conjure");
    Play(Conjure, true, 3);
    Play(ComboAttack, false, 2);
    EXPECT_TRUE(IsIn("conjure3")) << "an attack that ended starts nothing";
    driver->Conjure(-1);
    EXPECT_EQ(driver->GetIndexIDState(conjure), 3);
    Play(Conjure, false, 3);
    EXPECT_EQ(driver->GetIndexIDState(conjure), 0);
    driver->ConjureState(-1);
    EXPECT_EQ(driver->GetIndexIDState(conjure), -1);
    // Puts the index back to rest so that the ended Sleep can lead to 'breath'.
    driver->ConjureState(0);
    Play(Sleep, false);
    EXPECT_TRUE(IsIn("breath"));
}

// The first stop after the move leaves a neutral monster moving, and the second one stops it; a
// monster of team BL stops at the first. No frames run in between, as the parameter changes at
// once.
TEST_F(UnitAnimationTest, ANeutralMonsterIgnoresOnlyItsFirstStop) {
    for (const TeamType team : {TeamType::Neutral, TeamType::BL}) {
        SCOPED_TRACE(static_cast<int>(team));
        const UnitHandle ogre = SpawnMonster("ogre", {6, 0, 0}, {.team = team});
        const Handle<AnimatorDriver> ogreDriver = ogre->mAnimatorDriver;
        const auto moving = [&] { return ogreDriver->GetBoolIDState(NameHash("IsMove")); };
        ogre->animController()->PlayAnim(Move, true);
        ogre->animController()->PlayAnim(Move, false);
        EXPECT_EQ(moving(), team == TeamType::Neutral);
        ogre->animController()->PlayAnim(Move, false);
        EXPECT_FALSE(moving());
    }
}

// The stun is refused while the lock is on, but death gets through it.
TEST_F(UnitAnimationTest, OnlyDeathPassesTheLockAndItClearsTheOtherStates) {
    Play(Defense);
    unit->SetLockAnimState(true);
    Play(HitStun);
    EXPECT_TRUE(IsIn("defense"));

    Kill(unit);
    // The lock is lifted before the roar so that the refusal can only come from the death state.
    unit->SetLockAnimState(false);
    Play(Roar);
    EXPECT_TRUE(IsIn("death"));
    EXPECT_FALSE(IsSet("IsDefense"));
}

// The state clears itself about 5 seconds after the latest request. The second pulse, at 3,
// restarts the count and the 6 seconds at scale 0 add nothing, so it is still set at 4.8 and
// cleared at 5.2. Counted from the first pulse, it would have ended before the first check.
TEST_F(UnitAnimationTest, AReboundCountsGameTimeFromTheLatestPulse) {
    driver->Victory(true);
    Advance(3);
    driver->Victory(true);
    Time::SetScale(0);
    Advance(6);
    Time::SetScale(1);
    Advance(4.8f);
    EXPECT_TRUE(IsSet("IsVictory"));
    Advance(0.4f);
    EXPECT_FALSE(IsSet("IsVictory"));
}

// The rate is speed over base but at least 1: 10 / 5 gives 2, 2 / 5 would give 0.4 and stays 1,
// and a base of 0 also gives 1 instead of a division by zero. Freezing overrides this with 0.
TEST_F(UnitAnimationTest, RunningSpeedsUpWithTheUnitButNeverSlowsDown) {
    Play(Move);
    for (const auto& [base, speed, expected] : {std::array{5.f, 10.f, 2.f}, {5, 2, 1}, {0, 5, 1}}) {
        unit->sourceMoveSpeed = base;
        unit->SetMoveSpeed(speed);
        RunFrames();
        EXPECT_FLOAT_EQ(driver->animator->speed(), expected);
    }
    unit->SetFrozenAnimation(true);
    RunFrames();
    EXPECT_EQ(driver->animator->speed(), 0);
}

TEST_F(UnitAnimationTest, ShowcaseEffectsRestartOncePerClip) {
    const auto helper = driver->animator->object().AddComponent<AnimatorHelper>();
    const auto circle = SceneObject::Create("Circle");
    const auto action = SceneObject::Create("Action");
    // Each object is in one set's start list and the other's end list. Starting a set switches its
    // start list on and its end list off, so just one of the two shows at a time.
    helper->Circle_Start = helper->Action_End = {circle->transform()};
    helper->Action_Start = helper->Circle_End = {action->transform()};

    for (int round = 0; round < 2; ++round) {
        driver->Show(true);
        driver->Rest(false);
        Advance(0.2f);
        EXPECT_TRUE(circle->activeSelf() && !action->activeSelf());
        driver->Show(false);
        driver->Rest(true);
        Advance(0.2f);
        EXPECT_TRUE(!circle->activeSelf() && action->activeSelf());
        // Switched off by hand while its clip still plays. It must stay off, as a set starts once
        // on entering the clip and not in each frame; the second round shows that entering again
        // does start it.
        action->SetActive(false);
        RunFrames(2);
        EXPECT_FALSE(action->activeSelf());
    }
    action->SetActive(true);
    helper->object().CallByName("Fx_End", "Circle");
    EXPECT_FALSE(action->activeSelf()) << "a clip's event can end a set";
}

// Half way through, the place is the midpoint of (1, 0, 0) and (5, 2, 0), which is (3, 1, 0), with
// some slack for whole frames. At the end both place and facing must be exact, and a yaw of 90
// faces +x.
TEST_F(UnitAnimationTest, AnEasedMoveEndsAtItsTarget) {
    const auto mover = Make<BaseBehaviour>()->qmAnim();
    mover->easyInOutFromTo({1, 0, 0}, {5, 2, 0}, kNoRotation, FromEuler({0, 90, 0}), 1);
    Advance(0.5f);
    EXPECT_THAT(mover->transform().position(), IsAt(3, 1, 0, 0.3f));
    Advance(0.6f);
    EXPECT_THAT(mover->transform().position(), IsAt(5, 2, 0));
    EXPECT_THAT(mover->transform().forward(), IsAt(1, 0, 0));

    // A turn about two axes, so that numbers taken in the wrong order give another facing.
    const Quat turn = FromEuler({30, 60, 0});
    Eval("function(mover, x, y, z, w) mover:easyInOutTo(-1, 0, 2, x, y, z, w, 0.5) end")
        .function()
        ->
        operator()({mover, turn.x, turn.y, turn.z, turn.w});
    Advance(0.6f);
    EXPECT_THAT(mover->transform().position(), IsAt(-1, 0, 2)) << "the script's form: seven numbers and a length";
    const Vec3 facing = turn * Vec3(0, 0, 1);
    EXPECT_THAT(mover->transform().forward(), IsAt(facing.x, facing.y, facing.z));
}

// The first event has its three parts and is accepted. The second lacks the last one and is
// reported twice, in two wordings; each count of 1 shows that the good event added none.
TEST_F(UnitAnimationTest, AMalformedSpellEventIsReported) {
    unit->object().AddComponent("AnimEventsListener");
    unit->object().CallByName("genSpell", "hand,Spell/Fire,2");
    unit->object().CallByName("genSpell", "hand,Spell/Fire");
    EXPECT_EQ(TakeError("hand,Spell/Fire is invalid!"), 1);
    EXPECT_EQ(TakeError("unrecognized spell event:hand,Spell/Fire"), 1);
}

}  // namespace
}  // namespace vuror
