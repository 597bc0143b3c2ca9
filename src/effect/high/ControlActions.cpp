/*
 * Defines what each kind of control does to a unit when it takes hold and what it gives back when
 * it lets go. Hold and Release are pairs, and a switch turned in one has to be turned back in the
 * other. Several kinds go through EnableAction and pass exist_time, so that the cooldown locks are
 * as long as the action. A kind that overrides Run sets its own order of hold, effects and
 * waiting.
 */
#include "effect/high/ControlActions.h"

#include "ai/AIManager.h"
#include "ai/TargetingSystem.h"
#include "presentation/effect/PlayAnimAction.h"
#include "skill/action/ActionManager.h"
#include "unit/Entity.h"

namespace vuror {

void YunXuanSubAction::StartHighEff() {
    // The cast is broken here because the hold comes only later, in Run. Only a cast that allows
    // it is broken at this point; EnableAction in Hold interrupts without asking.
    if (targetUnit->IsAttacking() && targetUnit->CanInterrupt(SkillInterruptType::Passive)) {
        targetUnit->InterruptAction(SkillInterruptType::Passive);
    }
    HighEffSubAction::StartHighEff();
}

Routine YunXuanSubAction::Run() {
    // This kind holds late, so its routine has to take hold itself before the shared run goes on.
    TakeHold();
    co_await HighEffSubAction::Run();
}

void YunXuanSubAction::Hold(Entity& unit) {
    // EnableAction does not cover turning, so rotation is switched separately, here and in
    // Release.
    unit.SetCanRotate(false);
    EnableAction(unit, false, exist_time);
    unit.PlayAnim(AnimationType::HitStun, true);
}

void YunXuanSubAction::Release(Entity& unit) {
    unit.SetCanRotate(true);
    EnableAction(unit, true);
    unit.PlayAnim(AnimationType::HitStun, false);
}

// This kind overrides neither Hold nor Release, so it switches no flags of its own.
Routine ChengMoSubAction::Run() {
    PlayEffects(targetUnit);
    BeginRun();
    co_await Seconds{exist_time};
    Destroy();
}

void DingShenSubAction::Hold(Entity& unit) {
    // Only movement is taken. Casting, turning and AI control stay as they are, which is why
    // EnableAction is not used.
    unit.SetCanMove(false);
}

void DingShenSubAction::Release(Entity& unit) {
    unit.SetCanMove(true);
}

void FrozenSubAction::Hold(Entity& unit) {
    unit.SetCanRotate(false);
    unit.SetFrozenAnimation(true);
    EnableAction(unit, false, exist_time);
}

void FrozenSubAction::Release(Entity& unit) {
    unit.SetFrozenAnimation(false);
    unit.SetCanRotate(true);
    unit.RevertShader();
    unit.FacadeAnimController().RevertAnimSpeed();
    EnableAction(unit, true);
}

void PetrifactionSubAction::Hold(Entity& unit) {
    unit.ShowPetrifaction();
    unit.SetFrozenAnimation(true);
    unit.SetLockCharaEffect(true);
    EnableAction(unit, false, exist_time);
}

void PetrifactionSubAction::Release(Entity& unit) {
    unit.RevertShader();
    unit.SetFrozenAnimation(false);
    unit.SetLockCharaEffect(false);
    EnableAction(unit, true);
}

void ImprisonmentSubAction::Hold(Entity& unit) {
    unit.SetLockAnimState(true);
    unit.SetLockCharaEffect(true);
    EnableAction(unit, false, exist_time);
    unit.EnableCollider(false);
}

// The count still includes this action: at 2 another holder remains and nothing is given back, at
// 1 all of it is.
void ImprisonmentSubAction::Release(Entity& unit) {
    // A buff may hold it in the state too.
    if (unit.Imprisonment().count() > 1) return;
    unit.SetLockAnimState(false);
    unit.SetLockCharaEffect(false);
    EnableAction(unit, true);
    unit.EnableCollider(true);
}

bool CharmSubAction::CheckCondition() const {
    // Hold knows two sides and sends whatever is not BL to BL, so a unit without a side must be
    // turned away here.
    return HighEffSubAction::CheckCondition() && targetUnit->teamType() != TeamType::None && !targetUnit->isNeutral();
}

Routine CharmSubAction::Run() {
    BeginRun();
    PlayEffects(targetUnit);
    if (targetUnit) targetUnit->UpdateHUDBar();
    co_await Seconds{exist_time};
    Destroy();
}

void CharmSubAction::Hold(Entity& unit) {
    // The AI hears of the charm while the unit is still on its old team. In Release, targeting
    // hears of the end only after the team is back.
    if (const auto ai = unit.aiManager()) ai->SpecialEffectBegin(SpecialSkillEff::Skill_Meihuo);
    unit.SetLockCharaControl(true);
    unit.ChangeTeam(unit.isBL() ? TeamType::LM : TeamType::BL);
}

void CharmSubAction::Release(Entity& unit) {
    unit.RevertTeam();
    unit.SetLockCharaControl(false);
    // The bar is updated after the team and the control have been restored, so it does not show
    // the charmed side.
    unit.UpdateHUDBar();
    const auto targeting = unit.aiManager() ? unit.aiManager()->GetTargetingSystem() : nullptr;
    if (targeting) targeting->OnSpecialSkillEffEnd(SpecialSkillEff::Skill_Meihuo);
}

void TauntSubAction::Hold(Entity& unit) {
    unit.SetLockCharaControl(true);
    unit.SetTauntTarget(action_unit);
}

void TauntSubAction::Release(Entity& unit) {
    unit.SetLockCharaControl(false);
    unit.SetTauntTarget(nullptr);
}

Routine PlayEffectPerformSubAction::Run() {
    // Each id is used twice, for an animation and for an effect. The action ends after exist_time,
    // however long these play.
    for (const std::string& id : Each(performIds)) {
        AddAction(ActionManager::PlayAnim(id, targetUnit));
        PlayEffects(id, targetUnit);
    }
    co_await Seconds{exist_time};
    Destroy();
}

void PlayEffectPerformSubAction::Hold(Entity& unit) {
    EnableAction(unit, false, exist_time);
}

void PlayEffectPerformSubAction::Release(Entity& unit) {
    EnableAction(unit, true);
}

}  // namespace vuror
