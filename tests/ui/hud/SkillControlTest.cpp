/*
 * Drives the skill buttons of the battle HUD by simulated touch and checks what the player's hero
 * does in answer. The fixture builds a caster with team mates and a wolf, shows one button that
 * aims and one that does not, and resets the control before handing over to a test. Presses, drags
 * and releases then go in at screen points. Results are read from the hero's casting state and
 * control lock, from the aiming pointer, and from two message lists that fill while frames run.
 */
#include "core/message/MessageFacades.h"
#include "platform/base/TypeRegistry.h"
#include "skill/Skill.h"
#include "ui/hud/HudTest.h"
#include "ui/hud/SkillControl.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stands in for the effect components' colour switcher, which the pointer effect carries.
struct TintRecorder : Behaviour {
    void SetRenderType(int kind) { kinds.push_back(kind); }
    std::vector<int> kinds;
};

// Narrows the numeric parameter to int, so that a test can compare a whole message list with plain
// literals, order and length included.
std::vector<int> Payloads(const std::vector<MobaMessage>& messages) {
    std::vector<int> payloads;
    for (const MobaMessage& message : messages) payloads.push_back(static_cast<int>(message.Param().number()));
    return payloads;
}

class SkillControlTest : public HudTest {
protected:
    // The same centres as in the JSON of SetUp; move a button there and the point here has to
    // follow.
    static constexpr Vec2 kBolt{-150, -200};
    static constexpr Vec2 kQuake{-30, -200};
    static constexpr Vec3 kAim{3, 0, 2};

    // Order matters: the type, template and skills are registered before the heroes and the
    // control that refer to them, and Reset runs before its pointer is read.
    void SetUp() override {
        HudTest::SetUp();
        // Registers the recorder under the class name that the pointer template asks for, so the
        // instantiated pointer carries it and calls by that name land in kinds.
        types()
            .Class<TintRecorder, Behaviour>("SetParticleColors")
            .Method("SetRenderType", &TintRecorder::SetRenderType);
        AddTemplate("skillpointer", R"({"components": [{"class": "SetParticleColors"}]})");
        AddSkill("bolt", "cd = 5");
        AddSkill("quake", "skill_trigger = 2, need_target = 0");
        // The quake has index 2 in this list but itemIndex 1 on its button. The tests see both
        // numbers: a click reports 1, an introduction 2.
        AddHero("caster", "skill_id = 'none,bolt,quake'");
        AddHero("mage", "skill_id = 'bolt'");
        AddHero("archer", "skill_id = 'quake'");
        player = SpawnHero("caster", {-4, 0, 0}, {.tag = "Player"});
        SpawnMonster("wolf", {-3, 0, 0});
        // The buttons hold the first skills of the player's team mates.
        Do("Role.skill_order = '1,2,3'; Description.selfHeros = Team('caster', 'mage', 'archer')");

        Show(R"({"name": "Skills", "components": [{"class": "SkillControl"}], "children": [
            {"name": "Bolt", "position": [-150, -200], "components": [
                {"class": "Widget", "touchable": true, "size": [80, 80]},
                {"class": "UISkillUpdateItem", "skillName": "bolt", "itemIndex": 0}]},
            {"name": "Quake", "position": [-30, -200], "components": [
                {"class": "Widget", "touchable": true, "size": [80, 80]},
                {"class": "UISkillUpdateItem", "skillName": "quake", "itemIndex": 1}]}]})");
        control = Get<SkillControl>("Skills");
        control->Reset();
        pointer = control->skilleffmove;
    }

    // Long enough for the quake to be cast again, yet short of the bolt's cd of 5, on which the
    // refused press below relies.
    void Rest() { Advance(1.5f); }
    // Dereferences attackPosition unchecked, so call it only after an aimed cast has set it.
    Vec3 aimedAt() const { return *player->getSkillById("quake")->attackPosition; }

    UnitHandle player;
    Handle<SkillControl> control;
    Handle<Transform> pointer;
    // Listening starts in the fixture's constructor, before SetUp. The references stay bound to
    // the live lists, so a test needs no second call to see later messages.
    const std::vector<MobaMessage>& clicks = Listen(BattleMessageType::Battle_Action_SkillClick);
    const std::vector<MobaMessage>& introductions = Listen(EntityMessageType::Entity_Skill_JieShao);
};

TEST_F(SkillControlTest, ATapCastsTheSlotsSkillAtTheDefaultTarget) {
    Tap(kQuake);
    EXPECT_TRUE(player->IsSkillCasting());
    RunFrames();
    EXPECT_THAT(Payloads(clicks), ElementsAre(1));
    EXPECT_FALSE(player->IsLockCharaControl());
}

TEST_F(SkillControlTest, AHoldAsksForTheIntroductionOnceAndCastsNothing) {
    // At 8 frames a second a step is 0.125 s, which binary floats hold exactly: eight frames add
    // up to 1 s without rounding, and the ninth passes it.
    Time::SetTargetFrameRate(8);
    Press(kQuake);
    RunFrames(8);
    EXPECT_FALSE(control->showJieshao) << "a hold of exactly a second is not yet enough";
    RunFrames();
    EXPECT_TRUE(control->showJieshao);
    // Holds for more than another second, so an introduction that repeated itself would show up as
    // a second message.
    Advance(1.2f);
    Release();
    RunFrames();
    EXPECT_THAT(Payloads(introductions), ElementsAre(2));
    EXPECT_EQ(introductions[0].UnitID(), player->unique_id);
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_FALSE(player->IsSkillCasting());
}

