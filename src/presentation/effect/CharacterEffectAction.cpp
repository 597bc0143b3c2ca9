/*
 * Turns a unit's effect cell into child effects: playing reads the pairs that match the trigger
 * and adds one perform effect for each. Triggers outside the unit's life, such as Cast or Hit,
 * play nothing.
 */
#include "presentation/effect/CharacterEffectAction.h"

#include "core/util/StringUtils.h"
#include "platform/base/Text.h"
#include "presentation/effect/PlayEffectAction.h"
#include "skill/action/ActionManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

bool IsLifeTrigger(EffectTriggerType trigger) {
    using enum EffectTriggerType;
    return trigger == Birth || trigger == ReBirth || trigger == Body || trigger == Death;
}

std::vector<std::string> PerformsFor(EffectTriggerType trigger, std::string_view cell) {
    std::vector<std::string> performIds;
    for (const std::string& item : Split(cell, ",")) {
        const std::vector<std::string> parts = Split(item, "|");
        // For trigger Birth (1) the cell "7|glow,1|arrive,2|fall" gives only "arrive". An item
        // without a bar has one part and is skipped.
        if (parts.size() < 2 || ParseInt(parts[0]) != static_cast<int>(trigger)) continue;
        if (StringUtils::CheckValid(parts[1])) performIds.push_back(parts[1]);
    }
    return performIds;
}

}  // namespace

void CharacterEffectAction::OnPlay() {
    if (!IsLifeTrigger(triggerType)) return;
    const std::vector<std::string> performIds = PerformsFor(triggerType, effectIds);
    for (const std::string& performId : performIds) AddAction(ActionManager::PlayEffect(performId, action_unit));

    // A listed death perform leaves the removal to its own row, through
    // `PlayEffectAction::DestroyBody`.
    const bool isBareDeath = triggerType == EffectTriggerType::Death && performIds.empty();
    if (isBareDeath && action_unit && !action_unit->isBuilding()) action_unit->RemoveSelf(0);
}

}  // namespace vuror
