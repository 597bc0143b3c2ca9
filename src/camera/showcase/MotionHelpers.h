#pragma once
// Small components that templates carry to move their object by itself every frame: spin it, shrink it after a while,
// or keep it facing the camera.

#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Camera;
}

namespace vuror {

/// Spins while a switch shared by every one of them is on; the step is per frame.
class AutoRotate final : public Behaviour {
public:
    static void StartRotate() { m_canRotate = true; }
    static void EndRotate() { m_canRotate = false; }

    /// Its own object from its start on.
    Handle<SceneObject> m_rotateObj;
    /// Degrees per frame.
    float rotateSpeed = 0;
    static inline bool m_canRotate = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Shrinks its object to 1 % once it has been shown for longer than `time`.
class AutoScale final : public Behaviour {
public:
    static constexpr float kShrunk = 0.01f;

    float time = 4;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    float curTime = 0;
    bool isActive = false;
};

class BillBoard final : public Behaviour {
private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Handle<Camera> cameraToLookAt;
};

/// Turns at the speeds it had when it was made; later changes do nothing.
class CProtate final : public Behaviour {
public:
    float rotationSpeedX = 0;
    float rotationSpeedY = 90;
    float rotationSpeedZ = 0;

private:
    void OnCreation() override { rotationVector = {rotationSpeedX, rotationSpeedY, rotationSpeedZ}; }
    void OnFrame() override;

    Vec3 rotationVector;
};

class SelfRotate final : public Behaviour {
public:
    /// Degrees per second.
    float xRotate = 0;
    float yRotate = 0;
    float zRotate = 0;

private:
    void OnFrame() override;
};

}  // namespace vuror
