#pragma once
// Glides a number from one value to another over game time. It is a component of its host object, so it waits while
// the host is inactive and goes with it; it removes itself when it ends, and destroying it stops it.

#include "platform/base/Delegate.h"
#include "platform/scene/SceneObject.h"

namespace vuror::platform {

class ValueTween final : public Component {
public:
    enum class Ease { Linear, In, Out, InOut };

    struct Options {
        float from = 0;
        float to = 1;
        float duration = 1;
        Ease ease = Ease::Linear;
        /// Once a frame, never inside `Start`; the last value is exactly `to`.
        Delegate<void(float)> onValue;
        Callback onEnd;
    };

    static Handle<ValueTween> Start(SceneObject& host, Options options);

private:
    void OnFrame() override;

    Options options_;
    float elapsed_ = 0;
};

}  // namespace vuror::platform
