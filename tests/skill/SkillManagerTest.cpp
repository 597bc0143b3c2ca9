/*
 * Checks how a caster's skill manager files skills and attacks in slots, builds its lists from
 * them, and picks a skill when a cast names none. A test first adds the rows it needs, then spawns
 * a caster whose hero row names them, and reads slots and lists back from the manager. The casting
 * tests also run frames and look at the posted messages. CreateSkills files everything anew, which
 * lets one caster serve several cases. Error lines that a test provokes have to be taken with
 * TakeError, or the fixture fails it.
 */
#include "skill/SkillTest.h"
#include "skill/action/ReadySkillAction.h"
#include "skill/action/StartSkillAction.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SkillManagerTest : public SkillTest {
protected:
    // Slot order differs from the order of adding: b is in slot 1, p in 2 and a in 3. b2 shares
    // slot 1 with b, so that a test can tell which of the two is shown.
    SkillManagerTest() {
        AddSkill("a", "skill_index = 3, cd = 5, start_action_ids = 'pose'");
        AddSkill("b", "skill_index = 1, start_action_ids = 'pose'");
        AddSkill("b2", "skill_index = 1");
        AddSkill("p", "skill_index = 2, skill_trigger = 3, need_target = 0, start_action_ids = 'pose3'");
    }
    // Goes through the caster, so SpawnCaster has to run first.
    SkillManager& skills() const { return *caster->skillManager(); }
};

TEST_F(SkillManagerTest, SkillsAreShownInSlotOrderAndTheFirstOfASlotWins) {
    AddSkill("unslotted", "skill_index = -1");
    AddSkill("kindless", "skill_trigger = 0");
    // The second a finds its skill already there and gives one error line, as does kindless. The
    // unslotted skill is dropped without an error, since an untaken line would fail the test.
    SpawnCaster("a,b,p,b2,a,unslotted,kindless");
    EXPECT_EQ(TakeError(" error AddSkill :  a 3"), 1);
    EXPECT_EQ(TakeError(" CreateSkill error skillId : kindless"), 1);

    // b2 is filed in slot 1 behind b, so it is missing here but present in getSkillsByIndex(1).
    EXPECT_THAT(skills().ShowSkills(), ElementsAre("b", "p", "a"));
    EXPECT_THAT(skills().InitiativeSkills(), ElementsAre("b", "a"));
    EXPECT_THAT(skills().PassiveSkills(), ElementsAre("p"));
    EXPECT_THAT(*skills().getSkillsByIndex(1), ElementsAre(skill("b"), skill("b2")));
    EXPECT_FALSE(skill("unslotted"));
    // A slot that shows nothing gives the scripts nothing, not an empty id or list.
    Eval("function(unit) mage = unit end").function()->operator()({caster});
    EXPECT_EQ(Eval("mage:getSkillIdByIndex(0) == nil and mage:getSkillsByIndex(0) == nil"), Value(true));
    EXPECT_EQ(Eval("mage:getSkillIdByIndex(1)"), Value("b"));

    // A skill that is cooling down leaves the active list, though it keeps its slot.
    caster->SetCDTime("a", 1);
    EXPECT_THAT(skills().ActiveInitiativeSkills(), ElementsAre("b"));

    skills().ReplaceSkill("b", "b2");
    EXPECT_EQ(skills().getSkillByIndex(1), skill("b2"));
    skills().ReplaceSkill("x", "y");
    EXPECT_EQ(TakeError(" ReplaceSkill Error : sourceId = x Cannot Find!!"), 1);
}

TEST_F(SkillManagerTest, AHerosLastSkillTakesTheLastSlotAndTheCentreSeatFilesByPosition) {
    SpawnCaster("a,b", {.heroId = 11});
    // The rows put a in slot 3 and b in slot 1. With this hero id b is found in slot 2 instead.
    EXPECT_EQ(skills().getSkillIdByIndex(3), "a");
    EXPECT_EQ(skills().getSkillIdByIndex(2), "b");

    Do("ModelTools.Get_heroData_ByTeamIndex = function(index) return {jinjielevel = index * 10} end");
    caster->pos = HeroCombatType::Center;
    // The position was changed after the spawn, so the skills must be filed again for it to count.
    // Now a and b take slots 0 and 1 in list order, whatever their rows say.
    skills().CreateSkills();
    EXPECT_EQ(skills().getSkillIdByIndex(0), "a");
    EXPECT_EQ(skills().getSkillIdByIndex(1), "b");
    EXPECT_TRUE(skills().IsMainSkill("a"));
    // 30 is 3 * 10, so the stubbed function was asked for index 3.
    EXPECT_EQ(skill("b")->jinjieLevel(), 30);
}

