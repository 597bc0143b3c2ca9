/*
 * Adds up frame time and reports an eased value until the duration is reached, then reports the
 * end value and calls `onEnd`.
 */
#include "platform/packages/ValueTween.h"

#include "platform/base/Time.h"

namespace vuror::platform {
namespace {

float Eased(ValueTween::Ease ease, float t) {
    // At a `t` of 0.5, `In` gives 0.25, `Out` 0.75 and `InOut` 0.5.
    switch (ease) {
        case ValueTween::Ease::In: return t * t;
        case ValueTween::Ease::Out: return t * (2 - t);
        case ValueTween::Ease::InOut: return t * t * (3 - 2 * t);
        default: return t;
    }
}

}  // namespace

Handle<ValueTween> ValueTween::Start(SceneObject& host, Options options) {
    const Handle<ValueTween> tween = host.AddComponent<ValueTween>();
    tween->options_ = std::move(options);
    return tween;
}

void ValueTween::OnFrame() {
    elapsed_ += Time::delta();
    // A duration of 0 fails this test, so the division is not reached.
    if (elapsed_ < options_.duration) {
        options_.onValue(Lerp(options_.from, options_.to, Eased(options_.ease, elapsed_ / options_.duration)));
        return;
    }
    Destroy(this);
    options_.onValue(options_.to);
    options_.onEnd();
}

}  // namespace vuror::platform
