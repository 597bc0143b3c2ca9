#include "unit/BaseEntity.h"

#include "battle/GameManager.h"
#include "platform/base/Time.h"
#include "unit/Entity.h"

namespace vuror {

void BaseEntity::UnitCreate() {
    if (!isCreate) {
        mCoroutineManager.StopAllCoroutine();
        mUnitComponentManager.Clear();
        OnComponentsDropped();
        OnCreate();
        isCreate = true;
    }
    isGameOver = isGameStop = isGameExit = isDestroy = false;
}

void BaseEntity::UnitStop() {
    if (!GameManager::isGameExit()) OnStop();
    isCreate = false;
}

void BaseEntity::UnitDestroy() {
    isCreate = false;
    if (!std::exchange(isDestroy, true)) OnExit();
}

void BaseEntity::UnitUpdate() {
    if (GameManager::isPlaying()) {
        if (isLateUpdate) OnUpdate(Time::delta());
        // The update may have ended the battle, and the unit with it.
        if (!isDestroy && std::exchange(isGameStop, false)) OnStart();
    } else if (GameManager::isGameStop()) {
        if (!std::exchange(isGameStop, true)) OnStop();
    } else if (GameManager::isGameOver()) {
        if (!std::exchange(isGameOver, true)) OnEnd();
    } else if (GameManager::isGameExit()) {
        UnitDestroy();
        isGameExit = true;
    }
}

void BaseEntity::OnDestruction() {
    // A parked or pooled unit gets no frames, so it has not seen the battle's exit.
    UnitDestroy();
    mUnitComponentManager.Clear();
}

void BaseEntity::SetUniqueId(int id) {
    // Until it has its first id, the handles that its creation took are to this life.
    if (unique_id != 0 && id != unique_id) BeginNewLife();
    unique_id = id;
}

EntityFacadeForUnitComponentManager BaseEntity::FacadeUnitComponentManager() {
    return {dynamic_cast<Entity*>(this), mUnitComponentManager};
}

}  // namespace vuror
