/*
 * Builds curves and evaluates them by binary search, which relies on SetKeys and AddKey keeping
 * the keys sorted by time.
 */
#include "platform/base/Curve.h"

#include <algorithm>

namespace vuror::platform {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The slopes default to 0, so the curve leaves and arrives flat.
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys_, time, {}, &CurveKey::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    const CurveKey& from = *std::prev(next);
    const CurveKey& to = *next;
    // Above zero, because next is strictly later than time and from is not.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Cubic Hermite form: Linear(0, 0, 2, 4) at 0.5 has t = 0.25 and gives 0.625 + 0.375 = 1.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - to.inSlope * t);
}

void Curve::SetKeys(std::vector<CurveKey> keys) {
    keys_ = std::move(keys);
    std::ranges::stable_sort(keys_, {}, &CurveKey::time);
}

void Curve::AddKey(CurveKey key) {
    // Goes after keys of equal time, so Evaluate at that time gives the newest.
    keys_.insert(std::ranges::upper_bound(keys_, key.time, {}, &CurveKey::time), key);
}

}  // namespace vuror::platform
