// Triggers: when its event happens and all its conditions hold, a trigger runs its actions. `TriggerManager` makes
// them and shares them with whoever asked. Only timer triggers are ever fired.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Delegate.h"

namespace vuror {

enum class TriggerType { GameTrigger = 1, UnitTrigger = 2, TimerTrigger = 3, BattleRefreshTriger = 4 };

struct TimerEvent {
    /// Once, at the start time.
    static constexpr int TimerElapsed = 20;
    /// At the start time, and then once in each interval.
    static constexpr int TimerPeriod = 21;
    static constexpr int TimerExpired = 22;
};

using TriggerCondition = Delegate<bool()>;
using TriggerAction = Callback;

class VTrigger {
public:
    explicit VTrigger(TriggerType type);
    virtual ~VTrigger() = default;

    /// Asks every condition, also after one has answered false.
    bool CheckConditions() const;
    void DoActions() const;
    /// Leaves the trigger as it is; `TriggerManager::DestroyTrigger` is what empties it.
    void Clear() {}
    /// Whether it can never act again because the owners of its callbacks are gone.
    bool isOrphaned() const;

    const std::string trigger_id;
    const TriggerType trigger_type;
    /// A `TimerEvent`, or the id of the game or unit event that it waits for.
    int trigger_event = 0;
    std::vector<TriggerCondition> func_conditions;
    std::vector<TriggerAction> func_actions;
};

struct TimerTrigger : VTrigger {
    static constexpr float kEndless = -1;

    TimerTrigger() : VTrigger(TriggerType::TimerTrigger) {}

    /// The clock time at which it becomes due.
    float start_time = -1;
    float interval_time = 0;
    /// How long after `start_time` a periodic trigger goes on, or kEndless.
    float duration_time = 0;
    /// Whether a periodic trigger has fired yet.
    bool is_start = false;
};

struct GameTrigger : VTrigger {
    GameTrigger() : VTrigger(TriggerType::GameTrigger) {}
};

struct UnitTrigger : VTrigger {
    UnitTrigger() : VTrigger(TriggerType::UnitTrigger) {}

    std::string unit_tag;
    int unit_id = 0;
    int teamtype = 0;
};

}  // namespace vuror
