/*
 * Each step enters the state chosen by the step before, acts in it, and then asks it where to go
 * next.
 */
#include "ai/FSM.h"

#include <algorithm>

#include "ai/States.h"

namespace vuror {

FSM::FSM(std::vector<std::unique_ptr<State>> states, AIStateType defaultState)
    : states(std::move(states)), default_state(defaultState) {}

FSM::~FSM() = default;

void FSM::Run() {
    last_state = current_state;
    current_state = next_state == AIStateType::None ? default_state : next_state;
    next_state = AIStateType::None;

    State& state = GetCurrentStateObj();
    state.Action();
    // `hasUnit` is asked again before each call because the action or the entry hook may lose the
    // unit.
    if (state.hasUnit() && last_state != current_state) state.OnTransitIn();
    if (state.hasUnit()) next_state = state.CheckTransition();
}

State& FSM::getStateObj(AIStateType type) const {
    const auto found = std::ranges::find(states, type, &State::type);
    return **(found != states.end() ? found : std::ranges::find(states, default_state, &State::type));
}

}  // namespace vuror
