/*
 * Sets up one hero and one wolf and checks how damage rows become a signed amount: negative for
 * damage, positive for a heal. Tests mostly go through Resolve, which returns that amount, while
 * Hit takes the path that also changes life and the cached totals. The caster's attack comes to
 * 100 here, so the expected figures can be worked out by hand. Floating numbers travel as
 * messages, so frames have to run before Numbers can return them.
 */
#include "battle/support/BattleTest.h"
#include "platform/base/Json.h"
#include "unit/DataChangeManager.h"
#include "unit/DataManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

using enum AttrType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Within the random spread of 5 %.
auto IsAbout(float amount) {
    // FloatNear needs a tolerance that is not negative, hence the abs for damage. The bit above 5
    // % leaves room for float rounding at the edge of the spread.
    return testing::FloatNear(amount, std::abs(amount) * 0.0501f);
}

class DamageArithmeticTest : public BattleTest {
protected:
    static constexpr const char* kAttack = "901";
    static constexpr const char* kPhysical = "902";
    static constexpr const char* kMagic = "903";
    static constexpr const char* kTrue = "904";
    static constexpr const char* kHeal = "905";

    DamageArithmeticTest() {
        AddDamage(kAttack, "type = 1, damage_type = 1, param = 1.5");
        AddDamage(kPhysical, "type = 2, damage_type = 1, param = 2");
        AddDamage(kMagic, "type = 2, damage_type = 2, param = 1");
        AddDamage(kTrue, "type = 2, damage_type = 3, param = 9");
        AddDamage(kHeal, "type = 3, damage_type = 1, param = 5");
        Do("Factors = {['1'] = 3, ['2'] = 5000}");
        caster = SpawnHero();
        caster->data()->SetProperty(DamageRadio, 0);
        target = SpawnMonster("wolf", {5, 0, 0});
    }

    // Resolving is no dry run: it uses up the target's shield and posts floating numbers, so the
    // order of calls within a test matters.
    float Resolve(std::vector<std::string> rows, const std::string& skillId = "") {
        return target->dataChange()->ResolveSkillHit(caster, skillId, rows, 1).amount;
    }

    float Hit(std::vector<std::string> rows) { return target->dataChange()->doSkillWoundAction(caster, "", rows, 1); }

    /// The floating numbers since the last call.
    std::vector<std::pair<BattleFontType, float>> Numbers() {
        // Posted numbers are delivered while frames run; without this the newest ones would be
        // missing from the result.
        RunFrames();
        std::vector<std::pair<BattleFontType, float>> shown;
        // The cursor outlives the call, so a number is returned once and a second call starts
        // where this one ended.
        for (; seen_ < numbers_.size(); ++seen_) {
            const Value number = ParseJson(numbers_[seen_].Param().text());
            shown.emplace_back(number["battleFontType"].As<BattleFontType>(), number["damage"].As<float>());
        }
        return shown;
    }

    UnitHandle caster;
    UnitHandle target;

private:
    // Member initialisers run before the constructor's body, so listening begins before the units
    // are spawned. The list goes on growing behind this reference.
    const std::vector<MobaMessage>& numbers_ = Listen(EntityMessageType::Entity_JumpFont);
    size_t seen_ = 0;
};

TEST_F(DamageArithmeticTest, Formulas) {
    target->data()->SetProperty(DefenseP, 20);
    target->data()->SetProperty(DefenseM, 60);
    // Attack less physical defence, times the row's param: (100 - 20) * 1.5 = 120.
    EXPECT_THAT(Resolve({kAttack}), IsAbout(-120));
    // Rows are summed, each against its own defence: (100 - 20) * 2 + (100 - 60) * 1 = 200.
    EXPECT_THAT(Resolve({kPhysical, kMagic}), IsAbout(-200));
    // This kind gives exactly 1, with neither the spread nor its param of 9 showing in the result.
    EXPECT_EQ(Resolve({kTrue}), -1);
    EXPECT_THAT(Resolve({kHeal}), IsAbout(500));

    caster->init_attack_speed = 2;
    EXPECT_THAT(Resolve({kAttack}), IsAbout(-60));
    // A speed of 2 halved the hit, but zero must leave it whole and not become a divisor.
    caster->init_attack_speed = 0;
    EXPECT_THAT(Resolve({kAttack}), IsAbout(-120));

    caster->data()->SetProperty(DamageB, 0.75f);
    target->data()->SetProperty(DamageR, 0.25f);
    caster->data()->SetProperty(DamageRadio, 1);
    // The figures fit 120 * (1 + 0.75 - 0.25) * 2 = 360 for the attack and 500 * 1.5 = 750 for the
    // heal, which DamageRadio does not double.
    EXPECT_THAT(Resolve({kAttack}), IsAbout(-360));
    EXPECT_THAT(Resolve({kHeal}), IsAbout(750));
}

