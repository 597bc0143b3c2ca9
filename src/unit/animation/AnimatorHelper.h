#pragma once
// Sits on a showcase model and restarts one set of its effects each time one of its two idle clips begins.

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Animator;
}

namespace vuror {

class AnimatorHelper : public Behaviour {
public:
    using Effects = std::vector<Handle<Transform>>;

    // What the looping clip starts and ends.
    Effects Circle_Start;
    Effects Circle_End;
    // What the one-off clip starts and ends, and what it ends only as it begins.
    Effects Action_Start;
    Effects Action_End;
    Effects Access_Stop;

    /// "Circle" or "Action": restarts that set when it is due, and "Action" also ends `Access_Stop`. Others: nothing.
    void Fx_Start(const std::string& name);
    /// "Circle" or "Action": ends that set.
    void Fx_End(const std::string& name);

private:
    static void SetActive(const Effects& effects, bool active);
    static void Restart(const Effects& effects);

    void OnEnabled() override { SetActive(Action_Start, false); }
    void OnFirstFrame() override;
    void OnFrame() override;

    Handle<Animator> animator;
    // Whether the set is due to restart with its clip.
    bool isAction = false;
    bool isCircle = true;
};

}  // namespace vuror
