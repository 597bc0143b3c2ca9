/*
 * Takes each high effect from its registration to its running actions. `AddHighEffect` starts an
 * effect or files its id under the message of its trigger, and `DoTrigger` and `OnDeath` fire what
 * is filed there. A start passes the tests of `StartHighEffect` and then waits in the coroutine
 * `StartAfterDelay`, which finds the targets and files the action under the effect's id.
 * Registrations, armed ids and running actions are kept apart, and `RemoveHighEffect` is what
 * clears an id from all three.
 */
#include "effect/high/HighEffManager.h"

#include <algorithm>

#include "ai/FindTargetHelper.h"
#include "core/log/ClientLogger.h"
#include "core/message/MessageFacades.h"
#include "core/util/MathUtils.h"
#include "core/util/StringUtils.h"
#include "effect/high/HighEffectVo.h"
#include "effect/high/LifeWatch.h"
#include "effect/high/StartHighEffectAction.h"
#include "skill/action/ActionManager.h"
#include "unit/DataChangeManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr int kTriggerAtOnce = 1;

struct TriggerKind {
    int trigger;
    int messageId;
};

// An effect whose trigger is neither 1 nor listed here cannot be armed. `Arm` logs an error, and
// the effect stays registered without a message to fire it.
constexpr TriggerKind kTriggerKinds[] = {
    {2, EntityMessageType::Entity_HitTarget},        {3, EntityMessageType::Entity_Attack_Start},
    {4, EntityMessageType::Entity_Skill_End},        {6, EntityMessageType::Entity_KillTarget},
    {8, EntityMessageType::Entity_Attack_HitTarget}, {9, EntityMessageType::Entity_Death},
    {11, EntityMessageType::Entity_Skill_PreStart},  {13, EntityMessageType::Entity_Attack_PreStart},
    {15, EntityMessageType::Entity_Destroy},         {16, EntityMessageType::Entity_Skill_HitTarget},
};

std::optional<int> GetMessageType(int trigger) {
    const auto* kind = std::ranges::find(kTriggerKinds, trigger, &TriggerKind::trigger);
    if (kind == std::end(kTriggerKinds)) return std::nullopt;
    return kind->messageId;
}

}  // namespace

void HighEffManager::OnInit() {
    LifeWatch::EndLife(*self);
    OnStop();
}

void HighEffManager::OnStop() {
    // Pending starts go first. The clearing below does not reach them, and one that is still
    // waiting out its delay would add an action afterwards.
    mCoroutineManager.StopAllCoroutine();
    ReleaseAll();
    ClearAllHighEffCacheTime();
}

void HighEffManager::OnDeath(UnitHandle /*attacker*/) {
    // The death message is queued, and would find nobody listening any more.
    FireEffectsArmedOn(EntityMessageType::Entity_Death);
    // What was fired just now is only queued, and its coroutine shares the effect, so this
    // clearing does not stop it.
    ReleaseAll();
}

void HighEffManager::ReleaseAll() {
    if (self) self->SetLockCharaControl(false);
    ClearAll();
    DestroyActions();
}

void HighEffManager::AddHighEffect(const std::string& higheffId, int skillLevel, UnitHandle caster,
                                   std::optional<Vec3> skillPosition) {
    if (!StringUtils::CheckValid(higheffId)) return;
    auto effect = GetHighEffect(higheffId);
    if (effect) {
        // Only the caster and the point change; the row, and with it the level, stays that of the
        // first registration. An effect registered at level 1 and added again at level 3 still
        // runs on the row of level 1. Pending starts share this object, so they use the new caster
        // and point too.
        effect->casterUnit = caster;
        effect->skillPosition = skillPosition;
    } else {
        effect = HighEffectVo::Create(higheffId, skillLevel, caster, skillPosition);
        if (!effect) return;
        effectMap.Add(higheffId, effect);
    }
    AddHighEffect_Handler(effect);
}

void HighEffManager::AddHighEffect_Handler(const std::shared_ptr<HighEffectVo>& effect) {
    // The effect is registered by now and stays so when it is turned away here, but it is neither
    // started nor armed.
    if (!DataChangeManager::CheckStates(self, effect->data->conditions) || IsWardedOff(*effect)) return;
    if (effect->data->trigger == kTriggerAtOnce) {
        StartHighEffect(effect);
    } else {
        Arm(*effect);
    }
}

// Asked when the effect is added and again at each start, as the state may change in between.
bool HighEffManager::IsWardedOff(const HighEffectVo& effect) const {
    return effect.data->isDebuff() && self->WuDi().IsInState();
}

void HighEffManager::Arm(const HighEffectVo& effect) {
    const std::optional<int> messageId = GetMessageType(effect.data->trigger);
    if (!messageId) return ClientLogger::Error("GetMessageType trigger={} OutTime！", effect.data->trigger);

    // The listener comes with the first id of a message, so `DoTrigger` hears each message once,
    // however many effects wait for it.
    if (mMessages.Add(*messageId, {}))
        EntityMessageManager::AddListener(*messageId, {this, &HighEffManager::DoTrigger});
    std::vector<std::string>& armed = mMessages[*messageId];
    // An id that was listed twice would fire twice for one message.
    if (std::ranges::find(armed, effect.higheff_id) == armed.end()) armed.push_back(effect.higheff_id);
}

