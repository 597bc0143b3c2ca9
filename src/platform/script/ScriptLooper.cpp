/*
 * Passes a behaviour's frame, late-frame and physics-step callbacks on to three script functions.
 * Attach looks them up by name once, so a function stored later under the same name is not called
 * until the next Attach; an empty reference is skipped.
 */
#include "platform/script/ScriptLooper.h"

#include "platform/base/Time.h"
#include "platform/script/ScriptState.h"

namespace vuror::platform {
namespace {

void Raise(ScriptFunctionRef event, float seconds) {
    if (event) (*event)({seconds});
}

}  // namespace

void ScriptLooper::Attach(const ScriptState& state) {
    frame_ = state.FindFunction("Engine.Looper.Frame.Raise");
    lateFrame_ = state.FindFunction("Engine.Looper.LateFrame.Raise");
    physicsStep_ = state.FindFunction("Engine.Looper.PhysicsStep.Raise");
}

void ScriptLooper::Detach() {
    frame_ = lateFrame_ = physicsStep_ = nullptr;
}

void ScriptLooper::OnFrame() {
    Raise(frame_, Time::delta());
}

void ScriptLooper::OnLateFrame() {
    Raise(lateFrame_, Time::delta());
}

void ScriptLooper::OnPhysicsStep() {
    Raise(physicsStep_, Time::kPhysicsStep);
}

}  // namespace vuror::platform
