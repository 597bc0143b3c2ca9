/*
 * Plays a perform by adding its animation, its effect and, if wanted, its damage node. The effect
 * is made with the caster's facing at that moment and is then handed to the damage step. A missing
 * effect does not keep the damage node from being asked for.
 */
#include "skill/action/SimpleAction.h"

#include "data/PerformData.h"
#include "data/SkillData.h"
#include "presentation/effect/EffectSpeedWrapper.h"
#include "presentation/effect/PlayAnimAction.h"
#include "presentation/effect/PlayEffectAction.h"
#include "skill/action/ActionManager.h"
#include "unit/Entity.h"

namespace vuror {

void SimpleAction::OnPlay() {
    BasePerformAction::OnPlay();
    doAction();
}

void SimpleAction::doAction() {
    AddAction(ActionManager::PlayAnim(performId, action_unit));

    const Vec3 facing = action_unit->transform().eulerAngles();
    const auto effect = ActionManager::PlayEffect(performId, action_unit, targetPosition, facing);
    // Only an attack's effect keeps pace with the caster's attack speed; a perform without a skill
    // row is left alone.
    if (effect && skillData && skillData->IsAttack()) FollowAttackSpeed(*effect);
    AddAction(effect);

    if (!useCollider()) return;
    const auto damage = AddDamageAt(effect.get(), targetEntity);
    if (effect) effect->AttachDamageAction(damage);
}

// Changes nothing when the effect has no transform to show or its object carries no speed wrapper.
void SimpleAction::FollowAttackSpeed(PlayEffectAction& effect) const {
    const Handle<Transform> shown = effect.GetEffectTrans();
    if (!shown) return;
    if (const auto speed = shown->object().GetComponent<EffectSpeedWrapper>()) {
        speed->SetSpeed(action_unit->attack_speed_factor());
    }
}

}  // namespace vuror
