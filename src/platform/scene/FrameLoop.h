#pragma once
// The frame. Each area of the platform adds its step to a stage, usually when its global is first made.

#include <string_view>

#include "platform/base/Delegate.h"

namespace vuror::platform {

class Component;

/// In the order of the frame; the comments tell what the loop itself does in between.
enum class Stage {
    Input,
    UiEvents,
    // First-frame hooks. Then, for each 0.02 s of game time: physics-step hooks, Physics, physics-step waits.
    Physics,
    // First-frame hooks; per-frame hooks of negative order.
    MainThreadQueue,
    // The other per-frame hooks; timed calls; routines waiting for the next frame or for seconds.
    TickedQueues,
    Navigation,
    Animation,
    Particles,
    // First-frame hooks; late hooks.
    UiLayout,
    Sound,
    Drawing,
    // End-of-frame waits; deferred destruction; a pending scene load; release of memory.
    AfterFrame,
};

/// A step that outlasts resets and runs ahead of its stage's other steps, for a service that has nobody to start it on
/// the main thread. Define one at namespace scope beside the service.
struct PermanentStep {
    PermanentStep(Stage stage, void (*step)());
};

class FrameLoop {
public:
    /// Waits until the frame is due, then runs it.
    static void RunFrame();

    /// Steps of one stage run in the order they were added. A failing step is logged. They last until their owner is
    /// gone or the process state is reset.
    static void AddStep(Stage stage, Callback step);
    /// For the drawing step: runs the components' overlay hooks.
    static void RunOverlayHooks();

private:
    friend class Component;
    struct State;

    static void Enlist(Component& component);
    static void RunFirstFrameHooks();
    static void RunStage(Stage stage);
};

}  // namespace vuror::platform
