/*
 * Runs each step of a spawner's life at most once by raising its flag before the message and the
 * hook, so that a call made from inside them returns at once.
 */
#include "battle/spawn/BaseSpawner.h"

#include "app/view/CViewHelper.h"
#include "core/message/MessageFacades.h"

namespace vuror {

void BaseSpawner::StartSpawn() {
    if (std::exchange(isStartSpawn, true)) return;
    CViewHelper::OpenLuaView("HurtView");
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Spawn_Start);
    onStartSpawn();
}

void BaseSpawner::StopSpawn() {
    if (std::exchange(isStopSpawn, true)) return;
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Spawn_End);
    onStopSpawn();
}

void BaseSpawner::EndSpawn() {
    if (std::exchange(isEndSpawn, true)) return;
    StopSpawn();
    onEndSpawn();
}

}  // namespace vuror
