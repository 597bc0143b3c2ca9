#include "skill/SkillTest.h"
#include "skill/action/ReadySkillAction.h"
#include "skill/action/StartSkillAction.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SkillManagerTest : public SkillTest {
protected:
    SkillManagerTest() {
        AddSkill("a", "skill_index = 3, cd = 5, start_action_ids = 'pose'");
        AddSkill("b", "skill_index = 1, start_action_ids = 'pose'");
        AddSkill("b2", "skill_index = 1");
        AddSkill("p", "skill_index = 2, skill_trigger = 3, need_target = 0, start_action_ids = 'pose3'");
    }
    SkillManager& skills() const { return *caster->skillManager(); }
};

TEST_F(SkillManagerTest, SkillsAreShownInSlotOrderAndTheFirstOfASlotWins) {
    AddSkill("unslotted", "skill_index = -1");
    AddSkill("kindless", "skill_trigger = 0");
    SpawnCaster("a,b,p,b2,a,unslotted,kindless");
    EXPECT_EQ(TakeError(" error AddSkill :  a 3"), 1);
    EXPECT_EQ(TakeError(" CreateSkill error skillId : kindless"), 1);

    EXPECT_THAT(skills().ShowSkills(), ElementsAre("b", "p", "a"));
    EXPECT_THAT(skills().InitiativeSkills(), ElementsAre("b", "a"));
    EXPECT_THAT(skills().PassiveSkills(), ElementsAre("p"));
    EXPECT_THAT(*skills().getSkillsByIndex(1), ElementsAre(skill("b"), skill("b2")));
    EXPECT_FALSE(skill("unslotted"));
    // A slot that shows nothing gives the scripts nothing, not an empty id or list.
    Eval("function(unit) mage = unit end").function()->operator()({caster});
    EXPECT_EQ(Eval("mage:getSkillIdByIndex(0) == nil and mage:getSkillsByIndex(0) == nil"), Value(true));
    EXPECT_EQ(Eval("mage:getSkillIdByIndex(1)"), Value("b"));

    caster->SetCDTime("a", 1);
    EXPECT_THAT(skills().ActiveInitiativeSkills(), ElementsAre("b"));

    skills().ReplaceSkill("b", "b2");
    EXPECT_EQ(skills().getSkillByIndex(1), skill("b2"));
    skills().ReplaceSkill("x", "y");
    EXPECT_EQ(TakeError(" ReplaceSkill Error : sourceId = x Cannot Find!!"), 1);
}

TEST_F(SkillManagerTest, AHerosLastSkillTakesTheLastSlotAndTheCentreSeatFilesByPosition) {
    SpawnCaster("a,b", {.heroId = 11});
    EXPECT_EQ(skills().getSkillIdByIndex(3), "a");
    EXPECT_EQ(skills().getSkillIdByIndex(2), "b");

    Do("ModelTools.Get_heroData_ByTeamIndex = function(index) return {jinjielevel = index * 10} end");
    caster->pos = HeroCombatType::Center;
    skills().CreateSkills();
    EXPECT_EQ(skills().getSkillIdByIndex(0), "a");
    EXPECT_EQ(skills().getSkillIdByIndex(1), "b");
    EXPECT_TRUE(skills().IsMainSkill("a"));
    EXPECT_EQ(skill("b")->jinjieLevel(), 30);
}

TEST_F(SkillManagerTest, AttacksTakeTheSlotOfTheirEntryAndAReplacementChangesOnlyTheSlot) {
    AddSkill("hit", "skill_type = 1, skill_index = 0");
    AddSkill("kick", "skill_type = 1, skill_index = 0");
    AddHero("brute", "attack_id = 'hit,kick', skill_id = 'none,b,a'");
    const UnitHandle brute = SpawnHero("brute");
    RunFrames(1);
    SkillManager& skills = *brute->skillManager();
    EXPECT_THAT(skills.ShowAttacks(), ElementsAre("hit", "kick"));
    EXPECT_EQ(skills.getAttackIdByIndex(1), "kick");
    EXPECT_EQ(skills.getAttackIndexById("kick"), 0) << "the row's index";
    EXPECT_EQ(skills.getAttackIndexById("b"), -1);
    EXPECT_THAT(skills.UnlockSkills(), ElementsAre("b", "a"));

    skills.ReplaceAttack("hit", "kick");
    EXPECT_EQ(skills.getAttackIdByIndex(0), "kick");
    EXPECT_THAT(skills.ShowAttacks(), ElementsAre("hit", "kick")) << "the list keeps what it was built from";
    skills.ReplaceAttack("x", "y");
    EXPECT_EQ(TakeError(" ReplaceAttack Error : sourceId = x Cannot Find!!"), 1);

    EXPECT_FLOAT_EQ(skills.GetCDSpeed("a"), 0.2f);
    EXPECT_EQ(skills.GetCDSpeed("b"), 10000);
    EXPECT_EQ(skills.GetPublicCDTime("none"), 0);
}

TEST_F(SkillManagerTest, PassiveSkillsAreCastOncePerStart) {
    SpawnCaster("p");
    EXPECT_TRUE(LivePerform("pose3"));
    skills().OnStart();
    RunFrames(3);
    EXPECT_THAT(posted, IsEmpty());

    skills().OnStop();
    skills().OnStart();
    RunFrames(3);
    EXPECT_THAT(postedIds(), ElementsAre(31034, 30088, 31032));
}

TEST_F(SkillManagerTest, CastingWithoutAnIdTakesTheActiveSkillsInTurn) {
    SpawnCaster("a,b");
    Eval("function(a, b) caster, wolf = a, b end").function()->operator()({caster, wolf});
    std::vector<Value> cast;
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
    ASSERT_EQ(Live<ReadySkillAction>().size(), 2) << "they are childless, and so never end";
    const Handle<Skill> old = skill("b");

    skills().ClearSkills();
    RunFrames(1);

    EXPECT_THAT(Live<ReadySkillAction>(), IsEmpty());
    EXPECT_THAT(Live<StartSkillAction>(), IsEmpty());
    EXPECT_FALSE(old);
}

}  // namespace
}  // namespace vuror
