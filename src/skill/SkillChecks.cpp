// Whether a skill may be cast now, and at whom.
#include <algorithm>
#include <cmath>

#include "ai/FindTargetHelper.h"
#include "core/message/MessageIds.h"
#include "data/DamageData.h"
#include "scripting/LuaHelper.h"
#include "skill/Skill.h"
#include "unit/Entity.h"
#include "unit/TagManager.h"
#include "unit/TeamManager.h"

namespace vuror {

// The row's cooldown times the unit's factor: 10 at 0.8 gives 8. Without a unit it is 0.
float Skill::CD() const {
    return self ? row().cd() * self->cdReduce() : 0;
}

bool Skill::IsCDTimeOver() const {
    return !self || self->GetCDTime(skillMainId()) <= 0;
}

bool Skill::IsPublicCDTimeOver() const {
    return !self || self->GetPublicCDTime(skillMainId()) <= 0;
}

// Stops at the first check that fails, so the scripts are asked on every call and the costs only
// when all else has passed.
bool Skill::CheckCondition() const {
    return CheckLimit() && CheckState() && CheckCD() && CheckCostValue();
}

bool Skill::CheckLimit() const {
    return LuaHelper::CheckSkillLimit(row().skill_limit(), jinjieLevel());
}

// Basic attacks heed only `ZhiMang` and initiative skills only `ChengMo`; a passive skill that is
// no attack needs just a living handle to its unit.
bool Skill::CheckState() const {
    if (!self) return false;
    if (IsAttack()) return !self->ZhiMang().IsInState();
    return !IsInitiativeSkill() || !self->ChengMo().IsInState();
}

bool Skill::CheckCD() const {
    return !IsInitiativeSkill() || IsCDTimeOver();
}

// Prices are negative, hence `std::abs`. The comparison is strict, so 30 mana still pay a price of
// 30. Costs in other attributes never refuse a cast here.
bool Skill::CheckCostValue() const {
    if (!self) return false;
    return std::ranges::none_of(Each(row().cost_ids), [this](const std::string& id) {
        const AttrType paidIn = DamageDataMgr::Instance().GetVo(id)->property_key();
        if (paidIn == AttrType::Hp) return self->hp() < std::abs(GetCostValue(SkillCostType::Hp));
        return paidIn == AttrType::Mp && self->mp() < std::abs(GetCostValue(SkillCostType::Mp));
    });
}

float Skill::GetCostValue(SkillCostType kind) const {
    for (const std::string& id : Each(row().cost_ids)) {
        const auto cost = DamageDataMgr::Instance().GetVo(id);
        // The two enums are matched by number, so `SkillCostType` must keep the values that
        // `AttrType` has for the same attributes.
        if (static_cast<int>(cost->property_key()) != static_cast<int>(kind)) continue;
        if (!cost->percent) return cost->property_value();
        // A percentage is a share of the maximum, negated to agree with the flat prices: `param`
        // 0.1 of 500 hp gives -50.
        if (self && kind == SkillCostType::Hp) return -cost->param * self->hp_max();
        if (self && kind == SkillCostType::Mp) return -cost->param * self->mp_max();
    }
    return 0;
}

bool Skill::CheckTargets() {
    // The search reads the aim as it was given. The next line overwrites that aim, and clears it
    // for triggers other than `Instant` and `Drag`.
    attackTargets = GetSkillTargets();
    attackPosition = GetSkillPosition();
    if (!needTarget() || (attackTargets && !attackTargets->empty())) return true;
    if (self && self->isPlayer()) Post(EntityMessageType::Entity_Skill_NoTarget);
    return false;
}

std::optional<Vec3> Skill::GetSkillPosition() const {
    if (!self) return {};
    const Transform& caster = self->transform();
    switch (row().skill_trigger()) {
        case SkillTrigger::Instant: return caster.position();
        case SkillTrigger::Drag:
            // With no point given, the cast goes half the row's distance ahead of the caster: 3
            // for a distance of 6.
            return attackPosition.value_or(caster.position() + caster.forward() * row().distance() / 2.0f);
        default: return {};
    }
}

TargetList Skill::GetSkillTargets() const {
    if (!self) return {};
    if (skillType() == SkillType::Attck) return GetAttackTargets();
    if (skillType() != SkillType::Skill) return {};

    if (const std::optional<Vec3> centre = GetSkillPosition()) {
        std::vector<UnitHandle> found = FindTargetsAround(*centre);
        if (!found.empty()) return found;
    }
    // With no cast point, or nobody around it, the aimed unit is taken alone if its tag and side
    // fit.
    return IsSkillTarget(attackTarget) ? OnlyTarget(attackTarget) : std::vector<UnitHandle>();
}

TargetList Skill::GetAttackTargets() const {
    if (!attackTarget) return std::vector<UnitHandle>();
    if (IsSingleAttack()) return OnlyTarget(attackTarget);

    std::vector<UnitHandle> found = FindTargetsAround(attackTarget->position());
    const auto aimedAt = std::ranges::find(found, attackTarget);
    // Brings the aimed unit to the front and keeps the order of the others: A, B, T, C becomes T,
    // A, B, C.
    if (aimedAt != found.end()) std::rotate(found.begin(), aimedAt, std::next(aimedAt));
    return found;
}

std::vector<UnitHandle> Skill::FindTargetsAround(Vec3 centre) const {
    const SkillData& skill = row();
    return FindTargetHelper::findTargets(self, centre, skill.target_type(), skill.target_tag(), skill.selectRangeType,
                                         skill.selectRange1, skill.selectRange2, skill.max_num());
}

bool Skill::IsSkillTarget(UnitHandle target) const {
    return self && target && TagManager::CheckTag(target, row().target_tag()) &&
           TeamManager::CheckTeam(self->object(), target->object(), row().target_type());
}

}  // namespace vuror
