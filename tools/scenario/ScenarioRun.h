#pragma once
// Runs a scenario file as a coroutine in the game's own script state, once the client has reached its login.
// docs/testing.md lists what the file may call.

#include <filesystem>

#include "scenario/ClientHarness.h"

namespace vuror::scenario {

/// Starts the client, plays the file and quits the client. Throws std::runtime_error for a script error, a time-out or
/// an error line that the file did not expect.
void RunScenario(ClientHarness& harness, const std::filesystem::path& file);

}  // namespace vuror::scenario
