/*
 * Runs a subclass's Dash as a routine and hands the caster back afterwards. Run does so when the
 * dash has finished or was skipped, OnStop when it is cut short, and both go through
 * ReleaseCaster. While isDashing_ is set the ends of children are held back, so Run has to check
 * afterwards whether they are all done.
 */
#include "skill/logic/DashAction.h"

#include "unit/Entity.h"

namespace vuror {

void DashAction::doAction() {
    isDashing_ = true;
    StartRoutine(Run());
}

Routine DashAction::Run() {
    if (action_unit && action_unit->isLive()) co_await Dash();
    ReleaseCaster();
    isDashing_ = false;
    if (!children().empty() && isActionsDestroyed()) Destroy();
}

void DashAction::OnStop() {
    BaseSkillAction::OnStop();
    isDashing_ = false;
    ReleaseCaster();
}

void DashAction::OnSubActionEnd(BaseAction& child) {
    if (!isDashing_) BaseSkillAction::OnSubActionEnd(child);
}

void DashAction::TakeCaster() {
    holdsCaster_ = true;
    action_unit->ChangeLayer(kChargeLayer);
    action_unit->EnableAction(false);
}

void DashAction::ReleaseCaster() {
    // The flag is cleared first, even for a caster that is gone, so a second call does nothing.
    if (!std::exchange(holdsCaster_, false) || !action_unit) return;
    OnCasterReleased();
    action_unit->RevertLayer();
    // Death and the battle's stop switch the flags off for reasons of their own.
    if (action_unit->isLive() && !action_unit->isHalted()) action_unit->EnableAction(true);
}

std::string DashAction::EntryOf(const IdList& performIds, size_t index) {
    // With two ids, index 1 gives the second and index 2 an empty string.
    return index < Each(performIds).size() ? (*performIds)[index] : std::string();
}

}  // namespace vuror