TEST_F(DamageArithmeticTest, ArmourLeavesAShareOfTheAttack) {
    const auto& wounds = Listen(EntityMessageType::Entity_Wound);
    target->data()->SetProperty(DefenseP, 200);
    // Defence of 200 outweighs the attack of 100, yet 5 points, a twentieth of the attack, get
    // through. This floor has no spread, so exact comparison works.
    EXPECT_EQ(Hit({kAttack}), -5);
    EXPECT_EQ(target->hp(), 995);
    EXPECT_EQ(caster->GetCachedData(CachedDataType::AttackDamage), -5);
    EXPECT_EQ(target->GetCachedData(CachedDataType::HitDamage), -5);
    RunFrames();
    ASSERT_EQ(wounds.size(), 1u);
    EXPECT_EQ(wounds[0].Param().text(), R"({"unique_id":"3","damage":"-5"})");
}

TEST_F(DamageArithmeticTest, AMissVoidsTheWholeHit) {
    target->SetHp(100);
    // Dodge equal to the hit chance leaves no chance to hit. The target is wounded, so the heal
    // row could have counted, but both rows end in one Miss.
    target->data()->SetProperty(DodgeProp, caster->hit_prop());
    EXPECT_EQ(Resolve({kAttack, kHeal}), 0);
    EXPECT_THAT(Numbers(), ElementsAre(Pair(BattleFontType::Miss, 0)));
}

TEST_F(DamageArithmeticTest, ChancesAreRolled) {
    caster->data()->SetProperty(HitProp, 0.75f);
    caster->data()->SetProperty(CritProp, 0.6f);
    target->data()->SetProperty(UnCritProp, 0.2f);
    int misses = 0, criticals = 0, criticalHeals = 0;
    for (int i = 0; i < 1000; ++i) {
        const float amount = Resolve({kMagic});
        misses += amount == 0;
        // A plain magic hit is at most 105 and a critical one at least 285, so 280 separates them.
        // For heals, 525 and 1425 lie on either side of 1400.
        criticals += amount < -280;
        criticalHeals += Resolve({kHeal}) > 1400;
    }
    // Expected per 1000 rolls: 0.25 miss, and 0.75 * (0.6 - 0.2) = 0.3 hit critically. The margin
    // of 50 is over three standard deviations, so a chance failure is rare.
    EXPECT_NEAR(misses, 250, 50);
    EXPECT_NEAR(criticals, 300, 50);
    EXPECT_NEAR(criticalHeals, 300, 50);
}

TEST_F(DamageArithmeticTest, NumbersShowTheUncappedAmountUnlessNothingChanges) {
    Resolve({kHeal});
    EXPECT_THAT(Numbers(), IsEmpty());
    // Only 10 points are missing now, yet the number shown below is the full 500. At full life the
    // same heal showed nothing.
    target->SetHp(990);
    Resolve({kHeal});
    caster->data()->SetProperty(CritProp, 1);
    target->SetHp(1);
    Resolve({kMagic});
    EXPECT_THAT(Numbers(),
                ElementsAre(Pair(BattleFontType::ZhiLiao, IsAbout(500)), Pair(BattleFontType::BaoJi, IsAbout(-300))));
}

