#include "presentation/effect/EffectManager.h"

#include "presentation/effect/CharacterEffectAction.h"
#include "presentation/effect/PlayEffectAction.h"
#include "skill/action/ActionManager.h"
#include "unit/Entity.h"

namespace vuror {

// Destroying one effect takes it and others off the list, so these two walk a copy.

void EffectManager::OnInit() {
    for (const ActionRef& effect : std::vector(mEffects)) {
        if (!effect->action_unit) effect->Destroy();
    }
}

// An effect started while the pass runs is not held: it ends in its own time.
void EffectManager::OnStop() {
    for (const ActionRef& effect : std::vector(mEffects)) effect->Destroy();
    mEffects.clear();
}

void EffectManager::OnStart() {
    ShowEffect(EffectTriggerType::Body);
    ShowEffect(startCount == 0 ? EffectTriggerType::Birth : EffectTriggerType::ReBirth);
    ++startCount;
}

void EffectManager::OnDeath(UnitHandle /*attacker*/) {
    ShowEffect(EffectTriggerType::Death);
}

void EffectManager::ShowEffect(EffectTriggerType trigger) {
    AddEffect(ActionManager::PlayCharacterEffect(self->effect_id, self, static_cast<int>(trigger)));
}

std::shared_ptr<PlayEffectAction> EffectManager::StartEffect(const std::string& performId) {
    // The action adds itself to the list.
    return ActionManager::PlayEffect(performId, self);
}

void EffectManager::AddEffect(std::shared_ptr<BaseAction> action) {
    std::erase_if(mEffects, [](const ActionRef& effect) { return effect->IsDestroyed(); });
    if (action && !action->IsDestroyed()) mEffects.push_back(std::move(action));
}

void EffectManager::RemoveEffect(const BaseAction& action) {
    std::erase_if(mEffects, [&](const ActionRef& effect) { return effect.get() == &action; });
}

}  // namespace vuror
