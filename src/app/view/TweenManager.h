#pragma once
// Marks the tweeners whose end is the end of a view's opening animation.

#include <vector>

#include "platform/ui/tween/Tweens.h"

namespace vuror {

class TweenManager : public Behaviour {
public:
    Handle<PositionTween> finalTweener;
    Handle<ScaleTween> tweenScale;
    /// For authoring; nothing reads it at run time.
    std::vector<Handle<Tweener>> tweeners;

    /// Makes it the only finish callback of each of the two.
    void SetTweenerCallback(const Callback& call) {
        if (finalTweener) finalTweener->SetOnFinished(call);
        if (tweenScale) tweenScale->SetOnFinished(call);
    }
    void CollectObjects() { tweeners = object().GetComponentsInChildren<Tweener>(Search::IncludeInactive); }
};

}  // namespace vuror