TEST_F(DamageArithmeticTest, BlockDropsEveryKindAndBuildingsIgnoreMagic) {
    const auto& blocks = Listen(EntityMessageType::Entity_GeDang);
    target->GeDang().Add();
    EXPECT_EQ(Resolve({kPhysical, kMagic}), 0);
    target->FangYu().Add();
    EXPECT_EQ(Resolve({kHeal}), 0);
    EXPECT_THAT(Numbers(), IsEmpty());
    // Numbers has just run the frames that deliver these posts. Two hits give two posts, although
    // the first hit had two rows.
    EXPECT_EQ(blocks.size(), 2u);

    target->ClearAllCharaState();
    target->SetTag("Building");
    // Physical alone is 100 * 2 = 200; the magic row would have made it 300.
    EXPECT_THAT(Resolve({kPhysical, kMagic}), IsAbout(-200));
}

TEST_F(DamageArithmeticTest, TheShieldAbsorbsUntilItBreaks) {
    target->data()->SetProperty(DefenseP, 200);
    target->ShengMingHuDun().Add();
    // Armour fixes each hit at 5. The first leaves 7 - 5 = 2 in the shield, and the second breaks
    // it, so 5 - 2 = 3 get through.
    target->SetCachedData(CachedDataType::ShengMingHuDun, 7);
    EXPECT_EQ(Resolve({kAttack}), 0);
    EXPECT_EQ(Resolve({kAttack}), -3);
    EXPECT_EQ(target->GetCachedData(CachedDataType::ShengMingHuDun), 0);
    target->SetCachedData(CachedDataType::ShengMingHuDun, 5);
    EXPECT_EQ(Resolve({kAttack}), 0) << "a hit of the whole amount is still absorbed";
    EXPECT_EQ(target->GetCachedData(CachedDataType::ShengMingHuDun), 0);
    // A full absorption shows the hit as -5, but the breaking hit shows the 2 points absorbed as a
    // positive number, followed by the rest as damage.
    EXPECT_THAT(Numbers(), ElementsAre(Pair(BattleFontType::XiShou, -5), Pair(BattleFontType::XiShou, 2),
                                       Pair(BattleFontType::AttackLM, -3), Pair(BattleFontType::XiShou, -5)));
}

TEST_F(DamageArithmeticTest, AnInvincibleUnitOnlyTakesHeals) {
    target->SetHp(100);
    target->WuDi().Add();
    Hit({kAttack});
    target->dataChange()->doWoundAction(-30, caster);
    EXPECT_EQ(target->hp(), 100);
    EXPECT_THAT(Numbers(), IsEmpty());
    // The same call with a positive amount gets past the invincibility that stopped -30.
    target->dataChange()->doWoundAction(30, caster);
    EXPECT_EQ(target->hp(), 130);
}

TEST_F(DamageArithmeticTest, AddEffectsModifyOneHitWhenTheirConditionsHold) {
    AddRow("SysSkillAddeffectVo", "flat", "level = 0, type = '11|100'");
    AddRow("SysSkillAddeffectVo", "advanced", "level = 2, type = '11|1|1'");
    AddRow("SysSkillAddeffectVo", "onStunned", "state2 = '500,1', type = '8|1'");
    AddRow("SysSkillAddeffectVo", "noSuchTerm", "type = '99|1'");
    AddSkill("smash", "skill_addeffect = 'flat,advanced,onStunned,noSuchTerm,missing'");
    // Only the flat effect applies, 100 + 100. The unknown term and the id without a row are
    // passed over and do not spoil the others.
    EXPECT_THAT(Resolve({kMagic}, "smash"), IsAbout(-200));
    caster->jinjie = 2;
    EXPECT_THAT(Resolve({kMagic}, "smash"), IsAbout(-300));
    target->YunXuan().Add();
    // Both additions now hold and the stun effect doubles their sum: (100 + 100 + 100) * 2 = 600.
    EXPECT_THAT(Resolve({kMagic}, "smash"), IsAbout(-600));
    // Without the skill id the same units are back at 100, so nothing of the effects sticks to
    // them.
    EXPECT_THAT(Resolve({kMagic}), IsAbout(-100));
}

}  // namespace
}  // namespace vuror
