#pragma once
// Where the frame loop is, for the few that behave differently inside a physics step.

namespace vuror::platform {

/// Whether the frame loop is taking its physics steps: their hooks, stage and waits.
bool IsInPhysicsStep();

}  // namespace vuror::platform
