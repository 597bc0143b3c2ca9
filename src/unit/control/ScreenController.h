#pragma once
// The touch controller of the player's hero, which owns it. A tap selects an enemy or walks the hero, a long drag keeps
// re-aiming the walk, the joystick walks it in the camera's frame, and the team follows for as long as a walk lasts.

#include <optional>
#include <set>

#include "core/TeamType.h"
#include "core/message/MobaMessage.h"
#include "platform/scene/Layers.h"
#include "unit/UnitController.h"

namespace vuror::platform {
class Camera;
}

namespace vuror {

class ScreenController : public UnitController {
public:
    /// A touch counts as moving only after this many seconds.
    static constexpr float MoveTimeInterval = 0.1f;

    struct Pick {
        /// The object of the unit that was meant, if any.
        Handle<SceneObject> object;
        std::optional<Vec3> groundPoint;
    };

    static bool CheckTeamType(UnitHandle a, UnitHandle b);
    /// The boss whose select capsule the ray hits first.
    static Handle<SceneObject> CheckBoss(const Ray& ray);
    /// A boss under the screen point, or else the enemy or neutral unit nearest to the ground under it.
    static Pick SearchByRadius(const Camera& camera, Vec3 point, LayerMask ground, float radius, TeamType enemyTeam);
    static bool CheckTouchUI(Vec3 point);
    static void ClearTargetIcon(Handle<Transform> mark);

    void OnInit() override;
    void OnStart() override { EnableControl(true); }
    void OnStop() override { EnableControl(false); }
    void OnExit() override;

    /// It cannot be enabled in a battle that only plays by itself.
    void EnableControl(bool enabled);
    /// Also gives the hero its AI back.
    void EndControl();

    void OnTouchDown(Vec3 point, int index) override;
    void OnTouchMove(Vec3 point, int index, float deltaTime) override;
    void OnTouchUp(Vec3 point, int index) override;
    /// The battle camera's report of a touch that did not drag it.
    void UpdateTouchUp(Vec3 point) { OnTouchUp(point, 0); }

    void ProcessPoint(Vec3 point);
    void UpdateMoveTarget(Vec3 point);
    void ClickMoveToObject(Handle<SceneObject> object);
    void ClickMoveToPoint(Vec3 point, bool showClick, bool canCancelJijie);
    void DrawMouseClick(Handle<Transform> target, bool isGround, bool canCancelJijie);
    /// Whether the hero can walk to the point, or to ground near it.
    bool onSearchPath(Vec3 point) const;
    void ClearTarget() { ClearTargetIcon(targetIcon); }
    void ClearScreenTarget() { mScreenTarget = nullptr; }

    /// Whether a walk over the ground gathers the team.
    bool isJiJie = true;

private:
    bool IsLocked() const;
    void SetListening(bool listening);

    void OnGather(const MobaMessage& message);
    void OnGatherEnd(const MobaMessage& message);
    void OnWalkStart(const MobaMessage& message);
    void OnMoveEnd(const MobaMessage& message);
    void OnJoystickMove(const MobaMessage& message);
    void OnJoystickUp(const MobaMessage& message);
    void OnGuideMove(const MobaMessage& message);
    void OnGuideTap(const MobaMessage& message);

    bool touchDownUI = false;
    /// Real seconds.
    double touchDownTimestamp = 0;
    /// How long the touch has been held.
    float moveTimeInterval = 0;
    Handle<Transform> targetIcon;
    Handle<Transform> mScreenTarget;
    /// The ids of the units that have stopped since the last gathering ended.
    std::set<int> heroMoveEndDic;
    /// Whether the player is walking the hero, whose AI is off meanwhile.
    bool isMoveControlStart = false;
};

}  // namespace vuror
