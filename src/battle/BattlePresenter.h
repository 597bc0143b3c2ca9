#pragma once
// What the battle asks of the cameras and the HUD, which are above it. The application installs the real presenter;
// without one every request does nothing, and the battle plays the same.

#include <optional>
#include <string>

#include "core/UnitHandle.h"
#include "platform/base/Delegate.h"
#include "platform/base/Math.h"

namespace vuror::platform {
class Transform;
}

namespace vuror {

class BattlePresenter {
public:
    static BattlePresenter& Instance();
    /// The presenter must outlive its use; null puts the idle one back, as does a reset of the process state.
    static void Install(BattlePresenter* presenter);

    virtual ~BattlePresenter() = default;

    // Cameras.
    /// The battle camera follows the hero that the player now controls; it glides there unless `immediately`.
    virtual void FollowHero(UnitHandle /*hero*/, bool /*immediately*/) {}

    /// The last step of a battle's set-up: places the battle camera for that row of "SysBattleSceneVo".
    virtual void InitCamera(const std::string& /*sceneId*/) {}
    /// Ends the grey-screen effect.
    virtual void FinishGray() {}
    /// A scene's map points have been made: starts a new table of the night-exploration slots.
    virtual void InitNightExploration() {}
    /// The battle camera's transform, which shakes move and whose frame the joystick walks in.
    virtual Handle<Transform> BattleCamera() { return nullptr; }
    /// Adds or removes a handler of the battle camera's touch-up event, which gives a tap's first screen point.
    virtual void SetTouchUpListening(Delegate<void(Vec3)> /*handler*/, bool /*listening*/) {}

    /// What head-up elements multiply their screen points by before unprojecting them: the grey screen's down-scaling
    /// factor while it runs, else 1.
    virtual float HeadUpScreenScale() { return 1; }
    /// Whether the fog of war hides that screen point, in whole pixels; none while there is no fog of war.
    virtual std::optional<bool> IsMaskedByFog(int /*x*/, int /*y*/) { return std::nullopt; }

    // HUD.
};

}  // namespace vuror
