/*
 * Runs the plain skill logic next to a routine that watches the first target. Every 0.02 seconds
 * the routine compares the distance with breakDistance, and once the target is too far away or no
 * longer live it stops the caster's cast. The watch itself is stopped as soon as an end report
 * finds no perform still running.
 */
#include "skill/logic/FaLisheQuAction.h"

#include <algorithm>

#include "data/SkillData.h"
#include "skill/action/ActionManager.h"
#include "skill/action/PerformAction.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr float kWatchInterval = 0.02f;
constexpr float kRangeSlack = 0.5f;
constexpr float kTetherRanges = 3;

// Children of other kinds, and performs that are destroyed but still listed, do not count.
bool IsRunningPerform(const ActionRef& action) {
    return !action->IsDestroyed() && dynamic_cast<const PerformAction*>(action.get());
}

}  // namespace

void FaLisheQuAction::doAction() {
    SimpleSkillAction::doAction();
    watch_ = StartRoutine(Watch(FirstTarget(targetEntity)));
}

void FaLisheQuAction::OnSkillEnd(BaseSkillAction& reporter) {
    // The action outlives its performs, and a watch left running would break the caster's next cast.
    if (std::ranges::none_of(children(), IsRunningPerform)) watch_.Stop();
    SimpleSkillAction::OnSkillEnd(reporter);
}

Routine FaLisheQuAction::Watch(UnitHandle target) {
    while (IsInReach(target)) co_await Seconds{kWatchInterval};
    ActionManager::StopSkill(skillKey, action_unit);
    // A caster that is gone also ends the loop above, hence the check before its animation is
    // touched.
    if (IsLiveUnit(action_unit)) action_unit->FacadeAnimController().ForceIdle();
}

bool FaLisheQuAction::IsInReach(UnitHandle target) const {
    return action_unit && IsLiveUnit(target) &&
           glm::distance(action_unit->position(), target->position()) <= breakDistance();
}

float FaLisheQuAction::breakDistance() const {
    // A skill range of 6 holds up to 6.5.
    return skillData->distance() + kRangeSlack;
}

float JinDianLianJieAction::breakDistance() const {
    // A skill range of 6 holds up to 18.
    return skillData->distance() * kTetherRanges;
}

}  // namespace vuror
