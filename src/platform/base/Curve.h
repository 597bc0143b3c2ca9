#pragma once
// A keyframe curve: cubic between keys, held beyond its ends, 0 when empty. A plain value.
// In JSON it is {"keys": [{"time": 0, "value": 1, "inSlope": 0, "outSlope": 0}, ...]}.

#include <vector>

#include "platform/base/Platform.h"

namespace vuror::platform {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys) { SetKeys(std::move(keys)); }

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    /// The time of the last key.
    float duration() const { return keys_.empty() ? 0 : keys_.back().time; }
    bool empty() const { return keys_.empty(); }

    const std::vector<CurveKey>& keys() const { return keys_; }
    void SetKeys(std::vector<CurveKey> keys);
    void AddKey(CurveKey key);

private:
    std::vector<CurveKey> keys_;
};

}  // namespace vuror::platform
