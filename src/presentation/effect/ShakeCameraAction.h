#pragma once
// The high effect that shakes the battle camera on a circle which shrinks to nothing. The row's parameters are the
// radius, the radians turned in all, and the seconds. While one shake runs, another is refused.

#include "effect/high/BaseHighEffAction.h"

namespace vuror {

class ShakeCameraAction : public BaseHighEffAction {
public:
    static inline bool isShakeCamera = false;

protected:
    bool IsInState() const override { return isShakeCamera; }
    void SetState() override;
    void StartHighEff() override;
    void RevertState() override;

private:
    Routine Shake(float amplitude, float frequency, float seconds);

    Handle<Transform> camera_;
    Vec3 orgLocalPosition;
    Vec3 orgPosition;
    bool isShaking_ = false;
};

}  // namespace vuror
