#pragma once
// Raises the scripts' per-frame, late-frame and physics-step events (`Engine.Looper`).

#include "platform/base/ScriptHandles.h"
#include "platform/scene/Behaviour.h"

namespace vuror::platform {

class ScriptState;

class ScriptLooper : public Behaviour {
public:
    /// From now on it serves that state, and no longer the one before.
    void Attach(const ScriptState& state);
    void Detach();

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;

    ScriptFunctionRef frame_;
    ScriptFunctionRef lateFrame_;
    ScriptFunctionRef physicsStep_;
};

}  // namespace vuror::platform
