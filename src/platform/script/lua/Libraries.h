#pragma once
// What every interpreter has before the first script runs.

namespace vuror::platform {

class Interpreter;

/// The codecs, `require` through the script reader, the engine's `print` and `math.random`, and the prelude.
void OpenLibraries(Interpreter& interpreter);

}  // namespace vuror::platform
