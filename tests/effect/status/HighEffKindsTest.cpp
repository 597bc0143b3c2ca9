/*
 * Runs the kinds of high effect through the same life: take hold, show, and leave the unit as it
 * was. KindTest repeats three tests for every row of kKinds, comparing Snapshots from before and
 * after. The later tests cover what a row cannot express, such as overlapping controls, blocks,
 * shields and the exact path of displacements. Effects are fired by the knight and kept in his
 * highEffManager, so removal goes through him even when the wolf bears the effect.
 */
#include "StatusTest.h"
#include "effect/high/JiTui.h"
#include "platform/physics/CharacterController.h"

namespace vuror {
namespace {

/// Everything that a kind may change and must restore.
auto Snapshot(Entity& unit) {
    // Only what is listed here is compared, so a kind that changes something else needs an entry
    // of its own to have its clean-up tested. Position is left out because displacements are meant
    // to change it.
    return std::tuple(unit.state(), unit.FanShang().count(), unit.XiXue().count(), unit.CanMove(), unit.CanRoatate(),
                      unit.CanAction(), unit.CanSkill(), unit.EnableActionHighEff(), unit.IsFrozenAnimation(),
                      unit.IsLockCharaEffect(), unit.IsLockCharaControl(), unit.IsLockAnimState(), unit.teamType(),
                      unit.object().layer(), unit.mCharacterController->enabled(),
                      unit.GetCachedData(CachedDataType::ShengMingHuDun));
}

// One row of the table. param must let the kind end within the roughly 2.2 seconds that the expiry
// test waits.
struct Kind {
    const char* name;
    HighEffType type;
    const char* param;
    StateType state;
    /// What shows besides the state.
    bool (*shows)(Entity&) = [](Entity&) { return true; };
    // Says whether a unit with WuDi refuses the kind. The controls set it, while the kinds that
    // help or only push keep the default.
    bool isRefusedByImmunity = false;
};

bool IsHelpless(Entity& unit) {
    return !unit.CanMove() && !unit.CanAction();
}

using T = HighEffType;
using S = StateType;
// The checks are plain function pointers, so the lambdas cannot capture and see nothing but the
// unit. The shield's 200 is its share of 0.2 of 1000 hp.
const Kind kKinds[] = {
    {"Stun", T::YunXuan, "2", S::YunXuan, [](Entity& u) { return IsHelpless(u) && !u.CanRoatate(); }, true},
    {"Silence", T::ChengMo, "2", S::ChengMo, [](Entity& u) { return u.CanMove(); }, true},
    {"Root", T::DingShen, "2", S::DingShen, [](Entity& u) { return !u.CanMove() && u.CanAction(); }, true},
    {"Freeze", T::Frozen, "2", S::BingDong, [](Entity& u) { return IsHelpless(u) && u.IsFrozenAnimation(); }, true},
    {"Stone", T::Petrifaction, "2", S::ShiHua, [](Entity& u) { return IsHelpless(u) && u.IsLockCharaEffect(); }, true},
    {"Prison", T::Imprisonment, "2", S::Imprisonment, [](Entity& u) { return !u.mCharacterController->enabled(); },
     true},
    {"Blind", T::Occoecatio, "2", S::ZhiMang, [](Entity& u) { return u.CanMove(); }, true},
    {"Charm", T::Charm, "2", S::MeiHuo, [](Entity& u) { return u.isLM() && u.IsLockCharaControl(); }, true},
    {"Taunt", T::Taunt, "", S::ChaoFeng, [](Entity& u) { return u.IsLockCharaControl(); }, true},
    {"Perform", T::PlayEffectPerform, "2", S::None, IsHelpless},
    {"Invincible", T::WuDi, "2", S::WuDi},
    {"MagicImmune", T::MoFaMianYi, "2", S::MoFaMianYi},
    {"LastBreath", T::HuiGuangFanZhao, "2", S::HuiGuangFanZhao},
    {"Stance", T::FangYu, "2", S::FangYu, IsHelpless, true},
    {"Block", T::GeDang, "2|3", S::GeDang},
    {"Shield", T::ShengMingHuDun, "0.2", S::ShengMingHuDun,
     [](Entity& u) { return u.GetCachedData(CachedDataType::ShengMingHuDun) == 200; }},
    {"Reflection", T::FanShang, "0.5", S::FanShang},
    {"LifeSteal", T::XiXue, "0.5", S::XiXue},
    {"Push", T::WeiYi, "0.5|5|0", S::WeiYi, [](Entity& u) { return u.position().z > 0 && !u.CanMove(); }},
    {"KnockUp", T::JiFei, "2", S::JiFei, [](Entity& u) { return u.position().y > 0.5f; }, true},
    {"Repel", T::Repel, "20", S::JiTui, [](Entity& u) { return u.position().x > 1; }, true},
};

class KindTest : public StatusTest, public testing::WithParamInterface<Kind> {
protected:
    // The frame lets the units settle before a test takes its first Snapshot, so that their
    // start-up does not look like a change made by the kind.
    KindTest() {
        AddKind("kind", GetParam().type, GetParam().param);
        RunFrames();
    }

