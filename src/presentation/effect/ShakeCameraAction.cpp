/*
 * Shakes the camera in three stages: `SetState` claims the shared flag and notes the camera's
 * place, `StartHighEff` runs the routine, and `RevertState` puts the camera back and frees the
 * flag.
 */
#include "presentation/effect/ShakeCameraAction.h"

#include <cmath>

#include "battle/BattlePresenter.h"
#include "platform/base/Global.h"
#include "platform/base/Time.h"
#include "platform/scene/Transform.h"

namespace vuror {
namespace {

// The order is that of the row's parameters.
enum ShakeParam : size_t { kAmplitude, kFrequency, kSeconds, kParamCount };

const ResetWithProcess kReset{ShakeCameraAction::isShakeCamera};

}  // namespace

void ShakeCameraAction::SetState() {
    BaseHighEffAction::SetState();
    // The seconds are a divisor in `Shake`, so zero, negative and NaN values are refused here.
    if (!HasParams(kParamCount) || !(Param(kSeconds) > 0)) return;

    isShaking_ = isShakeCamera = true;
    camera_ = BattlePresenter::Instance().BattleCamera();
    if (!camera_) return;
    orgLocalPosition = camera_->localPosition();
    orgPosition = camera_->position();
}

void ShakeCameraAction::StartHighEff() {
    if (!isShaking_) return Destroy();
    StartRoutine(Shake(Param(kAmplitude), Param(kFrequency), Param(kSeconds)));
}

Routine ShakeCameraAction::Shake(float amplitude, float frequency, float seconds) {
    float progress = 0;
    while (progress < 1) {
        progress += Time::delta() / seconds;
        const Vec3 direction(std::sin(frequency * progress), std::cos(frequency * progress), 0);
        // Each step starts from the noted position, so offsets do not add up. With amplitude 2,
        // the radius is 1 at half time.
        if (camera_) camera_->SetPosition(orgPosition + direction * Lerp(amplitude, 0, progress));
        co_await NextFrame{};
    }
    Destroy();
}

void ShakeCameraAction::RevertState() {
    // Only the shake that set the shared flag may clear it; a refused one leaves it alone.
    if (std::exchange(isShaking_, false)) {
        if (camera_) camera_->SetLocalPosition(orgLocalPosition);
        isShakeCamera = false;
    }
    BaseHighEffAction::RevertState();
}

}  // namespace vuror
