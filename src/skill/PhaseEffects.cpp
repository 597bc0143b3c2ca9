/*
 * Picks the ids of the high effects or buffs for one phase of a cast and hands them to the units
 * that receive them. A caller gets the ids first, then the units from Receivers, and passes both
 * to the matching Give function.
 */
#include "skill/PhaseEffects.h"

#include "core/CoreLinks.h"
#include "data/SkillData.h"
#include "effect/high/HighEffManager.h"
#include "skill/action/ActionManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace phase_effects {
namespace {

// `testedPhase` is the one phase in which the caller accepts a test list: with Start given there,
// a question about Hit returns the row's own list. Without a replacement the row's list stands as
// well.
IdList TestListOr(const IdList& rowList, const CoreLinks::TestIds& testList, const SkillData& row, SkillPhrase phase,
                  UnitHandle caster, SkillPhrase testedPhase) {
    if (phase != testedPhase || (phase != SkillPhrase::Start && phase != SkillPhrase::Hit)) return rowList;
    if (!CoreLinks::Instance().isTestMode() || !caster || !caster->isPlayer() || !row.IsInitiativeSkill())
        return rowList;
    // The argument picks the list: true for the hit, false for the start.
    const IdList replacement = testList(phase == SkillPhrase::Hit);
    return replacement ? replacement : rowList;
}

}  // namespace

IdList HighEffectIds(const SkillData& row, SkillPhrase phase, UnitHandle caster, SkillPhrase testedPhase) {
    return TestListOr(row.GetHighEffects(phase), CoreLinks::Instance().getTestHighEffects, row, phase, caster,
                      testedPhase);
}

IdList BuffIds(const SkillData& row, SkillPhrase phase, UnitHandle caster, SkillPhrase testedPhase) {
    return TestListOr(row.GetBuffs(phase), CoreLinks::Instance().getTestBuffs, row, phase, caster, testedPhase);
}

TargetList Receivers(SkillPhrase phase, UnitHandle caster, const TargetList& targets) {
    return phase == SkillPhrase::Hit ? targets : OnlyTarget(caster);
}

void GiveHighEffects(std::span<const std::string> ids, int level, const TargetList& receivers, UnitHandle caster,
                     std::optional<Vec3> point) {
    for (const std::string& id : ids) {
        for (const UnitHandle receiver : Each(receivers)) {
            // Tested again for each id, so a receiver that dies from one effect gets none of the
            // later ones.
            if (!IsLiveUnit(receiver) || !receiver->highEffManager()) continue;
            receiver->highEffManager()->AddHighEffect(id, level, caster, point);
        }
    }
}

void GiveBuffs(std::span<const std::string> ids, int level, const TargetList& receivers, UnitHandle caster) {
    for (const std::string& id : ids) {
        for (const UnitHandle receiver : Each(receivers)) ActionManager::AddBuff(id, level, receiver, caster);
    }
}

}  // namespace phase_effects
}  // namespace vuror
