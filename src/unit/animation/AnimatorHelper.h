#pragma once
// Sits on a showcase model and restarts one set of its effects each time one of its two idle clips begins.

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

private:
    static void SetActive(const Effects& effects, bool active);
    static void Restart(const Effects& effects);

    void OnEnabled() override { SetActive(Action_Start, false); }
    void OnFirstFrame() override;
    void OnFrame() override;
    void FollowCircleClip();
    void FollowActionClip();

    Handle<Animator> animator;
    // Whether the set is due to restart with its clip.
    bool isAction = false;
    bool isCircle = true;
};

}  // namespace vuror
