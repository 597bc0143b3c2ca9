/*
 * Builds a unit's standard components and carries it through wounds, death and rebirth. Creation
 * stores a handle to each component, and the later hooks call through those handles, testing them
 * first because a component may be gone. A wound is passed on to the components and then announced
 * by message. `TryDeath` decides what an empty Hp leads to: a unit that can be reborn gets
 * `PreDeath` and the rebirth event, and another one is handed to the action manager. `PreDeath`
 * halts the unit's activity, while `RealDeath` ends its effects and despawns it.
 */
#include "unit/CommonEntity.h"

#include "ai/AIManager.h"
#include "ai/movement/MoveController.h"
#include "battle/MapManager.h"
#include "core/message/MessageFacades.h"
#include "effect/buff/BuffManager.h"
#include "effect/high/HighEffManager.h"
#include "platform/base/Json.h"
#include "presentation/effect/EffectManager.h"
#include "scripting/Util.h"
#include "skill/ActionController.h"
#include "skill/AttackController.h"
#include "skill/SkillManager.h"
#include "skill/action/ActionManager.h"
#include "unit/DataChangeManager.h"
#include "unit/DataManager.h"
#include "unit/UnitController.h"
#include "unit/animation/AnimController.h"
#include "unit/body/RenderManager.h"
#include "unit/body/UnitCollider.h"

namespace vuror {
namespace {

using Components = std::initializer_list<Handle<UnitComponent>>;

constexpr float kDefaultDeathSeconds = 1;

/// Each hook may reach the scripts, which may take the remaining components away.
void TellOfDeath(Components components, UnitHandle attacker) {
    // Walks its own list of handles, so a component that an earlier hook removed is skipped
    // instead of upsetting the loop.
    for (Handle<UnitComponent> component : components) {
        if (component) component->OnDeath(attacker);
    }
}

bool IsFirstChapterGuideRunning() {
    return Util::LuaBool(FirstResult(Util::CallMethod("GuideManager", "isGuidingInFubenFirstChapter")));
}

}  // namespace

void CommonEntity::OnCreate() {
    Entity::OnCreate();
    // Every phase runs in this order.
    const EntityFacadeForUnitComponentManager components = FacadeUnitComponentManager();
    dataChange_ = components.AddUnitComponent<DataChangeManager>();
    unitCollider_ = components.AddUnitComponent<UnitCollider>();
    surface_ = components.AddUnitComponent<RenderManager>();
    animController_ = components.AddUnitComponent<AnimController>();
    effectManager_ = components.AddUnitComponent<EffectManager>();
    skillManager_ = components.AddUnitComponent<SkillManager>();
    buffManager_ = components.AddUnitComponent<BuffManager>();
    highEffManager_ = components.AddUnitComponent<HighEffManager>();
    actionController_ = components.AddUnitComponent<ActionController>();
    moveController_ = components.AddUnitComponent<MoveController>();
    // Set as soon as the controller exists, from a flag that `MovingEntity` raises before this
    // method runs.
    moveController_->isMovingEntity = walks_;
    aiManager_ = components.AddUnitComponent<AIManager>();
}

void CommonEntity::OnInit() {
    ClearAllCharaState();
    Entity::OnInit();
}

// `UnitUpdate` calls this once when the battle is over. A unit that is already dead is left as it
// is.
void CommonEntity::OnEnd() {
    if (!isLive()) return;
    EnableAction(false);
    ResetState();
    mCoroutineManager.StopAllCoroutine();
    mUnitComponentManager.OnStop();
}

// Negative damage is a loss, so a heal lights no rim.
void CommonEntity::Wound(UnitHandle attacker, float damage) {
    if (damage < 0 && surface_) surface_->ShowRimLight();
    if (isNPC()) PlayAnim(AnimationType::Hit, true);
    for (Handle<UnitComponent> component : Components{data_, surface_, aiManager_}) {
        if (component) component->OnWound(attacker, damage);
    }
    // A wound without an attacker is reported under id 0. Both values travel as text.
    const ValueMap wound{{"unique_id", std::to_string(attacker ? attacker->unique_id : 0)},
                         {"damage", NumberText(damage)}};
    EntityMessageManager::SendMsg(EntityMessageType::Entity_Wound, unique_id, WriteJson(wound));
    DispatchWoundEvent(damage);
}

// Does nothing while Hp remains or once the unit is no longer live, so repeated calls after a
// death are harmless.
void CommonEntity::TryDeath(UnitHandle attacker) {
    if (!isLive() || hp() > 0) return;
    // While the first chapter's guide runs, such a unit stays live even with no Hp.
    if (IsFirstChapterGuideRunning() && isLM()) return;

    // Rebirth skips `RealDeath`, so the unit is not despawned here and its skill, buff and effect
    // components get no `OnDeath`. The live flag falls only after `PreDeath`, whose hooks
    // therefore run before it is cleared.
    if (CanReBirth) {
        PreDeath(attacker);
        SetLive(false);
        DispatchRebirthEvent();
    } else {
        if (!CheckDeathCondition(attacker)) return;
        ActionManager::BecomeDead(attacker, this);
    }
    if (isPlayer()) UIMessageManager::SendMsg(UIMessageType::UI_Update_Joystick, false);
}

void CommonEntity::PreDeath(UnitHandle attacker) {
    mCoroutineManager.StopAllCoroutine();
    EnableAction(false);
    TellOfDeath({data_, surface_, animController_, aiManager_}, attacker);
    // `OnCreate` adds only the first of these three, so the other two may be absent.
    for (Handle<UnitComponent> component : Components{moveController_, unitController_, atkController_}) {
        if (component) component->OnStop();
    }
}

void CommonEntity::RealDeath(UnitHandle attacker) {
    Entity::RealDeath(attacker);
    EntityMessageManager::SendMsg(EntityMessageType::Entity_Death, unique_id, attacker);
    // Catches tasks that started after `PreDeath` stopped the earlier ones.
    mCoroutineManager.StopAllCoroutine();
    TellOfDeath({skillManager_, buffManager_, highEffManager_, effectManager_}, attacker);
    if (data_) data_->OnRealDeath();
    // The despawn gets the length of the animation, or one second when the animation controller is
    // gone.
    const float deathSeconds = animController_ ? animController_->GetAnimationTime() : kDefaultDeathSeconds;
    MapManager::Instance().DespawnUnit(this, deathSeconds);
    DispatchDeadEvent(attacker);
}

void CommonEntity::DispatchRebirthEvent() {
    EntityMessageManager::SendMsg(EntityMessageType::Entity_Rebirth, unique_id);
    Entity::DispatchRebirthEvent();
}

void MovingEntity::OnCreate() {
    // Must precede the base call, which copies the flag into the move controller. The broadcast
    // comes last, when the components exist.
    walks_ = true;
    CommonEntity::OnCreate();
    broadCastMsg(MSG_BORN);
}

}  // namespace vuror