TEST_F(SkillControlTest, AGroundDragCastsAtThePointAboveTheGround) {
    Press(kQuake);
    MoveTo(OverField(kAim), 3);
    EXPECT_TRUE(pointer->object().activeSelf());
    // The tolerance of 0.05 is below the lift of 0.1, so a pointer lying on the ground itself
    // would fail.
    EXPECT_THAT(pointer->position(), IsAt(kAim.x, 0.1f, kAim.z, 0.05f));
    Release();
    EXPECT_FALSE(pointer->object().activeSelf());
    EXPECT_THAT(aimedAt(), IsAt(kAim.x, 0.1f, kAim.z, 0.05f));

    Rest();
    Tap(kQuake);
    RunFrames();
    EXPECT_THAT(Payloads(clicks), ElementsAre(1, 1)) << "a plain tap after an aimed cast is no cancel";
}

TEST_F(SkillControlTest, DraggingBackOntoTheButtonCancels) {
    Press(kQuake);
    MoveTo(OverField(kAim), 3);
    MoveTo(kQuake, 3);
    // Kind 1 has to arrive before the release. Contains leaves room for other kinds recorded on
    // the way.
    EXPECT_THAT(pointer->object().GetComponent<TintRecorder>()->kinds, testing::Contains(1));
    Release();
    RunFrames();
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_FALSE(player->IsSkillCasting());
    EXPECT_FALSE(pointer->object().activeSelf());
}

TEST_F(SkillControlTest, DraggingOffAButtonThatDoesNotAimDropsTheSelection) {
    // The bolt has no skill_trigger of 2, so its slot is false in skillType and the drag brings up
    // no pointer.
    Press(kBolt);
    MoveTo(OverField(kAim), 3);
    EXPECT_FALSE(pointer->object().activeSelf());
    Release();
    RunFrames();
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(SkillControlTest, AButtonWhoseSkillCannotBeCastTakesNoPress) {
    Tap(kBolt);
    // Leaves 3.5 of the bolt's cd of 5 to run, so the next press is refused and must not take the
    // lock.
    Rest();
    Press(kBolt);
    EXPECT_FALSE(player->IsLockCharaControl());
    Release();
    RunFrames();
    EXPECT_THAT(Payloads(clicks), ElementsAre(0)) << "only the first tap";
}

TEST_F(SkillControlTest, OnlyTheReleaseOfAnAcceptedPressRestoresTheControlLock) {
    player->SetLockCharaControl(true);
    Tap(OverField({0, 0, 4}));
    EXPECT_TRUE(player->IsLockCharaControl()) << "a tap on the field frees no charmed hero";

    player->SetLockCharaControl(false);
    Press(kQuake);
    EXPECT_TRUE(player->IsLockCharaControl());
    Release();
    EXPECT_FALSE(player->IsLockCharaControl());
    Rest();
    // Runs after a finished press and release: nothing left over from them may let a tap on the
    // field clear a lock that was set elsewhere.
    player->SetLockCharaControl(true);
    Tap(OverField({0, 0, 4}));
    EXPECT_TRUE(player->IsLockCharaControl()) << "nor locks a free one";
}

TEST_F(SkillControlTest, AnAutoOnlyBattleNeverCastsButGivesTheLockBack) {
    battleInfo().isOnlyAuto = true;
    Tap(kQuake);
    RunFrames();
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_FALSE(player->IsLockCharaControl());
}

TEST_F(SkillControlTest, AButtonOfNoSlotCastsNothing) {
    // The hero has a skill at that index all the same.
    while (player->skills.size() < 6) player->skills.push_back("quake");
    // skillType has four entries, 0 to 3, so 4 is the first index past them and -1 lies before
    // them.
    for (const int slot : {4, 5, -1}) {
        Get<UISkillUpdateItem>("Skills/Quake")->itemIndex = slot;
        Tap(kQuake);
        RunFrames();
        EXPECT_FALSE(player->IsSkillCasting()) << slot;
        EXPECT_FALSE(player->IsLockCharaControl()) << slot;
        Rest();
    }
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(SkillControlTest, ASecondResetKeepsThePointerAndReadsTheSlotsAgain) {
    EXPECT_THAT(control->skillType, ElementsAre(false, true, false, false));
    AddSkill("bolt2", "skill_trigger = 2");
    AddHero("mage2", "skill_id = 'bolt2'");
    // Slot 0 now gets bolt2, which has the trigger, and slot 1 the plain bolt: the flags swap,
    // which stale ones would not.
    Do("Description.selfHeros = Team('caster', 'mage2', 'mage')");
    control->Reset();
    EXPECT_EQ(control->skilleffmove, pointer);
    EXPECT_THAT(control->skillType, ElementsAre(true, false, false, false));
}

}  // namespace
}  // namespace vuror
