#pragma once
// One unit's state machine, stepped once per AI tick. Its `AI` makes a new one at every spawn.

#include <memory>
#include <vector>

#include "ai/AITypes.h"

namespace vuror {

class State;

class FSM {
public:
    /// `states` holds one of the default type.
    FSM(std::vector<std::unique_ptr<State>> states, AIStateType defaultState);
    ~FSM();

    /// A transition decided in one step takes effect in the next.
    void Run();

    /// The type that was asked for, even when the default state stands in for it.
    AIStateType GetCurrentState() const { return current_state; }
    State& GetCurrentStateObj() const { return getStateObj(current_state); }
    /// The default state when it has none of that type.
    State& getStateObj(AIStateType type) const;

private:
    std::vector<std::unique_ptr<State>> states;
    AIStateType last_state = AIStateType::None;
    AIStateType current_state = AIStateType::None;
    AIStateType next_state = AIStateType::None;
    AIStateType default_state;
};

}  // namespace vuror
