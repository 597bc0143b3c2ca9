/*
 * Locks the caster into the storm, plays the first start perform, and gives the caster back when
 * an end is reported or the action is destroyed. Both ways lead through Close, which removes the
 * children and then calls RestoreCaster, so the restoring may run more than once for one storm.
 * holdsImmunity_ keeps the immunity from being taken off twice. AllowWalking runs beside the storm
 * and lifts only the ban on moving.
 */
#include "skill/logic/JianRengFengBaoAction.h"

#include "data/SkillData.h"
#include "skill/action/ActionManager.h"
#include "skill/action/PerformAction.h"
#include "skill/logic/DashAction.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr float kWindUp = 0.5f;

}  // namespace

void JianRengFengBaoAction::doAction() {
    startPos = action_unit->position();
    duration = skillData->castIn;
    if (isActive) EnterStorm();
    if (!Each(skillData->start_actions).empty()) {
        const auto storm = ActionManager::PlayPerform(skillKey, skillData->start_actions->front(), action_unit);
        mStartPerform = storm.get();
        AddPerform(storm, Reports::HitsAndEnd);
    }
    // Without a storm no end would ever give the caster back.
    if (children().empty()) return Destroy();
    actionTask.Stop();
    actionTask = StartRoutine(AllowWalking());
}

void JianRengFengBaoAction::EnterStorm() {
    Entity& caster = *action_unit;
    caster.SetCanMove(false);
    caster.SetCanAttack(false);
    caster.SetCanAIControl(false);
    caster.SetForceClickGroundState(true);
    caster.ChangeLayer(kChargeLayer);
    caster.MoFaMianYi().Add();
    holdsImmunity_ = true;
}

Routine JianRengFengBaoAction::AllowWalking() {
    co_await Seconds{kWindUp};
    // The caster may have gone during the wait.
    if (!action_unit) co_return;
    // The storm's animation plays on while the caster walks.
    action_unit->SetLockAnimState(true);
    action_unit->SetCanMove(true);
}

void JianRengFengBaoAction::OnSkillDamage(BaseSkillAction& reporter, const TargetList& targets) {
    HandleHit(reporter.skillKey, targets);
    BaseSkillAction::OnSkillDamage(reporter, targets);
}

void JianRengFengBaoAction::OnSkillEnd(BaseSkillAction& reporter) {
    // The end is handled while the children are still there; Close destroys them.
    HandleEnd(reporter);
    Close(/*withFollowUp=*/true);
}

void JianRengFengBaoAction::OnDestroy() {
    BaseSkillAction::OnDestroy();
    Close(/*withFollowUp=*/false);
    isActive = false;
    // This must come after Close, whose RestoreCaster resets the animation state and would undo a
    // forced death.
    if (action_unit && !action_unit->isLive()) action_unit->FacadeAnimController().ForceDeath();
}

void JianRengFengBaoAction::Close(bool withFollowUp) {
    // doAction reads the row before it takes anything from the caster, so without a row there is
    // nothing to give back.
    if (!skillData) return;
    // The old children go first; a follow-up added before this would be destroyed with them.
    DestroyActions();
    const auto performIds = Each(skillData->start_actions);
    if (withFollowUp && performIds.size() >= 2) {
        // With two start performs, the storm is index 0 and this is index 1. The caster has to
        // exist but need not be alive.
        AddAction(ActionManager::PlayPerformMustntLive(skillKey, performIds[1], action_unit));
    }
    if (action_unit) RestoreCaster();
}

void JianRengFengBaoAction::RestoreCaster() {
    Entity& caster = *action_unit;
    caster.SetLockAnimState(false);
    caster.SetCanMove(true);
    caster.RevertLayer();
    caster.SetCanAttack(true);
    caster.SetCanAIControl(true);
    caster.SetForceClickGroundState(false);
    caster.FacadeAnimController().ResetAnimState();
    // The other counts belong to other effects.
    if (std::exchange(holdsImmunity_, false)) caster.MoFaMianYi().Remove();
    caster.StopMove();
}

}  // namespace vuror
