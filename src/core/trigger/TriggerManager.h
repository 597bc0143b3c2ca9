// The registry of live triggers, kept for the process. The battle clock, `VTimer`, hands it the time once a second,
// and it fires the timer triggers that are due. A null trigger, condition or action is ignored everywhere.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/UnitHandle.h"
#include "core/trigger/VTrigger.h"
#include "platform/base/OrderedMap.h"

namespace vuror {

using TriggerRef = std::shared_ptr<VTrigger>;

class TriggerManager : public UnownedSingleton<TriggerManager> {
public:
    /// Null for a kind that has no trigger class.
    static TriggerRef CreateTrigger(TriggerType type);
    static TriggerRef CreateElapsedTimerTrigger(float time, TriggerCondition condition, TriggerAction action);
    static TriggerRef CreatePeriodTimerTrigger(float start, float interval, float duration, TriggerCondition condition,
                                               TriggerAction action);

    /// A callback that the trigger already has is not added again.
    static void TriggerAddCondition(const TriggerRef& trigger, TriggerCondition condition);
    static void TriggerAddAction(const TriggerRef& trigger, TriggerAction action);
    /// These two empty the whole list.
    static void TriggerRemoveCondition(const TriggerRef& trigger);
    static void TriggerRemoveAction(const TriggerRef& trigger);

    /// Times count from the clock's last tick, which is 0 before the first. The clock itself counts from the start of
    /// the application, so a trigger made that early is normally due at once.
    static void TriggerRegisterElapsedTimer(const TriggerRef& trigger, float time);
    static void TriggerRegisterPeriodTimer(const TriggerRef& trigger, float start, float interval, float duration);
    static void AddTimerTrigger(const TriggerRef& trigger);

    static void DestroyTrigger(const std::string& id);
    static void DestroyTrigger(const TriggerRef& trigger);
    static void DestroyTriggers(TriggerType type);
    static void DestroyAllTriggers();
    /// Forgets every trigger without emptying it.
    static void RemoveAllTriggers();
    static void Destroy() { RemoveAllTriggers(); }
    static bool HasTrigger(const std::string& id);

    /// One pass over the timer triggers. An action may destroy and create triggers; new ones are seen in this pass.
    static void SendTimerEvent(float time);
    static void doTriggerAction(const TriggerRef& trigger);

    // Only game and unit events would have a current trigger, units and lists to dump, and nothing raises those.
    static TriggerRef GetTrigger(TriggerType) { return nullptr; }
    static UnitHandle GetTriggerUnit() { return nullptr; }
    static UnitHandle GetTargetUnit() { return nullptr; }
    static void DumpTriggers() {}

private:
    struct TimerEntry {
        /// Rises along the list, so that a pass finds its place again whatever the actions did to the list.
        uint64_t serial;
        std::shared_ptr<TimerTrigger> trigger;
    };

    static void Tick(const std::shared_ptr<TimerTrigger>& trigger, float time);
    static void Retire(const TriggerRef& trigger);

    OrderedMap<std::string, TriggerRef> triggers_;
    std::vector<TimerEntry> timerCallbacks_;
    uint64_t lastSerial_ = 0;
};

}  // namespace vuror
