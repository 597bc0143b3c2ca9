#pragma once
// A cut-out puppet: a component that plays named animations of its children, once or in a loop.

#include <string>

#include "platform/animation/ClipPlayer.h"

namespace vuror::platform {

class Skeleton2D final : public ClipPlayer {
public:
    const std::string& animationName() const { return startClip; }
    /// Starts that animation, unless it is playing already. An empty or unknown name stops the puppet.
    void SetAnimationName(std::string name);

    /// Read when the animation reaches its end.
    bool loop = false;

private:
    bool Repeats(const AnimationClip&) const override { return loop; }
};

}  // namespace vuror::platform
