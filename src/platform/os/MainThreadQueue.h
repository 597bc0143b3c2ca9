#pragma once

#include <functional>

namespace vuror::platform {

/// Carries work from any thread to the main thread, first in, first out. An action runs among the per-frame hooks of
/// the first frame that begins after it was posted, so the frame does not depend on how fast a thread was. A failing
/// action is logged and the rest still run.
class MainThreadQueue {
public:
    static void Post(std::function<void()> action);
};

}  // namespace vuror::platform