TEST_F(SkillManagerTest, AttacksTakeTheSlotOfTheirEntryAndAReplacementChangesOnlyTheSlot) {
    AddSkill("hit", "skill_type = 1, skill_index = 0");
    AddSkill("kick", "skill_type = 1, skill_index = 0");
    // An attack listed twice is filed once, without a word.
    AddHero("brute", "attack_id = 'hit,kick,hit', skill_id = 'none,b,a'");
    const UnitHandle brute = SpawnHero("brute");
    RunFrames(1);
    SkillManager& skills = *brute->skillManager();
    // Both rows say slot 0, yet kick lands in slot 1, because an attack's slot is its place in
    // attack_id. getAttackIndexById still answers with the row's 0.
    EXPECT_THAT(skills.ShowAttacks(), ElementsAre("hit", "kick"));
    EXPECT_EQ(skills.getAttackIdByIndex(1), "kick");
    EXPECT_EQ(skills.getAttackIdByIndex(2), std::nullopt);
    EXPECT_EQ(skills.getAttackIndexById("kick"), 0) << "the row's index";
    EXPECT_EQ(skills.getAttackIndexById("b"), -1);
    EXPECT_THAT(skills.UnlockSkills(), ElementsAre("b", "a"));

    skills.ReplaceAttack("hit", "kick");
    EXPECT_EQ(skills.getAttackIdByIndex(0), "kick");
    EXPECT_THAT(skills.ShowAttacks(), ElementsAre("hit", "kick")) << "the list keeps what it was built from";
    skills.ReplaceAttack("x", "y");
    EXPECT_EQ(TakeError(" ReplaceAttack Error : sourceId = x Cannot Find!!"), 1);

    // The speed is one over the row's cd: 1 / 5 = 0.2. Skill b has no cd in its row and gets
    // 10000.
    EXPECT_FLOAT_EQ(skills.GetCDSpeed("a"), 0.2f);
    EXPECT_EQ(skills.GetCDSpeed("b"), 10000);
    EXPECT_EQ(skills.GetPublicCDTime("none"), 0);
}

TEST_F(SkillManagerTest, ASkillShownInTwoSlotsIsListedOnce) {
    SpawnCaster("a,b,p");
    // Replacing a by b turns the slots b, p, a into b, p, b. The shown list keeps both, while the
    // other lists name b once.
    const struct {
        const char* source;
        const char* target;
        std::vector<std::string> shown, unlocked, initiative, passive;
    } cases[] = {
        {"a", "b", {"b", "p", "b"}, {"b", "p"}, {"b"}, {"p"}},
        {"b", "p", {"p", "p", "a"}, {"p", "a"}, {"a"}, {"p"}},
    };
    // Refiling undoes the replacement of the case before. Without it the second case would start
    // with b in slot 3, not a.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // The lists are built again on their first read after this.
        skills().CreateSkills();
        skills().ReplaceSkill(c.source, c.target);
        EXPECT_EQ(skills().ShowSkills(), c.shown);
        EXPECT_EQ(skills().UnlockSkills(), c.unlocked);
        EXPECT_EQ(skills().InitiativeSkills(), c.initiative);
        EXPECT_EQ(skills().ActiveInitiativeSkills(), c.initiative);
        EXPECT_EQ(skills().PassiveSkills(), c.passive);
    }
}

