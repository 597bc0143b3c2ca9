/*
 * Describes the unit classes to the type registry: a text name for each class, its base where one
 * is given, and the members that can be reached by name. `RegisterUnitTypes` runs the groups one
 * after the other, bases ahead of the classes that name them. The registered names are plain
 * strings beside the member pointers, so renaming a C++ member leaves the name that the registry
 * knows as it was. Classes whose chain ends in `VisibleToScripts` are opened to scripts; the
 * others are registered without that.
 */
#include "unit/UnitTypes.h"

#include "core/message/MobaMessage.h"
#include "platform/base/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "unit/DelayDestroy.h"
#include "unit/Hero.h"
#include "unit/HpMpBoll.h"
#include "unit/Monster.h"
#include "unit/Weapon.h"

namespace vuror {
namespace {

void RegisterUnitBases(TypeRegistry& types) {
    // Registered without a base and without `VisibleToScripts`, unlike `BaseEntity` below.
    types.Class<CharaState>("CharaState")
        .Method("Add", &CharaState::Add)
        .Method("Remove", &CharaState::Remove)
        .Method("Reset", &CharaState::Reset)
        .Property("IsInState", &CharaState::IsInState);
    // `unique_id` is read straight from the field but written through `SetUniqueId`, so setting it
    // by name runs that method. The explicit `CoroutineManager&` makes the lambda hand out the
    // unit's own manager; with a deduced return type it would return by value.
    types.Class<BaseEntity, MobaBehaviour>("VurorUdidaz.Character.BaseEntity")
        .Property(
            "unique_id", [](const BaseEntity& unit) { return unit.unique_id; }, &BaseEntity::SetUniqueId)
        .Property("hero_id", &BaseEntity::hero_id)
        .Property("playerType", &BaseEntity::playerType)
        .Property("npc_id", &BaseEntity::npc_id)
        .Property("skin", &BaseEntity::skin)
        .Property("summonerName", &BaseEntity::summonerName)
        .Property("isLateUpdate", &BaseEntity::isLateUpdate)
        .Property("isGameOver", &BaseEntity::isGameOver)
        .Property("isGameStop", &BaseEntity::isGameStop)
        .Property("isGameExit", &BaseEntity::isGameExit)
        .Property("isCreate", &BaseEntity::isCreate)
        .Property("isDestroy", &BaseEntity::isDestroy)
        .Property("mTransform", &BaseEntity::mTransform)
        .Method("CoroutineManager", [](BaseEntity& unit) -> CoroutineManager& { return unit.mCoroutineManager; })
        .Method("UnitCreate", &BaseEntity::UnitCreate)
        .Method("UnitInit", &BaseEntity::UnitInit)
        .Method("UnitStart", &BaseEntity::UnitStart)
        .Method("UnitStop", &BaseEntity::UnitStop)
        .Method("UnitDestroy", &BaseEntity::UnitDestroy)
        .Method("OnCreate", &BaseEntity::OnCreate)
        .Method("OnUpdate", &BaseEntity::OnUpdate)
        .Method("OnInit", &BaseEntity::OnInit)
        .Method("OnStart", &BaseEntity::OnStart)
        .Method("OnStop", &BaseEntity::OnStop)
        .Method("OnEnd", &BaseEntity::OnEnd)
        .Method("OnExit", &BaseEntity::OnExit)
        .VisibleToScripts();
}

// Each class names its direct base, which gives the chain `Entity`, `CommonEntity`,
// `MovingEntity`, and then `Monster` and `Hero` side by side. If a base changes in C++, the
// template argument here has to change with it.
void RegisterUnitKinds(TypeRegistry& types) {
    // This class and `MovingEntity` list no members of their own; they are the links through which
    // `Monster` and `Hero` lead back to `Entity`.
    types.Class<CommonEntity, Entity>("VurorUdidaz.Character.CommonEntity").VisibleToScripts();
    types.Class<MovingEntity, CommonEntity>("VurorUdidaz.Character.MovingEntity").VisibleToScripts();
    types.Class<Monster, MovingEntity>("VurorUdidaz.Character.Monster")
        .Method("SetOrigin", &Monster::SetOrigin, {Value()})
        .Property("FromNeutralMonster", &Monster::FromNeutralMonster)
        .Method("RegisterMsgHandler", &Monster::RegisterMsgHandler)
        .Method("UnRegisterMsgHandler", &Monster::UnRegisterMsgHandler)
        .VisibleToScripts();
    // `OnStepBackCheck` is called on the hero without an argument. The lambda accepts one value
    // and drops it, so the registered form has a parameter that the C++ call does not use.
    types.Class<Hero, MovingEntity>("VurorUdidaz.Character.Hero")
        .Field("stepBackCheckFreq", &Hero::stepBackCheckFreq)
        .Field("stepBackCheckMinDis", &Hero::stepBackCheckMinDis)
        .Field("stepBackDisAdd", &Hero::stepBackDisAdd)
        .Property("voiceCdTime", &Hero::voiceCdTime)
        .Property("voiceCdAddTime", &Hero::voiceCdAddTime)
        .Method("AddStepBackCheck", &Hero::AddStepBackCheck)
        .Method("RemoveStepBackCheck", &Hero::RemoveStepBackCheck)
        .Method("OnStepBackCheck", [](Hero& hero, const Value& /*state*/) { hero.OnStepBackCheck(); }, {Value()})
        .Method("RegisterMsgHandler", &Hero::RegisterMsgHandler)
        .Method("UnRegisterMsgHandler", &Hero::UnRegisterMsgHandler)
        .Method("OnGetMsg_Entity_AddStepBackCheck", &Hero::OnGetMsg_Entity_AddStepBackCheck)
        .Method("OnGetMsg_Entity_Celebrity", &Hero::OnGetMsg_Entity_Celebrity)
        .Method("OnGetMsg_Battle_Action_RoundEnd", &Hero::OnGetMsg_Battle_Action_RoundEnd)
        .VisibleToScripts();
}

void RegisterSmallBehaviours(TypeRegistry& types) {
    types.Class<Weapon, Behaviour>("VurorUdidaz.Character.Weapon")
        .Field("mMaterials", &Weapon::mMaterials)
        .Field("mRenders", &Weapon::mRenders)
        .Method("SetMaterial", &Weapon::SetMaterial)
        .VisibleToScripts();
    // `setFalse` is bound to an empty body: a call by that name is accepted and leaves the object
    // as it was.
    types.Class<DelayDestroy, Behaviour>("VurorUdidaz.Character.DelayDestroy")
        .Field("delayTime", &DelayDestroy::delayTime)
        .Field("isNeedDestroy", &DelayDestroy::isNeedDestroy)
        .Property("callBack", &DelayDestroy::callBack)
        .Property("CurrentTime", &DelayDestroy::CurrentTime)
        .Method("SetCurrentTime", &DelayDestroy::SetCurrentTime)
        .Method("setFalse", [](DelayDestroy&) {})
        .VisibleToScripts();
    // This class and `HpMpBoll` expose one field each and are not made visible to scripts.
    types.Class<DestroyTime, Behaviour>("VurorUdidaz.Character.DestroyTime").Field("DesTime", &DestroyTime::DesTime);
    types.Class<HpMpBoll, Behaviour>("VurorUdidaz.Character.HpMpBoll").Field("HpMp", &HpMpBoll::HpMp);
}

}  // namespace

void RegisterUnitTypes(TypeRegistry& types) {
    RegisterUnitBases(types);
    // Sits between the two groups because `CommonEntity`, the first class of the next call, names
    // `Entity` as its base.
    RegisterEntityType(types);
    RegisterUnitKinds(types);
    RegisterSmallBehaviours(types);
}

}  // namespace vuror
