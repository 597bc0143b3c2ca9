#pragma once
// On the hero model of the character-creation scene: after the entrance, a drag across the model swings the creation
// camera's rig a little round the hero and springs it back when the drag ends, and a tap plays victory and rest in
// turn. `CameraAutoRotate` spins a camera while a switch shared by all of them is on.

#include "core/task/CoroutineManager.h"
#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Camera;
class RotationTween;
}  // namespace vuror::platform

namespace vuror {

class Hero;

class CameraRotate final : public Behaviour {
public:
    static constexpr float kRayLength = 9999;
    static constexpr float kDegreesPerPixel = 0.2f;
    /// How far the rig may swing either way, in degrees of yaw.
    static constexpr float kSwing = 20;
    /// The resting yaws after a drag that ended right of, or left of, where it began.
    static constexpr float kRestRight = -10;
    static constexpr float kRestLeft = 20;

    void InitModel(Handle<SceneObject> model);
    void InitStart() { InitModel(object()); }
    Routine PlayAppear(float delay);
    Routine AppearStop(Handle<Hero> hero);
    Routine WinStop(Handle<Hero> hero);
    Routine RestStop(Handle<Hero> hero);
    void ShowNanAppearEffect();
    void ShowNnAppearEffect();
    void ShowNanWinEffect();
    void ShowNvWinEffect();

    bool canCheckTouch = false;
    Handle<Camera> m_createCamera;
    Handle<SceneObject> m_modelObj;
    /// The camera's parent, which turns.
    Handle<SceneObject> m_rotateObj;
    Handle<RotationTween> tr;
    /// Named so: the pointer stands right of where the press began.
    bool isLeft = false;
    Vec3 m_curFramePoint;
    /// Zero: there is no previous frame.
    Vec3 m_priorFramePoint;
    Vec3 m_oldPoint;
    bool canGet = true;
    bool m_press = false;
    /// The pointer has not moved during this press, so its release is a tap.
    bool m_canShow = true;
    bool isWin = true;
    Handle<SceneObject> effect_nanzhujue_appear;
    Handle<SceneObject> effect_nvzhujue_appear;
    Handle<SceneObject> effect_nanzhujue_win;
    Handle<SceneObject> effect_nvzhujue_win;

private:
    void OnFirstFrame() override { InitStart(); }
    void OnFrame() override;
    void OnDestruction() override { mCoroutineManager.StopAllCoroutine(); }
    void Turn();
    void SwingRig(float diff);
    void Release();
    void SpringBack();
    void PlayVictory();
    void PlayRest();
    bool IsMale() const;
    enum class Animation { Appear, Victory, Rest };
    /// Waits until that animation has nearly played, then switches it off.
    Routine StopWhenDone(Handle<Hero> hero, Animation animation);

    CoroutineManager mCoroutineManager;
};

class CameraAutoRotate final : public Behaviour {
public:
    static void StartRotate() { m_canRotate = true; }
    static void EndRotate() { m_canRotate = false; }

    Handle<Camera> m_rotateCamera;
    /// Degrees per frame.
    float rotateSpeed = 0;
    static inline bool m_canRotate = false;

private:
    void OnFrame() override;
};

}  // namespace vuror
