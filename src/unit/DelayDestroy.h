#pragma once
// Two behaviours that remove their object after a while of game time.

#include "platform/scene/Behaviour.h"

namespace vuror {

class DelayDestroy : public Behaviour {
public:
    /// Starts the wait again.
    void SetCurrentTime();

    float delayTime = 2;
    /// Otherwise the object is only deactivated.
    bool isNeedDestroy = true;
    /// Called when the object is destroyed, by whomever.
    Callback callBack;
    double CurrentTime = 0;

private:
    void OnFirstFrame() override { SetCurrentTime(); }
    void OnFrame() override;
    void OnDestruction() override { std::exchange(callBack, nullptr)(); }
};

class DestroyTime : public Behaviour {
public:
    /// Seconds left; 0 at the start stands for 1.
    float DesTime = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace vuror
