/*
 * Holds the `ActionManager` calls that start presentation actions. Each checks its id first and
 * returns null for one that is not valid; otherwise `PlayNew` gets a callback that fills in the
 * fields which the action reads once it plays.
 */
#include "presentation/effect/CharacterEffectAction.h"
#include "presentation/effect/PlayAnimAction.h"
#include "presentation/effect/PlayEffectAction.h"
#include "presentation/effect/ScreenEffectAction.h"
#include "presentation/effect/ShakeCameraAction.h"
#include "skill/action/ActionCreation.h"
#include "unit/Entity.h"

namespace vuror {

std::shared_ptr<PlayAnimAction> ActionManager::PlayAnim(const std::string& performId, UnitHandle unit, bool isRecord) {
    // A dead unit is refused here, since `Animate` would only destroy the action for it.
    if (!unit || !unit->isLive() || !StringUtils::CheckValid(performId)) return nullptr;
    return PlayNew<PlayAnimAction>(unit, [&](PlayAnimAction& action) {
        action.performId = performId;
        action.isRecordAction = isRecord;
    });
}

std::shared_ptr<PlayEffectAction> ActionManager::PlayEffect(const std::string& performId, UnitHandle unit,
                                                            std::optional<Vec3> position, std::optional<Vec3> rotation,
                                                            bool isRecord) {
    // Unlike `PlayAnim`, this accepts a missing or dead unit: a `DragPos` effect needs none, and
    // death effects play through here too.
    if (!StringUtils::CheckValid(performId)) return nullptr;
    return PlayNew<PlayEffectAction>(unit, [&](PlayEffectAction& action) {
        action.performId = performId;
        // Only the `DragPos` placement reads these two, so callers with other placements can leave
        // them out.
        action.effectPosition = position.value_or(kZero);
        action.effectRoation = rotation.value_or(kZero);
        action.isRecordAction = isRecord;
    });
}

std::shared_ptr<CharacterEffectAction> ActionManager::PlayCharacterEffect(const std::string& effectIds, UnitHandle unit,
                                                                          int triggerType) {
    if (!unit || !StringUtils::CheckValid(effectIds)) return nullptr;
    return PlayNew<CharacterEffectAction>(unit, [&](CharacterEffectAction& action) {
        action.effectIds = effectIds;
        // The number is not checked here. One that is no life trigger gives an action that plays
        // nothing.
        action.triggerType = static_cast<EffectTriggerType>(triggerType);
    });
}

std::shared_ptr<ShakeCameraAction> ActionManager::ShakeCamera(const std::string& higheffId, UnitHandle unit) {
    if (!StringUtils::CheckValid(higheffId)) return nullptr;
    return PlayNew<ShakeCameraAction>(unit, [&](ShakeCameraAction& action) { action.higheffId = higheffId; });
}

std::shared_ptr<ScreenEffectAction> ActionManager::ScreenEffect(const std::string& higheffId) {
    if (!StringUtils::CheckValid(higheffId)) return nullptr;
    // It belongs to no unit, so it is started with a null one.
    return PlayNew<ScreenEffectAction>(nullptr, [&](ScreenEffectAction& action) { action.higheffId = higheffId; });
}

}  // namespace vuror
