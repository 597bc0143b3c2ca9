/*
 * Works out what a skill hit does to the unit that owns this component. A hit first clears the
 * last one's data, then gathers the skill's modifiers, rolls each damage row and sums the results
 * by damage kind. The guards and the shield then cut those sums to one signed amount, which is
 * shown, cached and passed to the action manager. The modifiers and sums are members shared by
 * these steps, so the order matters and they describe one hit at a time. Ready amounts and buff
 * changes take shorter paths that skip the rolls.
 */
#include "unit/DataChangeManager.h"

#include "core/log/ClientLogger.h"
#include "core/message/MessageFacades.h"
#include "core/util/StringUtils.h"
#include "data/DamageData.h"
#include "data/Model_configData.h"
#include "data/RowReader.h"
#include "platform/base/Json.h"
#include "platform/base/Random.h"
#include "skill/action/ActionManager.h"
#include "unit/Entity.h"
#include "unit/TagManager.h"

namespace vuror {
namespace {

// Every multiplier is spread at random by up to 5% either way.
constexpr float kLowestSpread = 0.95f;
constexpr float kHighestSpread = 1.05f;
/// Defence never takes a hit below this share of the caster's attack.
constexpr float kLeastShareOfAttack = 0.05f;
constexpr float kHealCriticalUnit = 10000;

/// A certain or impossible outcome draws no number.
bool Passes(float chance) {
    if (chance >= 1) return true;
    return chance > 0 && Random::Game().Range(0.0f, 1.0f) <= chance;
}

// The fallback also serves when the factor's text does not parse as a number.
float FactorOr(std::string_view id, float fallback) {
    return ParseFloat(Model_configData::GetFactor(id).value_or("")).value_or(fallback);
}

// Keeps the cell's order, because `CheckStates` reads the first entry to see whether there is a
// condition at all.
std::vector<int> StatesIn(const RowReader& row, std::string_view cell) {
    const CellParts parts = row.Parts(cell, row.Get<std::string>(cell), ',');
    std::vector<int> states;
    for (size_t i = 0; i < parts.size(); ++i) states.push_back(parts.Int(i));
    return states;
}

void ShowNumber(const Entity& unit, BattleFontType kind, const Value& amount) {
    // JSON has no way to write these.
    if (!std::isfinite(amount.number())) return;
    EntityMessageManager::SendMsg(EntityMessageType::Entity_JumpFont, unit.unique_id,
                                  WriteJson(ValueMap{{"battleFontType", kind}, {"damage", amount}}));
}

}  // namespace

void DataChangeManager::OnInit() {
    // Without the first factor a critical multiplies by 1 and changes nothing. Without the second,
    // heals cannot be critical.
    crit_mag = FactorOr("1", 1);
    crit_prop = FactorOr("2", 0);
}

void DataChangeManager::ClearData() {
    damage_values.clear();
    ClearTempData();
}

// ---- Entry points

float DataChangeManager::doSkillWoundAction(UnitHandle caster, const std::string& skillId, const IdList& damage_ids,
                                            int skill_level) {
    if (!damage_ids) return 0;
    // Copied before the wound so that nothing after it reads a member of this component. The same
    // pattern recurs in the other entry points.
    const UnitHandle target = self;
    const float amount = ResolveSkillHit(caster, skillId, *damage_ids, skill_level).amount;
    // A miss or a blocked hit still arrives here, as a wound of 0.
    ActionManager::Wound(target, caster, amount, damage_ids, skillId);
    ActionManager::DataUpdate(target);
    return amount;
}

// Skips rolls, modifiers and the shield. Only WuDi can stop the amount, and then no wound is sent
// at all.
void DataChangeManager::doWoundAction(float final_damage, UnitHandle caster) {
    if (doExcuteWudi(final_damage)) return;
    const UnitHandle target = self;
    ShowOutcome({.amount = final_damage});
    ActionManager::Wound(target, caster, final_damage, std::nullopt, "");
    ActionManager::DataUpdate(target);
}

void DataChangeManager::doBuffWoundAction(const IdList& damage_ids, int /*skill_level*/, UnitHandle caster,
                                          bool isReverse) {
    if (!damage_ids) return;
    const UnitHandle target = self;
    // Neither rolls nor guards apply here, and the modifiers of the last hit are left alone.
    ActionManager::BuffChange(target, caster, damage_ids, isReverse);
    ActionManager::DataUpdate(target);
}

void DataChangeManager::doBuffWoundAction(const std::string& damage_id, int /*skill_level*/, UnitHandle caster,
                                          bool isReverse) {
    if (!StringUtils::CheckValid(damage_id)) return;
    const UnitHandle target = self;
    ActionManager::BuffChange(target, caster, damage_id, isReverse);
    ActionManager::DataUpdate(target);
}

DataChangeManager::Outcome DataChangeManager::ResolveSkillHit(UnitHandle caster, const std::string& skillId,
                                                              std::span<const std::string> damage_ids,
                                                              int skill_level) {
    // Modifiers add up, so those of an earlier hit would leak into this one without the clearing.
    // They must be gathered before the damage is calculated, since the formulas read them.
    ClearData();
    doCalculteTempData(caster, skillId);
    Outcome outcome = CalculateSkillDamage(caster, damage_ids, skill_level);
    if (!outcome.miss) outcome.amount = CalculateSkillDamageCut();
    // WuDi is tested against the net amount, so a hit that comes out as a heal still passes. A
    // blocked hit returns an empty outcome, with nothing shown or cached.
    if (doExcuteWudi(outcome.amount)) return {};

    ShowOutcome(outcome);
    // A miss is shown but leaves the cached amounts of the previous hit in place.
    if (outcome.miss) return outcome;
    if (caster) caster->SetCachedData(CachedDataType::AttackDamage, outcome.amount);
    self->SetCachedData(CachedDataType::HitDamage, outcome.amount);
    return outcome;
}

// ---- The terms and their modifiers

float DataChangeManager::GetProperty(UnitHandle caster, TempAttrType key) const {
    // The multiplier applies to the base only, and the flat part comes after it. A base of 100
    // with Mul 0.2 and Add 5 gives 100 * 1.2 + 5 = 125.
    const auto modified = [&](float base) {
        return base * (1 + GetTempData(PoolType::Mul, key)) + GetTempData(PoolType::Add, key);
    };
    const auto of = [&](UnitHandle unit, AttrType id) { return unit ? modified(unit->GetProperty(id)) : 0; };
    switch (key) {
        case TempAttrType::CritProp: return of(caster, AttrType::CritProp);
        case TempAttrType::HitProp: return of(caster, AttrType::HitProp);
        case TempAttrType::DamageB: return of(caster, AttrType::DamageB);
        case TempAttrType::AttackSpeed: return caster ? modified(caster->init_attack_speed) : 0;
        case TempAttrType::Attack: return caster ? modified(static_cast<float>(caster->attack())) : 0;
        case TempAttrType::UnCritProp: return of(self, AttrType::UnCritProp);
        case TempAttrType::DodgeProp: return of(self, AttrType::DodgeProp);
        case TempAttrType::DefenseP: return of(self, AttrType::DefenseP);
        case TempAttrType::DefenseM: return of(self, AttrType::DefenseM);
        case TempAttrType::DamageR: return of(self, AttrType::DamageR);
        case TempAttrType::CritMag: return modified(crit_mag);
    }
    return 0;
}

void DataChangeManager::AddTempData(PoolType pool, TempAttrType key, float value) {
    // The term may come straight from a table cell, so a number outside the array is ignored. A
    // negative one turns into a huge index and is refused too.
    const auto index = static_cast<size_t>(key);
    if (index >= modifiers_.size()) return;
    (pool == PoolType::Mul ? modifiers_[index].mul : modifiers_[index].add) += value;
}

float DataChangeManager::GetTempData(PoolType pool, TempAttrType key) const {
    const auto index = static_cast<size_t>(key);
    if (index >= modifiers_.size()) return 0;
    return pool == PoolType::Mul ? modifiers_[index].mul : modifiers_[index].add;
}

bool DataChangeManager::CheckStates(UnitHandle unit, std::span<const int> states) {
    // Only the first entry decides whether there is a condition: a list that starts with 0 passes
    // whatever follows. With a real condition, a missing unit fails.
    if (states.empty() || states.front() <= 0) return true;
    return unit && std::any_of(states.begin(), states.end(),
                               [unit](int state) { return state > 0 && unit->IsInState(StateType{state}); });
}

void DataChangeManager::doCalculteTempData(UnitHandle caster, const std::string& skillId) {
    // With no caster or no skill id the hit goes on unmodified. `CacluteTempData` relies on this
    // check, as it uses the caster untested.
    if (!caster || skillId.empty()) return;
    const IdList addEffects = RowReader::Find("SysSkillMainVo", skillId).Get<IdList>("skill_addeffect");
    for (const std::string& id : Each(addEffects)) CacluteTempData(caster, id);
}

void DataChangeManager::CacluteTempData(UnitHandle caster, const std::string& addEffectId) {
    const RowReader row = RowReader::Find("SysSkillAddeffectVo", addEffectId);
    if (!row) return;
    // A refusal is logged and drops this one effect. The skill's other effects are still tried.
    const auto refuse = [&](std::string_view reason) {
        ClientLogger::Warn("{} 不可以附加 {} 效果，{}", caster->name(), addEffectId, reason);
    };
    const int level = row.Get<int>("level");
    // Level 0 means no requirement.
    if (level != 0 && caster->jinjie < level) return refuse(fmt::format("需要进阶等级 {}", level));
    if (!CheckStates(caster, StatesIn(row, "state1"))) return refuse("不满足施法者状态");
    if (!CheckStates(self, StatesIn(row, "state2"))) return refuse("不满足目标状态");

    // "term|value", and "|1" when the value is a fraction.
    const CellParts type = row.Parts("type", row.Get<std::string>("type"));
    if (type.size() < 2) return;
    AddTempData(type.Int(2) == 1 ? PoolType::Mul : PoolType::Add, type.Kind<TempAttrType>(0), type.Float(1));
}

// ---- Rolls and formulas

DataChangeManager::Roll DataChangeManager::GetTableValue(UnitHandle caster) const {
    // Dodge is taken straight off the hit chance: 0.9 against 0.2 lands 70% of the time. A missing
    // caster supplies 0, so its hit misses unless the target's dodge is negative.
    const float hitChance = GetProperty(caster, TempAttrType::HitProp) - GetProperty(caster, TempAttrType::DodgeProp);
    if (!Passes(hitChance)) return {.miss = true};
    // Reached only by a hit that landed, so a miss is never critical.
    return GetCritProp(GetProperty(caster, TempAttrType::CritProp) - GetProperty(caster, TempAttrType::UnCritProp));
}

DataChangeManager::Roll DataChangeManager::GetTreamentCritValue(UnitHandle caster) const {
    // Heals cannot miss. A factor of 5000 halves the caster's chance: 5000 / 10000 * 0.4 = 0.2.
    return GetCritProp(caster ? crit_prop / kHealCriticalUnit * caster->crit_prop() : 0);
}

DataChangeManager::Roll DataChangeManager::GetCritProp(float chance) const {
    if (!Passes(chance)) return {};
    return {.crit = true, .critMag = crit_mag};
}

float DataChangeManager::DrawMultiplier(UnitHandle caster, const Roll& roll) const {
    // Bonus and reduction are summed before they multiply. A bonus of 0.3 against a reduction of
    // 0.1 gives 1.2, a critical of 1.5 makes it 1.8, and the spread leaves 1.71 to 1.89.
    const float bonus = 1 + GetProperty(caster, TempAttrType::DamageB) - GetProperty(caster, TempAttrType::DamageR);
    return bonus * roll.critMag * Random::Game().Range(kLowestSpread, kHighestSpread);
}

float DataChangeManager::GetAttackDamage(UnitHandle caster, const DamageData& row, float penetration) const {
    const float speed = GetProperty(caster, TempAttrType::AttackSpeed);
    // Growth counts once here, whatever the skill's level.
    const float factor = row.damage_factor() + row.damage_grow_factor();
    // Faster attackers deal less with each blow. With a value of 10, a factor of 1, no growth, a
    // penetration of 80 and a speed of 2, the result is 10 + 80 / 2 = 50. A speed of 0 counts as 1
    // to avoid the division by zero.
    return row.damage_value() + row.damage_grow_value() + factor * (penetration / (speed == 0 ? 1 : speed));
}

float DataChangeManager::GetSkillDamage(const DamageData& row, int level, float power) {
    const auto growth = static_cast<float>(level);
    // Growth is taken once per level. At level 3, with a value of 50 growing by 10, a factor of 1
    // growing by 0.1 and a power of 100, the result is 50 + 30 + 130 = 210.
    const float factor = row.damage_factor() + growth * row.damage_grow_factor();
    return row.damage_value() + growth * row.damage_grow_value() + power * factor;
}

float DataChangeManager::GetDamage(UnitHandle caster, const DamageData& row, int level, const Roll& roll) const {
    // Drawn before the kind is known, so a row without a formula uses up a random number as well.
    const float multiplier = DrawMultiplier(caster, roll);
    // The other kinds, true damage among them, have no formula and come to the minimum of 1.
    float damage = 0;
    if (row.IsPhysicDamage() || row.IsMagicDamage()) {
        const float attack = GetProperty(caster, TempAttrType::Attack);
        const TempAttrType defense = row.IsPhysicDamage() ? TempAttrType::DefenseP : TempAttrType::DefenseM;
        const float penetration = attack - GetProperty(caster, defense);
        const float base =
            row.IsAttackDamage() ? GetAttackDamage(caster, row, penetration) : GetSkillDamage(row, level, penetration);
        // Defence above attack makes the penetration negative. With an attack of 200 against a
        // defence of 300, a bare factor of 1 gives about -100, and the floor turns that into 10.
        damage = std::max(multiplier * base, kLeastShareOfAttack * attack);
    }
    // These factors come after the floor and multiply each other: 0.2 for the jobs and 0.1 for the
    // caster make 100 into 132. A negative caster share counts as 0.
    if (caster) {
        damage *= 1 + DamageDataMgr::Instance().GetJobRest(caster->job, self->job);
        damage *= 1 + std::max(caster->GetProperty(AttrType::DamageRadio), 0.0f);
    }
    // A row that lands costs at least 1, however small its result.
    return Clamp(damage, 1.0f, std::numeric_limits<float>::max());
}

float DataChangeManager::GetSkillTreatment(UnitHandle caster, const DamageData& row, int level,
                                           const Roll& roll) const {
    // Heals use the attack in place of the penetration, so defence plays no part, but the target's
    // damage reduction still lowers them.
    return DrawMultiplier(caster, roll) * GetSkillDamage(row, level, GetProperty(caster, TempAttrType::Attack));
}

// Rows of one kind merge into the entry that the first of them made, which keeps its place in the
// order.
void DataChangeManager::AddDamageHP(DamageKind kind, float value) {
    if (value == 0) return;
    for (auto& [filed, sum] : damage_values) {
        if (filed != kind) continue;
        sum += value;
        return;
    }
    damage_values.emplace_back(kind, value);
}

DataChangeManager::Outcome DataChangeManager::CalculateSkillDamage(UnitHandle caster,
                                                                   std::span<const std::string> damage_ids, int level) {
    Outcome outcome;
    // Each row rolls for itself. Heals go in as positive sums and damage as negative ones, and a
    // row that misses adds nothing.
    for (const std::string& id : damage_ids) {
        const auto row = DamageDataMgr::Instance().GetVo(id);
        if (row->IsTreatment()) {
            const Roll roll = GetTreamentCritValue(caster);
            outcome.crit = roll.crit;
            AddDamageHP(row->damage_type, GetSkillTreatment(caster, *row, level, roll));
        } else if (row->IsAttackDamage() || row->IsSkillDamage()) {
            // The last row's roll decides whether the whole hit misses.
            const Roll roll = GetTableValue(caster);
            outcome.crit = roll.crit;
            outcome.miss = roll.miss;
            if (!roll.miss) AddDamageHP(row->damage_type, -GetDamage(caster, *row, level, roll));
        }
    }
    return outcome;
}

// ---- Guards and the number

float DataChangeManager::CalculateSkillDamageCut() {
    float total = 0;
    // The shield is spent in this order. With a shield of 50, physical -40 followed by magic -30
    // leaves 10 after the first, so 20 of the second gets through and the total is -20.
    for (const auto& [kind, value] : damage_values) {
        if (doExcuteSpecialState()) continue;
        if (kind == DamageKind::Magic && doExcuteMoFaMianYi()) continue;
        total += kind == DamageKind::Physical || kind == DamageKind::Magic ? doExcuteHuDun(value) : value;
    }
    return total;
}

bool DataChangeManager::doExcuteSpecialState() const {
    // FangYu comes first and blocks silently. GeDang sends its message each time it is asked,
    // which is once for every entry of the hit.
    if (self->FangYu().IsInState()) return true;
    if (!self->GeDang().IsInState()) return false;
    EntityMessageManager::SendMsg(EntityMessageType::Entity_GeDang, self->unique_id);
    return true;
}

bool DataChangeManager::doExcuteMoFaMianYi() const {
    return !TagManager::IsCharacterTarget(gameObject());
}

float DataChangeManager::doExcuteHuDun(float value) {
    // Heals and zero pass through without touching the shield.
    if (!(value < 0) || !self->ShengMingHuDun().IsInState()) return value;
    const float shield = self->GetCachedData(CachedDataType::ShengMingHuDun);
    // A shield of 30 against -50 leaves -20: the shield falls to 0 and -20 gets through. A shield
    // of 50 against -30 keeps 20, and nothing gets through.
    const float rest = shield + value;
    // The scripts get the blow, negative, while the shield holds, and what it absorbed, positive, when it breaks.
    ShowNumber(*self, BattleFontType::XiShou, rest >= 0 ? value : shield);
    self->SetCachedData(CachedDataType::ShengMingHuDun, std::max(rest, 0.0f));
    return std::min(rest, 0.0f);
}

bool DataChangeManager::doExcuteWudi(float value) const {
    return value < 0 && self->WuDi().IsInState();
}

float DataChangeManager::doDamageCalModifier(float value) const {
    const float hp = self->hp();
    // At 90 of 100 Hp a heal of 50 becomes 10. At 30 Hp a blow of -50 becomes -30.
    if (hp + value >= self->hp_max()) value = self->hp_max() - hp;
    return hp + value <= 0 ? -hp : value;
}

void DataChangeManager::ShowOutcome(const Outcome& outcome) const {
    // Handled first, because a miss has an amount of 0 and would otherwise show nothing.
    if (outcome.miss) return ShowNumber(*self, BattleFontType::Miss, 0);
    const float effect = doDamageCalModifier(outcome.amount);
    if (effect == 0) return;
    const BattleFontType hit = outcome.crit ? BattleFontType::BaoJi : BattleFontType::AttackLM;
    // The trimmed effect only picks the style and hides changes that do nothing, such as a heal at
    // full Hp. The number shown is the whole amount, so a heal of 50 with room for 10 shows 50.
    ShowNumber(*self, effect > 0 ? BattleFontType::ZhiLiao : hit, outcome.amount);
}

}  // namespace vuror
