/*
 * Checks how a unit's AI picks a skill: which skills it can draw, when a skill's condition lets it
 * through and on whom, and which skills the deaths of heroes lock. The tests register skills and
 * units from short config texts, spawn the units, steer them with messages, health values or
 * script functions, and read the outcome back from the AI. Messages and deaths are followed by a
 * few frames before anything is asserted. The indexes sent in lock messages are those given as
 * skill_index in the config.
 */
#include <set>

#include "AITest.h"
#include "ai/AI_Hero.h"
#include "ai/SkillRules.h"
#include "skill/Skill.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SkillChoiceTest : public AITest {
protected:
    SkillChoiceTest() {
        AddSkill("a", "skill_index = 0, skill_num = 'high'");
        AddSkill("b", "skill_index = 1, skill_num = '1|9'");
        AddSkill("c", "skill_index = 2, skill_num = '2|0'");
        AddMonster("shaman", "skill_id = 'a,b,c'");
        AddHero("mage", "skill_id = 'none,a,b,c'");
    }

    // Repeats the draw 40 times and keeps the distinct ids, so a skill that can come up has many
    // chances to show. A draw without a skill adds nothing, so an empty set means that none of the
    // 40 gave one. The set is sorted, which lets the tests compare it with ElementsAre.
    static std::set<std::string> Draws(UnitHandle unit) {
        std::set<std::string> drawn;
        for (int i = 0; i < 40; ++i) {
            if (const auto skill = unit->mAI->GetActiveSkill()) drawn.insert(*skill);
        }
        return drawn;
    }

    void Send(int message, UnitHandle unit, Value param) {
        EntityMessageManager::SendMsg(message, unit->unique_id, std::move(param));
        RunFrames(2);
    }
};

TEST_F(SkillChoiceTest, TheLastOfTheUnlockedSkillsIsDrawnOnlyWhenItIsAlone) {
    const UnitHandle shaman = SpawnMonster("shaman");
    // All three skills are unlocked here, yet c does not turn up. With a locked, b and c remain
    // and only b is drawn.
    EXPECT_THAT(Draws(shaman), ElementsAre("a", "b"));
    Send(EntityMessageType::Entity_Skill_LockSingle, shaman, 0);
    EXPECT_THAT(Draws(shaman), ElementsAre("b"));
    Send(EntityMessageType::Entity_Skill_LockAll, shaman, true);
    EXPECT_THAT(Draws(shaman), IsEmpty());
    // Only the first value unlocks something: 2.0 is accepted as index 2. The index past the end,
    // the negative one, the text and the empty value must leave the locks alone, or the draw below
    // would give something other than c.
    for (const Value& index : {Value(2.0), Value(3), Value(-1), Value("x"), Value()}) {
        Send(EntityMessageType::Entity_Skill_UnLockSingle, shaman, index);
    }
    EXPECT_THAT(Draws(shaman), ElementsAre("c"));
    Send(EntityMessageType::Entity_Skill_LockAll, shaman, false);
    EXPECT_THAT(Draws(shaman), ElementsAre("a", "b"));
}

TEST_F(SkillChoiceTest, ThePlayerChoosesSkillsOnlyOnAutoAndOrdersThemWithoutRepeats) {
    const UnitHandle player = SpawnHero("mage", kZero, {.tag = "Player"});
    EXPECT_THAT(Draws(player), IsEmpty());
    SetAuto(true);
    EXPECT_THAT(Draws(player), ElementsAre("a", "b"));
    player->SortPlayerSkills();
    // The second call must not append to the result of the first, or each skill would be listed
    // twice.
    player->SortPlayerSkills();
    EXPECT_THAT(player->mAI.As<AI_Hero>()->orderedSkills(), ElementsAre("c", "b", "a"));
}