    // FangYu takes hold of its caster, so the knight is the one to watch; the other kinds act on
    // the wolf.
    UnitHandle subject = GetParam().type == T::FangYu ? knight : wolf;
};

TEST_P(KindTest, TakesHoldAndLetsGoWhenItsTimeIsOver) {
    const auto before = Snapshot(*subject);
    const size_t actions = LiveActions::count();
    Fire("kind");
    RunFrames(3);
    // PlayEffectPerform sets no state of its own and is judged by its shows check alone.
    if (GetParam().state != S::None) EXPECT_TRUE(subject->IsInState(GetParam().state));
    EXPECT_TRUE(GetParam().shows(*subject));
    Advance(2.1f);
    EXPECT_EQ(Snapshot(*subject), before);
    // An action left running would not appear in the Snapshot, so the live ones are counted too.
    EXPECT_EQ(LiveActions::count(), actions);
}

TEST_P(KindTest, LetsGoAtOnceWhenItIsRemoved) {
    const auto before = Snapshot(*subject);
    Fire("kind");
    RunFrames(3);
    // No frame runs between this and the checks, so the kind has to undo its changes within the
    // call. For the knock-up that includes bringing the unit back to the ground.
    knight->highEffManager()->RemoveHighEffect("kind");
    // The cooldown locks run on by themselves.
    subject->ResetInterrupt();
    EXPECT_EQ(Snapshot(*subject), before);
    EXPECT_LT(subject->position().y, 0.2f);
}

TEST_P(KindTest, InvincibilityRefusesOnlyControls) {
    // Added before the Snapshot, so the invincibility counts as part of the untouched unit.
    subject->WuDi().Add();
    const auto before = Snapshot(*subject);
    Fire("kind");
    RunFrames(3);
    // The count is needed for the WuDi kind: the state is on already and looks the same in the
    // Snapshot, but a second WuDi raises the count to 2.
    const bool isUntouched = Snapshot(*subject) == before && subject->WuDi().count() == 1;
    EXPECT_EQ(isUntouched, GetParam().isRefusedByImmunity);
}

// The row's name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, KindTest, testing::ValuesIn(kKinds), [](const auto& info) { return info.param.name; });

TEST_F(StatusTest, AConjureCastsItsSkillAtTheFirstTargetOnlyWhenItHasOne) {
    AddSkill("smash");
    AddHero("ogre", "skill_id = 'none,smash'");
    AddKind("conjure", HighEffType::ConjureSkill, "smash");
    const UnitHandle ogre = SpawnHero("ogre", {-2, 0, 0});
    RunFrames();
    // An empty list leaves no unit to aim at, so the skill must not start. The same call with the
    // wolf then shows that the ogre was able to cast.
    ActionManager::ConjureSkill("conjure", TargetList(std::vector<UnitHandle>{}), ogre);
    RunFrames(3);
    EXPECT_FALSE(ogre->IsSkillCasting());
    ASSERT_TRUE(ActionManager::ConjureSkill("conjure", OnlyTarget(wolf), ogre));
    RunFrames(3);
    EXPECT_TRUE(ogre->IsSkillCasting());
}

using ControlTest = StatusTest;

// The first stun ends at 2 seconds. The others, fired at 1, would last until 3 if they were
// accepted, and removing the third must not take the first one's count away.
TEST_F(ControlTest, ARefusedStunNeitherExtendsNorLiftsTheFirst) {
    AddKind("first", T::YunXuan, "2");
    AddKind("second", T::YunXuan, "2");
    AddKind("third", T::YunXuan, "2");
    Fire("first");
    Advance(1);
    Fire("second");
    Fire("third");
    knight->highEffManager()->RemoveHighEffect("third");
    EXPECT_EQ(wolf->YunXuan().count(), 1);
    Advance(1.1f);
    EXPECT_TRUE(wolf->CanMove());
}

TEST_F(ControlTest, AStunEndedBeforeItsFirstStepLiftsNothing) {
    AddKind("freeze", T::Frozen, "2");
    AddKind("stun", T::YunXuan, "2");
    Fire("freeze");
    Fire("stun");
    // Removed before any frame has run, so the stun has not yet set its locks. If its end lifted
    // them regardless, it would undo the freeze's lock and EnableActionHighEff would be true
    // again.
    knight->highEffManager()->RemoveHighEffect("stun");
    RunFrames(2);
    EXPECT_FALSE(wolf->YunXuan().IsInState());
    EXPECT_FALSE(wolf->EnableActionHighEff());
}

TEST_F(ControlTest, AControlEndsWithItsLastEffect) {
    AddTemplate("stars");
    AddPerform("dizzy", "effect_id = 'stars', effect_time = 1");
    // The stun's own time is 5 seconds, but its only effect lasts 1. The state is there at 0.9 and
    // gone by 1.3, so the effect decides.
    AddKind("stun", T::YunXuan, "5", "perform_id = 'dizzy'");
    Fire("stun");
    Advance(0.9f);
    EXPECT_TRUE(wolf->YunXuan().IsInState());
    Advance(0.4f);
    EXPECT_FALSE(wolf->YunXuan().IsInState());
}

TEST_F(ControlTest, ABlockShowsEveryBlockButItsLast) {
    // The 2 is the number of blocks. The wolf's first block shows a font, the second uses the
    // block up without one, and the third finds the state gone.
    AddKind("block", T::GeDang, "60|2");
    const auto& fonts = Listen(EntityMessageType::Entity_JumpFont);
    Fire("block");
    for (UnitHandle blocker : {knight, wolf, wolf, wolf}) {
        EntityMessageManager::SendMsg(EntityMessageType::Entity_GeDang, blocker->unique_id);
    }
    RunFrames(2);
    EXPECT_FALSE(wolf->GeDang().IsInState());
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(fonts[0].Param().text(), R"({"battleFontType":6,"damage":0.0})");
}

TEST_F(ControlTest, AShieldEndsAtTheFirstWoundThatFindsItUsedUp) {
    AddKind("shield", T::ShengMingHuDun, "0.2");
    Fire("shield");
    // Sets what is left in the shield, changes the hp by the given amount and tells whether the
    // shield still stands. A negative change is a wound, a positive one a healing.
    const auto holdsAfter = [&](float left, float change) {
        wolf->SetCachedData(CachedDataType::ShengMingHuDun, left);
        wolf->Wound(knight, change);
        RunFrames();
        return wolf->ShengMingHuDun().IsInState();
    };
    EXPECT_TRUE(holdsAfter(50, -10));
    // An empty shield outlives a healing; only the wound on the next line ends it.
    EXPECT_TRUE(holdsAfter(0, 10));
    EXPECT_FALSE(holdsAfter(0, -30));
}

using DisplacementTest = StatusTest;

TEST_F(DisplacementTest, AKnockUpFliesNineteenSteps) {
    AddKind("up", T::JiFei, "2");
    Fire("up");
    RunFrames();
    // Read after one frame, when the effect has started but the wolf has not yet risen.
    const float ground = wolf->position().y;
    // The rise per step falls by 0.1 from 0.9 to -0.9, which makes 19 steps. The height peaks at
    // 0.9 + 0.8 + ... + 0.1 = 4.5, stays there for the step of 0, and the nineteenth step is the
    // landing checked below.
    for (const float height :
         {0.9, 1.7, 2.4, 3.0, 3.5, 3.9, 4.2, 4.4, 4.5, 4.5, 4.4, 4.2, 3.9, 3.5, 3.0, 2.4, 1.7, 0.9}) {
        RunFrames();
        EXPECT_NEAR(wolf->position().y - ground, height, 1e-4f);
    }
    RunFrames();
    EXPECT_EQ(wolf->position().y, ground);
    EXPECT_FALSE(wolf->JiFei().IsInState());
    // The lock on moving outlasts the flight, so landing alone does not give control back.
    EXPECT_FALSE(wolf->CanMove());
}

TEST_F(DisplacementTest, APushCoversItsDistanceOnTheChargeLayer) {
    AddKind("push", T::WeiYi, "0.5|5|0");
    Fire("push");
    RunFrames(10);
    // The wolf is still on the charge layer after ten frames, and the eleventh finds the push over
    // with the full 5 covered.
    EXPECT_EQ(wolf->object().layer(), Layers::Find("ChongZhuang"));
    RunFrames();
    EXPECT_FALSE(wolf->WeiYi().IsInState());
    EXPECT_THAT(Flat(wolf->position()), IsAt(0, 0, 5));
}

TEST_F(DisplacementTest, APushWithoutATimeLimitEndsAtAWall) {
    const auto wall = Make<BoxCollider>("Wall");
    // The wall is 1 thick around z = 3, so its near face is at 2.5 and the wolf must stop before
    // the middle. The distance of 50 lies far behind it.
    wall->transform().SetLocalPose({0, 0, 3}, kNoRotation, {10, 10, 1});
    AddKind("push", T::WeiYi, "0.5|50|0");
    Fire("push");
    Advance(0.5f);
    EXPECT_FALSE(wolf->WeiYi().IsInState());
    EXPECT_LT(wolf->position().z, 3);
}

TEST_F(DisplacementTest, ARepelSitsOutAPause) {
    AddKind("repel", T::Repel, "6");
    Fire("repel");
    RunFrames();
    Time::SetScale(0);
    // 600 frames would be some 20 seconds of play. At scale 0 they must neither use up the repel's
    // time nor move the wolf, which still has to land 6 away.
    RunFrames(600);
    Time::SetScale(1);
    ASSERT_TRUE(RunUntil([&] { return !wolf->JiTui().IsInState(); }, 1));
    EXPECT_THAT(wolf->position(), IsAt(6, 0.1f, 0, 0.5f));
}

TEST_F(DisplacementTest, TheKnockBackComponentArcsLandsAndRemovesItself) {
    const auto knockBack = Make<JiTui>();
    // Taken while the component lives, because it removes itself on landing and the object it
    // moved stays behind.
    const Handle<Transform> body = knockBack->transform();
    int ends = 0;
    knockBack->OnDestroyCallback = [&ends] { ++ends; };
    knockBack->Init(knight, 6.0f, 20, true, 70);
    // Init has to come first, as the routine flies with the values given there.
    knockBack->StartRoutine(knockBack->Repel());
    RunFrames(4);
    EXPECT_GT(body->position().y, 1);
    Advance(1);
    EXPECT_THAT(body->position(), IsAt(6, 0.1f, 0, 0.5f));
    EXPECT_FALSE(knockBack);
    // The callback must come exactly once, and it holds a reference to the local counter, so the
    // component has to be gone before the test returns.
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace vuror
