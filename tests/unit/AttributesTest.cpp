/*
 * Checks how a unit's attributes take changes, how they limit one another and what the rest of the
 * battle sees of them. Most tests spawn a hero, whose attack is 100 and whose hp is 1000 unless
 * its data says otherwise, and send records through ChangeProperty by way of Change. A plain
 * amount adds to the basic value and a percentage scales the sum. Tests that look at messages
 * start to listen before acting and run frames before they count.
 */
#include "battle/support/BattleTest.h"
#include "data/DataInfo.h"
#include "unit/DataManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

using enum AttrType;
using testing::ElementsAre;
using AttributesTest = BattleTest;

void Change(UnitHandle unit, AttrType key, float value, bool percent = false) {
    // The record needs a name of its own because ChangeProperty writes to it.
    DataInfo info{.key = key, .value = value, .percent = percent};
    unit->ChangeProperty(info);
}

TEST_F(AttributesTest, HpAndMpFollowTheirMaxima) {
    struct Case {
        AttrType maximum, current;
        float oldMax, before, change, after;
    };
    // A rising maximum lifts the current value by the same amount: 600 + 200. A falling one only
    // cuts Hp down to the new limit, so 1100 becomes 1000 while 500 stays. Mp differs: in both
    // rows where its maximum falls from 100, it is left at 1.
    const Case cases[] = {
        {HpMax, Hp, 1000, 600, 200, 800},  {HpMax, Hp, 1200, 1100, -200, 1000},
        {HpMax, Hp, 1200, 500, -200, 500}, {HpMax, Hp, 0, 0, 300, 300},
        {MpMax, Mp, 100, 50, 100, 150},    {MpMax, Mp, 100, 80, -50, 1},
        {MpMax, Mp, 100, 80, -100, 1},     {MpMax, Mp, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const UnitHandle unit = SpawnHero();
        // Only these two attributes are filled in, so the hero's usual values play no part.
        unit->data()->InitDataPool({{static_cast<int>(c.maximum), c.oldMax}, {static_cast<int>(c.current), c.before}});
        Change(unit, c.maximum, c.change);
        EXPECT_FLOAT_EQ(unit->GetProperty(c.maximum), c.oldMax + c.change);
        EXPECT_FLOAT_EQ(unit->GetProperty(c.current), c.after) << c.oldMax << " by " << c.change;
    }
}

TEST_F(AttributesTest, ChangesCombineAndAreTakenBackInPlace) {
    const UnitHandle unit = SpawnHero();
    // Fetched before the changes and read after them, so it shows that the pool is altered in
    // place and not replaced.
    const auto live = unit->GetAllProperty();
    Change(unit, Attack, 20);
    Change(unit, Attack, 0.5f, true);
    // (100 + 20) × 1.5 = 180; the percentage covers the added amount as well.
    EXPECT_EQ((*live)[3], 180);

    DataInfo revert{.key = Attack, .value = 20, .reverse = true};
    unit->ChangeProperty(revert);
    // Without the 20 the percentage applies to the basic value alone: 100 × 1.5.
    EXPECT_EQ(unit->attack(), 150);
    // Taking a change back turns the record round, so passing the same one again applies the 20
    // once more.
    unit->ChangeProperty(revert);
    EXPECT_EQ(unit->attack(), 180);
}

TEST_F(AttributesTest, SomeAttributesTakeNoChanges) {
    // 77 and -1 are outside the named attributes, and the hero must still spawn with them.
    AddHero("scout", "attrs = {[15] = 8, [20] = 0.5, [77] = 3, [-1] = 3}");
    const UnitHandle unit = SpawnHero("scout");
    for (AttrType key : {WarningRange, DamageRadio, AttrType{77}}) Change(unit, key, 5);
    unit->ChangeFinalProperty(DamageRadio, 9);
    EXPECT_EQ(unit->warning_range(), 8);
    EXPECT_EQ(unit->GetProperty(DamageRadio), 0.5f);
    EXPECT_EQ(unit->GetProperty(AttrType{77}), 3);
    // The warning range has its own setter, which works where a change is ignored.
    unit->SetWarningRange(2);
    EXPECT_EQ(unit->warning_range(), 2);
}

TEST_F(AttributesTest, ABodyFromThePoolKeepsNoBasicValueOfItsLastUnit) {
    AddHero("plain");
    // Wraps the script function so that this hero alone comes without attribute 13, its attack
    // speed.
    Do(R"(
        local get = HeroDataTool.GetHeroAttr
        HeroDataTool.GetHeroAttr = function(heroId, playerType, npcId)
            local attributes = get(heroId, playerType, npcId)
            if npcId == 'plain' then attributes[13] = nil end
            return attributes
        end
    )");
    const UnitHandle knight = SpawnHero();
    const Handle<SceneObject> body = knight->object();
    map().DespawnUnit(knight);
    RunFrames();
    const UnitHandle plain = SpawnHero("plain");
    // The test means something only if the second unit really gets the first one's body.
    ASSERT_EQ(&plain->object(), body.get());
    // With no basic value there is nothing to change, so the result stays 0.
    Change(plain, AttackSpeed, 0.5f);
    EXPECT_EQ(plain->GetProperty(AttackSpeed), 0) << "the knight's attack speed is not this unit's";
}

TEST_F(AttributesTest, AHandlerHandedAnotherAttributesRecordChangesNothingAndSaysSo) {
    using Handler = void (DataManager::*)(const DataInfo&);
    const std::pair<Handler, const char*> handlers[] = {
        {&DataManager::SecondAddHpMax, " SecondAddHpMax Error : 类型不匹配！"},
        {&DataManager::SecondAddMpMax, " SecondAddMpMax Error : 类型不匹配！"},
        {&DataManager::SecondAddHp, "  SecondAddHp Error : 类型不匹配！"},
        {&DataManager::SecondAddMp, " SecondAddMp Error : 类型不匹配！"},
    };
    const UnitHandle unit = SpawnHero();
    for (const auto& [handler, error] : handlers) {
        // Calls the handler directly, since ChangeProperty would choose the one that fits the key.
        const DataInfo info{.key = Attack, .value = 50};
        (unit->data().get()->*handler)(info);
        EXPECT_EQ(TakeError(unit->name() + error), 1) << error;
    }
    EXPECT_EQ(unit->attack(), 100);
    EXPECT_EQ(unit->hp(), 1000);
    EXPECT_EQ(unit->mp_max(), 100);
}

TEST_F(AttributesTest, ARelativeWoundScalesWithTheCastersAttack) {
    const UnitHandle unit = SpawnHero();
    const auto& records = Listen(BattleMessageType::Battle_AddDamage);
    // The caster's attributes travel in the record, with attack at index 3: half of 300 takes 150
    // from the 1000.
    DataInfo wound{.key = Hp, .value = -0.5f, .percent = true, .c_attr = {0, 0, 0, 300}};
    unit->ChangeProperty(wound);
    Change(unit, Hp, -0.5f, true);
    EXPECT_EQ(unit->hp(), 850) << "a caster that is gone has no attack";
    Change(unit, Hp, -5000);
    // A wound larger than the hp left stops at 0.
    EXPECT_EQ(unit->hp(), 0);
    RunFrames();
    // The change that did no harm is reported as well. The record carries the share of -0.5, not
    // the 150 worked out from it.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].Param().As<DataInfo*>()->value, -0.5f);
}

TEST_F(AttributesTest, ViewsAreBoundedAndFollowTheBattlesFactors) {
    AddHero("archer", "attrs = {[13] = 1.25, [14] = 2.9, [19] = 0.05}");
    const UnitHandle unit = SpawnHero("archer");
    // The range is cut to a whole number, 2.9 to 2, and the 0.05 below is raised to the least
    // reduction, 0.1.
    EXPECT_EQ(unit->attack_range(), 2);
    EXPECT_EQ(unit->cdReduce(), 0.1f);
    battleInfo().attackSpeedAffect = 3;
    battleInfo().attackRangeAffect = 0.1f;
    // The factor of 3 is held at 2, so the speed is 1.25 × 2.
    EXPECT_EQ(unit->attack_speed(), 2.5f);
    EXPECT_EQ(unit->attack_speed_factor(), 2);
    // 2.9 × 0.1 is far below one cell, and the range does not go under 1.
    EXPECT_EQ(unit->attack_range(), 1);
    battleInfo().attackSpeedAffect = 0.01f;
    EXPECT_EQ(unit->attack_speed_factor(), 0.1f);
}

TEST_F(AttributesTest, AHeroGivesUpItsFirstSkillAndAMonsterKeepsIt) {
    for (const char* id : {"a", "b", "c"}) AddSkill(id);
    AddHero("ogre", "skill_id = 'a,b'");
    AddMonster("troll", "skill_id = 'a,b'");
    StartEmptyBattle();
    // The skill given to hero 11 is added after its own, of which the first is dropped: "a,b"
    // becomes b and c.
    battleInfo().heroSkills = {{{11, "c"}}};
    EXPECT_THAT(SpawnHero("ogre", kZero, {.heroId = 11})->skills, ElementsAre("b", "c"));
    EXPECT_THAT(SpawnMonster("troll")->skills, ElementsAre("a", "b"));
}

TEST_F(AttributesTest, ModifiersEndWithARealDeathButOutlastARebirth) {
    for (const bool reborn : {false, true}) {
        const UnitHandle hero = SpawnHero();
        hero->CanReBirth = reborn;
        Change(hero, Attack, 50);
        hero->SetHp(0);
        hero->TryDeath(nullptr);
        hero->OnInit();
        // After a rebirth the 50 is still there, and taking it off gives 100; had it been lost,
        // the result would be 50. After a real death it must be gone without help.
        Change(hero, Attack, reborn ? -50 : 0);
        EXPECT_EQ(hero->attack(), 100) << (reborn ? "reborn" : "dead");
    }
}

TEST_F(AttributesTest, FloatingNumbersAreWholeAndSkipWhatCannotBeShown) {
    const UnitHandle unit = SpawnHero();
    const auto& numbers = Listen(EntityMessageType::Entity_JumpFont);
    // The fraction is cut towards zero, so -7.9 shows as -7. The rest covers values that round to
    // nothing, do not fit a 32-bit integer or are no number at all.
    for (float value : {-7.9f, -0.4f, 0.0f, 3e9f, NAN}) unit->jumpFontValue(Hp, value);
    unit->SetHp(2000);
    unit->jumpFontValue(Hp, 5);
    RunFrames();
    // Six calls, but only two of them lead to a number on the screen.
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0].Param().text(), R"({"damage":-7,"battleFontType":1})");
    EXPECT_EQ(numbers[1].Param().text(), R"({"damage":0,"battleFontType":3})");
}

}  // namespace
}  // namespace vuror