TEST_F(SkillChoiceTest, ConditionsLookAtTheTeamTheCasterOrTheWeakestAlly) {
    AddSkill("team", "skill_index = 0, skill_condition = '1|0|0.5'");
    AddSkill("own", "skill_index = 1, skill_condition = '2|0|0.5'");
    AddSkill("weakest", "skill_index = 2, skill_condition = '3|0|0.5'");
    AddSkill("odd", "skill_index = 3, skill_condition = '4|0|1'");
    AddMonster("healer", "skill_id = 'team,own,weakest,odd'");
    const UnitHandle healer = SpawnMonster("healer");
    const UnitHandle far = SpawnMonster("wolf", {9, 0, 0});
    const UnitHandle near = SpawnMonster("wolf", {3, 0, 0});
    // Tells a refused condition from one that passes without a unit to aim at. The first gives an
    // empty optional, the second an optional that holds a null handle, as the team condition does
    // below.
    const std::optional<UnitHandle> refused;
    const auto targetOf = [&](const std::string& skill) {
        const std::optional<SkillContainer> choice = CheckSkillCondition(healer, *healer->getSkillById(skill));
        return choice ? std::optional(choice->skillTarget) : refused;
    };

    // The healer still has its full 1000, so the team's mean is (1000 + 250 + 250) / 3 = 500. That
    // is exactly half, and this condition wants less.
    far->SetHp(250);
    near->SetHp(250);
    EXPECT_EQ(targetOf("team"), refused) << "a mean of just the ratio";
    far->SetHp(500);
    near->SetHp(500);
    EXPECT_EQ(targetOf("team"), refused);
    // Both wolves stand at exactly half. This condition accepts equality, unlike the other two.
    EXPECT_EQ(targetOf("weakest"), near);
    far->SetHp(400);
    healer->SetHp(500);
    // The mean is now (500 + 400 + 500) / 3, about 467, which is below half.
    EXPECT_EQ(targetOf("team"), UnitHandle());
    EXPECT_EQ(targetOf("weakest"), far);
    EXPECT_EQ(targetOf("own"), refused);
    healer->SetHp(499);
    EXPECT_EQ(targetOf("own"), healer);
    EXPECT_EQ(targetOf("odd"), refused);
}

TEST_F(SkillChoiceTest, AGuidedBattleCastsWhateverTheConditionSays) {
    AddSkill("last_stand", "skill_condition = '2|0|0.1'");
    AddMonster("ogre", "skill_id = 'last_stand'");
    const UnitHandle ogre = SpawnMonster("ogre");
    ogre->aiManager()->SetAttackTarget(SpawnHero("giant", {2, 0, 0}));
    // The order matters: the refused cast of the first pass leaves the ogre idle for the second.
    // It is at full health, so its condition fails both times and only the script variable makes
    // the difference.
    for (bool isGuiding : {false, true}) {
        Do(fmt::format("IsGuiding = {}", isGuiding));
        ogre->mAI->ConjureSkill("last_stand");
        RunFrames(3);
        EXPECT_EQ(ogre->IsSkillCasting(), isGuiding);
    }
}

TEST_F(SkillChoiceTest, AFallenHeroLocksItsSkillOfTheLeaderAndAFallenLeaderLocksAll) {
    const UnitHandle leader = SpawnHero("mage", kZero, {.heroId = 11});
    const UnitHandle mate = SpawnHero("giant", kZero, {.heroId = 12});
    const UnitHandle wolf = SpawnMonster();
    // Ties hero ids to team places: 11 gives place 1 and 12 gives place 2, the only place with
    // hero data.
    Do(R"(function ModelTools.Get_heroData_byHeroId(id) return {teamindex = id - 10} end
          function ModelTools.Get_roleData_X() return {skill_order = '3,2'} end
          function ModelTools.Get_heroData_ByTeamIndex(i) return i == 2 and {configid = 'giant'} or nil end)");
    const auto& shown = Listen(UIMessageType::UI_SkillLockSingle);
    const auto& cancels = Listen(BattleMessageType::Battle_Action_MoveTarget_Cancel);

    // A monster's death must lock nothing, so the single message counted below comes from the
    // death of mate.
    Kill(SpawnMonster(), leader);
    Kill(mate, wolf);
    RunFrames(4);
    EXPECT_THAT(leader->mAI->lockedSkillList, ElementsAre(leader->skills[1]));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].Param(), Value(1));

    Kill(leader, wolf);
    RunFrames(4);
    EXPECT_EQ(leader->mAI->lockedSkillList, leader->skills);
    EXPECT_EQ(cancels.size(), 1);
}

TEST_F(SkillChoiceTest, AnEnemyHeroStandsForASkillUnlessTheLineUpIsARobots) {
    SetScene("spawn_type = {0, 1}, victory_conditions = 2");
    StartBattle("isPVP = true", "selfHeros = Team('giant'), enemyHeros = Enemies('mage', 'giant', 'knight')");
    ASSERT_TRUE(RunUntil([&] { return !!map().GetUnitDataByHeroId(23); }));
    EXPECT_EQ(GetSkillOrder(map().GetUnitDataByHeroId(23)), 1);
    // The flag is read on each call: the same hero goes from 1 to -1 without being spawned again.
    Do("IsRobot = true");
    EXPECT_EQ(GetSkillOrder(map().GetUnitDataByHeroId(23)), -1);
}

}  // namespace
}  // namespace vuror