TEST_F(SkillManagerTest, AnInitiativeSkillIsRemovedByItsTeamIndexAndOnlyWithinTheList) {
    SpawnCaster("a,b");
    // The list starts as b, a, and a team index stands for the position two below it: 2 removes b,
    // 3 removes a. 1, 4 and 9 give -1, 2 and 7, which lie outside the list and change nothing.
    const struct {
        int teamIndex;
        std::vector<std::string> left;
    } cases[] = {{1, {"b", "a"}}, {2, {"a"}}, {3, {"b"}}, {4, {"b", "a"}}, {9, {"b", "a"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.teamIndex);
        skills().CreateSkills();
        skills().RemoveInitiativeSkills(c.teamIndex);
        EXPECT_EQ(skills().InitiativeSkills(), c.left);
    }

    // A cast without an id that finds its turn past the shortened list casts nothing, and keeps its turn.
    skills().CreateSkills();
    caster->Conjure(std::nullopt, wolf);
    Advance(1.5f);
    ASSERT_THAT(posted, testing::Contains(testing::Field(&Posted::payload, Value("b"))));
    // The cast of b moved the turn on to position 1. Removing a leaves one entry, at position 0,
    // so the turn now points past the end.
    skills().RemoveInitiativeSkills(3);
    // Twice, because a turn that went back to 0 after the first miss would cast b on the second.
    for (int i = 0; i < 2; ++i) {
        posted.clear();
        caster->Conjure(std::nullopt, wolf);
        Advance(1.5f);
        EXPECT_THAT(posted, IsEmpty());
    }
    EXPECT_EQ(TakeError("skill is not exist"), 0);
}

TEST_F(SkillManagerTest, PassiveSkillsAreCastOncePerStart) {
    SpawnCaster("p");
    // The spawn has already cast it. SpawnCaster starts recording after its first frames, so the
    // playing perform is the evidence here, not a posted message.
    EXPECT_TRUE(LivePerform("pose3"));
    skills().OnStart();
    RunFrames(3);
    EXPECT_THAT(posted, IsEmpty());

    // Only a stop in between lets the next start cast again.
    skills().OnStop();
    skills().OnStart();
    RunFrames(3);
    EXPECT_THAT(postedIds(), ElementsAre(31034, 30088, 31032));
}

TEST_F(SkillManagerTest, CastingWithoutAnIdTakesTheActiveSkillsInTurn) {
    SpawnCaster("a,b");
    Eval("function(a, b) caster, wolf = a, b end").function()->operator()({caster, wolf});
    std::vector<Value> cast;
    // The turn carries over from one call to the next, so with two skills the third cast comes
    // back to b.
    for (const char* script :
         {"caster:Conjure('', wolf)", "caster:Conjure(nil, wolf)", "caster:Conjure(nil, wolf, nil)"}) {
        posted.clear();
        Do(script);
        Advance(1.5f);
        ASSERT_FALSE(posted.empty()) << script;
        cast.push_back(posted.at(0).payload);
    }
    EXPECT_THAT(cast, ElementsAre(Value("b"), Value("a"), Value("b")));

    caster->Conjure("unknown", wolf);
    EXPECT_EQ(TakeError(" skill is not exist ! skillId = unknown"), 1);
    // Forced, no id casts nothing and says nothing; an empty one is an id without a skill.
    posted.clear();
    Do("caster:Conjure_Force(nil, wolf); caster:Conjure_Force_ForLua(nil, wolf, nil)");
    Advance(1.5f);
    EXPECT_THAT(posted, IsEmpty());
    EXPECT_EQ(TakeError("skill is not exist"), 0);
    Do("caster:Conjure_Force('', wolf)");
    EXPECT_EQ(TakeError(" skill is not exist ! skillId = "), 1);
}

TEST_F(SkillManagerTest, ClearingTheSkillsEndsTheActionsOfEarlierCasts) {
    SpawnCaster("b");
    for (int i = 0; i < 2; ++i) {
        caster->Conjure("b", wolf);
        Advance(1.5f);
    }
    // Makes sure there is something to end, or the empty lists below would prove nothing.
    ASSERT_EQ(Live<ReadySkillAction>().size(), 2) << "they are childless, and so never end";
    // Kept from before the clearing, to see that the skill itself goes away and not just its slot.
    const Handle<Skill> old = skill("b");

    skills().ClearSkills();
    RunFrames(1);

    EXPECT_THAT(Live<ReadySkillAction>(), IsEmpty());
    EXPECT_THAT(Live<StartSkillAction>(), IsEmpty());
    EXPECT_FALSE(old);
}

}  // namespace
}  // namespace vuror