void HighEffManager::Disarm(const HighEffectVo& effect) {
    const std::optional<int> messageId = GetMessageType(effect.data->trigger);
    std::vector<std::string>* armed = messageId ? mMessages.Find(*messageId) : nullptr;
    if (!armed) return;
    std::erase(*armed, effect.higheff_id);
    // The listener goes with the last id, as it came with the first.
    if (!armed->empty()) return;
    mMessages.Erase(*messageId);
    EntityMessageManager::RemoveListener(*messageId, {this, &HighEffManager::DoTrigger});
}

void HighEffManager::DoTrigger(const MobaMessage& message) {
    // The listener hears the messages of other units as well.
    if (self && message.UnitID() == self->unique_id) FireEffectsArmedOn(message.ID());
}

void HighEffManager::FireEffectsArmedOn(int messageId) {
    for (const std::string& id : mMessages.ValueOr(messageId)) {
        const auto effect = GetHighEffect(id);
        // With a trigger count of 0 the effect stays armed. Otherwise its first successful start
        // removes it, while the queued start goes on. A start that the cooldown or chance refuses
        // does not use it up.
        if (StartHighEffect(effect) && effect->data->trigger_count != 0) RemoveHighEffect(id);
    }
}

bool HighEffManager::StartHighEffect(const std::shared_ptr<HighEffectVo>& effect) {
    if (!effect || IsWardedOff(*effect) || IsInHighEffCDCacheTime(effect->data->higheff_id)) return false;
    if (!MathUtils::Rand(effect->probability())) return false;
    mCoroutineManager.StartCoroutine(StartAfterDelay(effect));
    return true;
}

// The pointer is taken by value, so the effect and its row outlive a removal during the delay. The
// reference `row` depends on this.
Routine HighEffManager::StartAfterDelay(std::shared_ptr<HighEffectVo> effect) {
    const HighEffectData& row = *effect->data;
    // The cooldown runs from before the delay. With a delay of 2 seconds and a cooldown of 5,
    // about 3 are left when the action starts.
    ResetHighEffCDCacheTime(*effect);
    if (row.delayTime > 0) co_await Seconds{row.delayTime};

    // Searched after the delay, from where the unit stands by then.
    const TargetList targets =
        FindTargetHelper::findTargets(self, self->position(), row.target_type, row.target_tag, row.effectiveRangeType,
                                      row.effectRange1, row.effectRange2, row.max_num);
    // An effect that the death itself fired starts on a holder that is already dead, and must not
    // be ended below.
    const bool wasLive = self->isLive();
    AddAction(effect->higheff_id, ActionManager::StartHighEffect(effect->higheff_id, row.skill_level, targets,
                                                                 effect->casterUnit, effect->skillPosition));
    // Its own start has killed the holder, whose death came too early to end it.
    if (wasLive && !IsLiveUnit(self)) RemoveAction(effect->higheff_id);
}

void HighEffManager::RemoveHighEffect(const std::string& higheffId) {
    if (const auto effect = GetHighEffect(higheffId)) {
        Disarm(*effect);
        effectMap.Erase(higheffId);
    }
    // Done for an unregistered id too: if an effect is removed while its start is pending, the
    // action later runs under an id that is no longer registered.
    RemoveAction(higheffId);
}

int HighEffManager::ClearHighEffect(BuffType mode, int count) {
    if (mode != BuffType::Buff && mode != BuffType::Debuff) return 0;
    // Collected first, because each removal erases from the map that this loop walks.
    std::vector<std::string> ids;
    for (const auto& [id, effect] : effectMap) {
        if (effect->data->gain_type == mode && (count <= 0 || std::ssize(ids) < count)) ids.push_back(id);
    }
    for (const std::string& id : ids) RemoveHighEffect(id);
    return static_cast<int>(ids.size());
}

void HighEffManager::ClearAll() {
    for (const std::string& id : effectMap.keys()) RemoveHighEffect(id);
}

void HighEffManager::AddAction(const std::string& higheffId, const std::shared_ptr<BaseAction>& action) {
    if (!action || action->IsDestroyed()) return;
    std::vector<Handle<BaseAction>>& running = mActions[higheffId];
    // An armed effect may fire many times, and without this its list would grow with every start.
    std::erase_if(running, [](Handle<BaseAction> earlier) { return !earlier || earlier->IsDestroyed(); });
    running.emplace_back(action.get());
}

void HighEffManager::RemoveAction(std::string_view higheffId) {
    // A copy, and the entry is erased before the first `Destroy`, so that nothing set off by an
    // action's end can change the list under this loop.
    const std::vector<Handle<BaseAction>> running = mActions.ValueOr(higheffId);
    mActions.Erase(higheffId);
    for (Handle<BaseAction> action : running) {
        if (action) action->Destroy();
    }
}

void HighEffManager::DestroyActions() {
    for (const std::string& id : mActions.keys()) RemoveAction(id);
}

bool HighEffManager::IsInHighEffCDCacheTime(std::string_view higheffId) const {
    return higheffCDCache.ValueOr(higheffId) > 0;
}

void HighEffManager::ResetHighEffCDCacheTime(const HighEffectVo& effect) {
    if (effect.data->cdTime > 0) higheffCDCache.Set(effect.higheff_id, effect.data->cdTime);
}

void HighEffManager::UpdateHighEffCDCacheTime(float deltaTime) {
    // Stops at 0: with 0.1 seconds left, a frame of 0.25 gives 0 and not -0.15. The entry stays in
    // the map, and 0 counts as no cooldown.
    for (auto& [id, secondsLeft] : higheffCDCache) secondsLeft = std::max(secondsLeft - deltaTime, 0.0f);
}

}  // namespace vuror
