#pragma once
// Fades the obstacle that stands between a camera point and the player's hero, so the hero stays in sight. It sits on
// a camera object of the battle scene, which sets it up.

#include "core/UnitHandle.h"
#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Camera;
}

namespace vuror {

class CameraTransparent final : public Behaviour {
public:
    /// How far from the camera point an obstacle may stand and still be faded.
    static constexpr float kFadeReach = 100;
    static constexpr float kFadedAlpha = 0.5f;

    Handle<SceneObject> last_obj;
    bool isActive = false;
    bool isDebug = false;
    Handle<Transform> cameraPoint;
    UnitHandle player;

private:
    void OnFrame() override;
    /// The middle of the player's hero, if there is one.
    std::optional<Vec3> PlayerPoint();
    void SetAlpha(float alpha);
};

/// Only keeps the main camera; the offsets are for the scene's author.
class FollowCamera final : public Behaviour {
public:
    Vec3 relativePosition;
    Vec3 relativeRotation;
    Handle<Camera> mainCamera;

private:
    void OnFirstFrame() override;
};

}  // namespace vuror
