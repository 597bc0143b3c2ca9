/*
 * Drives one frame: the stages in order, with component hooks and the scheduler's waits between
 * them. A stage's steps come from static `PermanentStep` objects or from `AddStep`. A newly
 * enabled component first waits for its first-frame hook and then joins the hook lists. Those
 * lists change their members only in `Refresh`, which is why `RunFrame` calls
 * `RunFirstFrameHooks`, `Refresh` and `Run` in that order.
 */
#include "platform/scene/FrameLoop.h"

#include <array>

#include "platform/base/Time.h"
#include "platform/scene/FrameStage.h"
#include "platform/scene/HookList.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"

namespace vuror::platform {

namespace {
std::vector<std::pair<Stage, void (*)()>>& PermanentSteps() {
    // Local to the function, so that it exists as soon as a `PermanentStep` in any source file is
    // constructed, whatever the order of static initialisation.
    static std::vector<std::pair<Stage, void (*)()>> steps;
    return steps;
}
}  // namespace

PermanentStep::PermanentStep(Stage stage, void (*step)()) {
    PermanentSteps().emplace_back(stage, step);
}

struct FrameLoop::State {
    // Indexed by stage. The size relies on `AfterFrame` being the last one.
    std::array<std::vector<Callback>, static_cast<size_t>(Stage::AfterFrame) + 1> steps;
    std::vector<Handle<Component>> awaitingFirstFrame;
    // The batch whose hooks are running. Components enabled by those hooks go into the other list,
    // so this one does not change while it is walked.
    std::vector<Handle<Component>> starting;
    HookList frame{HookList::Hook::Frame};
    HookList late{HookList::Hook::LateFrame};
    HookList physics{HookList::Hook::PhysicsStep};
    HookList overlay{HookList::Hook::Overlay};
};

namespace {
// Only ever true inside the loop's physics steps, which fail no further than their guarded hooks.
bool inPhysicsStep = false;
}  // namespace

bool IsInPhysicsStep() {
    return inPhysicsStep;
}

void FrameLoop::RunFrame() {
    State& state = Global<State>();
    Scheduler& scheduler = Global<Scheduler>();
    Time::BeginFrame();
    scheduler.BeginFrame();

    RunStage(Stage::Input);
    RunStage(Stage::UiEvents);

    while (Time::TakePhysicsStep()) {
        inPhysicsStep = true;
        // Repeated in each step, so that what one step creates is started before the physics hooks
        // of the next.
        RunFirstFrameHooks();
        state.physics.Refresh();
        state.physics.Run();
        RunStage(Stage::Physics);
        scheduler.RunPhysicsWaits();
        inPhysicsStep = false;
    }

    // Needed again, as the frame may have had no physics step, or its steps may have enabled more
    // components.
    RunFirstFrameHooks();
    state.frame.Refresh();
    // Splits the list around the queue: order -1 runs here and order 0 in the second call. There
    // is no refresh in between, so a component enabled meanwhile has to wait for the next frame's
    // per-frame hooks.
    state.frame.Run(INT_MIN, -1);
    RunStage(Stage::MainThreadQueue);
    state.frame.Run(0, INT_MAX);
    scheduler.RunTimedCallsAndFrameWaits();

    for (Stage stage : {Stage::TickedQueues, Stage::Navigation, Stage::Animation, Stage::Particles}) RunStage(stage);

    RunFirstFrameHooks();
    state.late.Refresh();
    state.late.Run();
    // Refreshed here as well as when they run: a paused or undrawn game would otherwise never drop what has died.
    state.physics.Refresh();
    state.overlay.Refresh();
    for (Stage stage : {Stage::UiLayout, Stage::Sound, Stage::Drawing}) RunStage(stage);

    scheduler.RunEndOfFrameWaits();
    Scene::EndFrame();
    // After `Scene::EndFrame`, so that what is destroyed there can be released in the same frame.
    ReleaseDestroyedObjects();
    RunStage(Stage::AfterFrame);
}

void FrameLoop::AddStep(Stage stage, Callback step) {
    Global<State>().steps[static_cast<size_t>(stage)].push_back(std::move(step));
}

void FrameLoop::RunStage(Stage stage) {
    for (const auto& [itsStage, step] : PermanentSteps()) {
        if (itsStage == stage) RunGuarded("frame step", nullptr, step);
    }
    std::vector<Callback>& steps = Global<State>().steps[static_cast<size_t>(stage)];
    std::erase_if(steps, [](const Callback& step) { return !step; });
    // By index and by copy: a step may add another.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0; i < steps.size(); ++i) RunGuarded("frame step", nullptr, Callback(steps[i]));
}

void FrameLoop::RunOverlayHooks() {
    // Does not refresh the list; it relies on `RunFrame` having done so before the drawing stage.
    Global<State>().overlay.Run();
}

void FrameLoop::Enlist(Component& component) {
    State& state = Global<State>();
    if (component.started_) {
        // A component that was disabled and enabled again may still be on some lists; `Add`
        // ignores it there.
        for (HookList* list : {&state.frame, &state.late, &state.physics, &state.overlay}) list->Add(component);
    } else if (!(component.listedHooks_ & Component::kFirstFrameHook)) {
        component.listedHooks_ |= Component::kFirstFrameHook;
        state.awaitingFirstFrame.emplace_back(component);
    }
}

void FrameLoop::RunFirstFrameHooks() {
    State& state = Global<State>();
    // Goes on until no hook has enabled anything new, so a component made by a first-frame hook is
    // started in this same call.
    while (!state.awaitingFirstFrame.empty()) {
        state.starting.swap(state.awaitingFirstFrame);
        for (Handle<Component> handle : state.starting) {
            Component* component = handle.get();
            if (!component) continue;
            // Cleared even if the component is not running, or enabling it later would not queue
            // it again.
            component->listedHooks_ &= static_cast<uint8_t>(~Component::kFirstFrameHook);
            if (!component->running_) continue;
            // Set before `Enlist`, which would otherwise queue the component for a second
            // first-frame hook.
            component->started_ = true;
            Enlist(*component);
            RunGuarded("first-frame hook", component, [component] { component->OnFirstFrame(); });
        }
        state.starting.clear();
    }
}

}  // namespace vuror::platform
