/*
 * Keeps triggers in a registry by id, and timer triggers also in a list ordered by serial.
 * `SendTimerEvent` walks that list and gives each entry to `Tick`, which fires the trigger if it
 * is due and retires it when it is finished. `Retire` is the common way out: it empties the
 * trigger and takes it out of both containers. Callbacks run in the middle of a pass and may
 * change both, so the code holds its own references and looks up its place again after each tick.
 */
#include "core/trigger/TriggerManager.h"

#include <algorithm>
#include <cmath>

#include "core/trigger/VTimer.h"

namespace vuror {
namespace {

TriggerRef MakeTrigger(TriggerType type) {
    switch (type) {
        case TriggerType::GameTrigger: return std::make_shared<GameTrigger>();
        case TriggerType::UnitTrigger: return std::make_shared<UnitTrigger>();
        case TriggerType::TimerTrigger: return std::make_shared<TimerTrigger>();
        default: return nullptr;
    }
}

template <class Function>
void AddOnce(std::vector<Function>& list, Function callback) {
    // Callbacks keep the order in which they were added, which is the order they run in.
    if (callback && std::ranges::find(list, callback) == list.end()) list.push_back(std::move(callback));
}

// "At most one tick into the interval" can hold on two ticks in a row, or on none. Wave pacing may rely on that.
bool IsPeriodDue(const TimerTrigger& trigger, float time) {
    // The first firing does not wait for an interval. An interval of 0 fires on every tick, and
    // returning here keeps it out of `fmod`, which would give NaN.
    if (!trigger.is_start || trigger.interval_time == 0) return true;
    // With start 10 and interval 5, a tick at 15.5 leaves 0.5 and is due, and 16.5 leaves 1.5 and
    // is not. Ticks at 15 and 16 leave 0 and 1, so both fire; ticks at 14.9 and 16.1 leave 4.9 and
    // 1.1, so neither does.
    return std::fmod(time - trigger.start_time, trigger.interval_time) <= VTimer::time_interval;
}

}  // namespace

TriggerRef TriggerManager::CreateTrigger(TriggerType type) {
    TriggerRef trigger = MakeTrigger(type);
    if (trigger) Instance().triggers_.Set(trigger->trigger_id, trigger);
    return trigger;
}

TriggerRef TriggerManager::CreateElapsedTimerTrigger(float time, TriggerCondition condition, TriggerAction action) {
    TriggerRef trigger = CreateTrigger(TriggerType::TimerTrigger);
    TriggerRegisterElapsedTimer(trigger, time);
    TriggerAddCondition(trigger, std::move(condition));
    TriggerAddAction(trigger, std::move(action));
    return trigger;
}

TriggerRef TriggerManager::CreatePeriodTimerTrigger(float start, float interval, float duration,
                                                    TriggerCondition condition, TriggerAction action) {
    TriggerRef trigger = CreateTrigger(TriggerType::TimerTrigger);
    TriggerRegisterPeriodTimer(trigger, start, interval, duration);
    TriggerAddCondition(trigger, std::move(condition));
    TriggerAddAction(trigger, std::move(action));
    return trigger;
}

void TriggerManager::TriggerAddCondition(const TriggerRef& trigger, TriggerCondition condition) {
    if (trigger) AddOnce(trigger->func_conditions, std::move(condition));
}

void TriggerManager::TriggerAddAction(const TriggerRef& trigger, TriggerAction action) {
    if (trigger) AddOnce(trigger->func_actions, std::move(action));
}

void TriggerManager::TriggerRemoveCondition(const TriggerRef& trigger) {
    if (trigger) trigger->func_conditions.clear();
}

void TriggerManager::TriggerRemoveAction(const TriggerRef& trigger) {
    if (trigger) trigger->func_actions.clear();
}

void TriggerManager::TriggerRegisterElapsedTimer(const TriggerRef& trigger, float time) {
    // The cast gives null both for a null trigger and for one of another kind, so both are
    // ignored.
    auto* timer = dynamic_cast<TimerTrigger*>(trigger.get());
    if (!timer) return;
    timer->trigger_event = TimerEvent::TimerElapsed;
    timer->start_time = VTimer::Instance().CurTime() + time;
    AddTimerTrigger(trigger);
}

void TriggerManager::TriggerRegisterPeriodTimer(const TriggerRef& trigger, float start, float interval,
                                                float duration) {
    auto* timer = dynamic_cast<TimerTrigger*>(trigger.get());
    if (!timer) return;
    timer->trigger_event = TimerEvent::TimerPeriod;
    // The start becomes an absolute clock time, while interval and duration stay relative to it.
    // At clock time 30, a start of 5 and a duration of 20 give a first firing at 35 and an end at
    // 55.
    timer->start_time = VTimer::Instance().CurTime() + start;
    timer->interval_time = interval;
    timer->duration_time = duration;
    AddTimerTrigger(trigger);
}

void TriggerManager::AddTimerTrigger(const TriggerRef& trigger) {
    auto timer = std::dynamic_pointer_cast<TimerTrigger>(trigger);
    // Serials only grow and entries go in at the back, which keeps the list sorted for the search
    // in `SendTimerEvent`. Adding a trigger twice makes two entries, and it is then ticked twice
    // in a pass.
    if (timer) Instance().timerCallbacks_.push_back({++Instance().lastSerial_, std::move(timer)});
}

void TriggerManager::DestroyTrigger(const std::string& id) {
    if (const TriggerRef trigger = Instance().triggers_.ValueOr(id)) Retire(trigger);
}

void TriggerManager::DestroyTrigger(const TriggerRef& trigger) {
    // Goes through the id, so a trigger that is no longer registered is left untouched.
    if (trigger) DestroyTrigger(trigger->trigger_id);
}

void TriggerManager::DestroyTriggers(TriggerType type) {
    for (const TriggerRef& trigger : Instance().triggers_.values()) {
        if (trigger->trigger_type == type) Retire(trigger);
    }
}

void TriggerManager::DestroyAllTriggers() {
    for (const TriggerRef& trigger : Instance().triggers_.values()) Retire(trigger);
}

void TriggerManager::RemoveAllTriggers() {
    // `lastSerial_` is not reset: if an action clears everything during a pass, triggers made
    // after that still get higher serials and the pass finds them.
    Instance().triggers_.clear();
    Instance().timerCallbacks_.clear();
}

bool TriggerManager::HasTrigger(const std::string& id) {
    return Instance().triggers_.Contains(id);
}

void TriggerManager::SendTimerEvent(float time) {
    const std::vector<TimerEntry>& timers = Instance().timerCallbacks_;
    for (auto next = timers.begin(); next != timers.end();) {
        // A copy, because the tick may erase this entry or make the vector reallocate. It also
        // keeps the trigger alive until the tick is over.
        const TimerEntry entry = *next;
        Tick(entry.trigger, time);
        // Finds the first entry with a higher serial. If the action of entry 2 destroys 1 and 3
        // and adds 4, the pass goes on with 4.
        next = std::ranges::upper_bound(timers, entry.serial, {}, &TimerEntry::serial);
    }
}

void TriggerManager::doTriggerAction(const TriggerRef& trigger) {
    // The caller's reference may be the last one, and an action may reset it.
    const TriggerRef held = trigger;  // NOLINT(performance-unnecessary-copy-initialization): the copy is the point
    if (held && held->CheckConditions()) held->DoActions();
}

void TriggerManager::Tick(const std::shared_ptr<TimerTrigger>& trigger, float time) {
    // The registry survives a restart; the spawner that made the trigger does not.
    if (trigger->isOrphaned()) return Retire(trigger);
    if (trigger->start_time > time) return;

    // Any event other than `TimerPeriod` counts as a single firing. The trigger is retired even
    // when its conditions fail, so they get no second chance.
    if (trigger->trigger_event != TimerEvent::TimerPeriod) {
        doTriggerAction(trigger);
        return Retire(trigger);
    }
    if (IsPeriodDue(*trigger, time)) {
        // Set even if the conditions then refuse the actions; from here on the interval alone
        // decides.
        trigger->is_start = true;
        doTriggerAction(trigger);
    }
    const bool isEndless = trigger->duration_time == TimerTrigger::kEndless;
    // Checked after the firing and also on ticks that were not due, so a tick exactly at the end
    // still fires and a duration of 0 gives one firing.
    if (!isEndless && time >= trigger->start_time + trigger->duration_time) Retire(trigger);
}

void TriggerManager::Retire(const TriggerRef& trigger) {
    // Emptying the lists also ends a walk in progress: when an action destroys its own trigger,
    // the actions after it do not run. Others may still hold the trigger, but it has nothing left
    // to call.
    TriggerRemoveAction(trigger);
    TriggerRemoveCondition(trigger);
    std::erase_if(Instance().timerCallbacks_, [&](const TimerEntry& entry) { return entry.trigger == trigger; });
    // The id is read last, so the caller's reference must not be one that lives in the timer list.
    Instance().triggers_.Erase(trigger->trigger_id);
}

}  // namespace vuror
