/*
 * Cuts each hit down to its first three targets, passes it to the plain logic, and then calls
 * `HandleHit` once more.
 */
#include "skill/logic/SiWangLiHuanAction.h"

namespace vuror {
namespace {

constexpr size_t kMostTargets = 3;

}  // namespace

void SiWangLiHuanAction::OnSkillDamage(BaseSkillAction& reporter, const TargetList& targets) {
    if (!targets) return;
    TargetList struck = targets;
    if (struck->size() > kMostTargets) struck->resize(kMostTargets);
    SimpleSkillAction::OnSkillDamage(reporter, struck);
    HandleHit(reporter.skillKey, struck);
}

}  // namespace vuror
