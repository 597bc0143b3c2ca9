/*
 * Runs two kinds of action: one clears buffs and then high effects from the targets, the other
 * divides the row's performs between caster and targets.
 */
#include "effect/high/InstantActions.h"

#include "core/util/StringUtils.h"
#include "effect/buff/BuffManager.h"
#include "effect/high/HighEffManager.h"
#include "unit/Entity.h"

namespace vuror {

void CleanseAction::doStartHighEffect_Special() {
    if (!targetList || !HasParams(1)) return;
    const int count = ToInt(Param(0));
    for (UnitHandle target : *targetList) {
        if (!target) continue;
        const int removed = target->buffManager() ? target->buffManager()->ClearBuff(mode_, count) : 0;
        // With a count of 5 and 3 buffs removed, up to 2 high effects follow. With all 5 removed
        // this must be skipped, because `ClearHighEffect` takes 0 to mean all.
        if ((count == 0 || removed < count) && target->highEffManager()) {
            target->highEffManager()->ClearHighEffect(mode_, count - removed);
        }
    }
}

void FengBaoZhiYanAction::doStartHighEffect_Perform() {
    constexpr size_t kCasterPerforms = 2;
    const std::span<const std::string> ids = Each(performIds);
    // The caster plays the first two ids, or fewer in a shorter list; the third goes to the
    // targets.
    for (const std::string& id : ids.first(std::min(ids.size(), kCasterPerforms))) {
        PlayPerform(id, action_unit, targetList);
    }
    if (ids.size() <= kCasterPerforms || !StringUtils::CheckValid(ids[kCasterPerforms])) return;
    for (UnitHandle target : Each(targetList)) {
        if (target) PlayEffects(ids[kCasterPerforms], target);
    }
}

}  // namespace vuror
