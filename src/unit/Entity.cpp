/*
 * Runs a unit's life: spawn, updates, death, rebirth and exit. The lifecycle methods pass each
 * step on to the component manager and add the unit's own work around it, such as action flags,
 * coroutines and the hit object. Liveness is kept in step with Hp and Mp through the data
 * component, and the Dispatch methods raise the unit's own callbacks before the static events.
 */
#include "unit/Entity.h"

#include "battle/MapManager.h"
#include "core/message/MessageFacades.h"
#include "effect/area/HitObj.h"
#include "platform/base/Global.h"
#include "unit/DataManager.h"

namespace vuror {

Event<UnitHandle> Entity::OnEntityDead;
Event<UnitHandle> Entity::OnEntityRebirth;
Event<UnitHandle, float> Entity::OnEntityWound;

namespace {

// Defined below the three events because statics of one file are constructed in order of
// definition.
const ResetWithProcess kReset{Entity::OnEntityDead, Entity::OnEntityRebirth, Entity::OnEntityWound};

}  // namespace

Entity::Entity() = default;
Entity::~Entity() = default;

void Entity::OnComponentsDropped() {
    _controllerType = CharacterControllerType::None;
}

void Entity::OnInit() {
    isRemoved = false;
    mUnitComponentManager.OnInit();
    EnableAction(true);
    // Has to follow the components' OnInit, where the data component loads the maxima that a fill
    // reads.
    SetLive(true);
    EntityMessageManager::SendMsg(EntityMessageType::Entity_Spawn, unique_id);
    if (mHitObj) mHitObj->object().CallByName("onInstantiated");
    rage = 0;
}

void Entity::OnStart() {
    EnableAction(true);
    mUnitComponentManager.OnStart();
}

void Entity::OnStop() {
    EnableAction(false);
    mCoroutineManager.StopAllCoroutine();
    mUnitComponentManager.OnStop();
}

void Entity::OnUpdate(float deltaTime) {
    mUnitComponentManager.OnUpdate(deltaTime);
    UpdateLimitY();
}

void Entity::UpdateLimitY() {
    if (position().y < 0) transform().SetPosition(Flat(position()));
}

void Entity::OnExit() {
    EnableAction(false);
    mCoroutineManager.StopAllCoroutine();
    if (mHitObj) mHitObj->object().CallByName("onDestroy");
    mUnitComponentManager.OnExit();
    rage = 0;
    Destroy(footEffect);
}

void Entity::SetLive(bool live) {
    // Without a data component the unit cannot become live, whatever was asked.
    misLive = live && data_;
    if (!data_ || (live && hp() > 0)) return;
    data_->SetProperty(AttrType::Hp, live ? hp_max() : 0);
    data_->SetProperty(AttrType::Mp, live ? mp_max() : 0);
}

// A Free unit dies by Hp alone. Otherwise this client must be master of the attacker or, with no
// attacker, of the unit itself.
bool Entity::CheckDeathCondition(UnitHandle attacker) const {
    if (hp() > 0) return false;
    return IsFree() || (attacker ? attacker->IsMaster() : IsMaster());
}

void Entity::RealDeath(UnitHandle /*attacker*/) {
    Destroy(footEffect);
}

void Entity::RemoveSelf(float delay) {
    // The flag is set before the call, so a repeated request is dropped together with its delay
    // until OnInit resets it.
    if (!std::exchange(isRemoved, true)) MapManager::Instance().DespawnUnit(this, delay);
}

void Entity::DispatchDeadEvent(UnitHandle attacker) {
    BeDeath();
    OnEntityDead(this);
    if (isPlayer()) broadCastMsg(MSG_DIE);
    // Broadcast by the unit that died, not by its killer.
    if (attacker && attacker->isPlayer()) broadCastMsg(MSG_KILL);
}

void Entity::DispatchWoundEvent(float damage) {
    BeInjured();
    OnEntityWound(this, damage);
}

void Entity::DispatchRebirthEvent() {
    BeReborn();
    OnEntityRebirth(this);
    broadCastMsg(MSG_BORN);
}

UnitFacts FactsOf(UnitHandle unit) {
    if (!unit) return {};
    const auto attributes = unit->GetAllProperty();
    // The values are copied, so the record does not follow later changes of the unit.
    return {unit->hero_id, unit->npc_id, unit->unique_id, attributes ? *attributes : std::vector<float>()};
}

}  // namespace vuror
