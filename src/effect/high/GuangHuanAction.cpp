/*
 * Hangs the aura's node on the caster at no offset or rotation, so that it moves along, and starts
 * the behaviour there. The behaviour's end comes back through the callback and destroys this
 * action.
 */
#include "effect/high/GuangHuanAction.h"

#include "effect/high/GuangHuanBehavior.h"
#include "unit/Entity.h"

namespace vuror {

void GuangHuanAction::StartHighEff() {
    CreateNode(NodeType::SkillNode, higheffId);
    const Handle<Transform> node = transform();
    if (!node || !action_unit) return Destroy();
    node->SetParent(action_unit->transform());
    node->SetLocalPosition(kZero);
    node->SetLocalRotation(kNoRotation);

    const auto aura = gameObject()->GetOrAddComponent<GuangHuanBehavior>();
    aura->Init(higheffId, skill_level, action_unit);
    aura->OnGuangHuanEnd = {this, &GuangHuanAction::OnGuangHuanEnd};
}

}  // namespace vuror
