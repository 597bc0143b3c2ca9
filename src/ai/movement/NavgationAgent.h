#pragma once
// What following a path means to a unit, however the path is found: the point it walks towards, which rides on the
// unit it chases; the move state; and the messages that announce it. The unit owns it as a component, and the move
// controller forwards its hooks as well, so each hook must bear being run twice.

#include <optional>
#include <string>

#include "ai/movement/MovementTypes.h"
#include "platform/base/Math.h"
#include "unit/UnitComponent.h"

namespace vuror {

class NavgationAgent : public UnitComponent {
public:
    /// The least stop distance of a move to a point.
    static constexpr float mPadding = 0.1f;
    /// No path is searched to a goal this near.
    static constexpr float mCheckStopDistance = 0.2f;

    /// Where the points live while they follow nobody.
    static Handle<Transform> mNavTargets();
    /// Destroys every unit's point, at the end of a battle.
    static void ClearAllNavTargets();

    void OnInit() override;
    void OnStop() override;
    void OnDeath(UnitHandle attacker) override;
    void OnExit() override;

    void MoveToTarget(UnitHandle target, float stopDistance, DistanceToTargetType mode);
    void MoveToPoint(std::optional<Vec3> point, float stopDistance);
    void MoveToPoint(Handle<Transform> goal, float stopDistance);
    void StopMove();
    /// Puts the point on the target or, near by, on a slot round the unit that is being followed. Null when it follows
    /// nobody or the target is dead.
    Handle<Transform> AssignNavTarget(UnitHandle target, DistanceToTargetType mode);

    UnitHandle mTarget() const { return mtarget; }
    /// Gives up the slot round the unit that was followed before.
    void SetTarget(UnitHandle target);
    /// The zero vector when it has no point.
    Vec3 TargetPosition() const;

    NavgationState state() const { return mNavgationState; }
    bool isSearchingPath() const { return mNavgationState == NavgationState::SearchPath; }
    virtual bool isMoving() const { return mIsMoving; }

    void InitPath() { onInitPath(); }
    void DestroyPath() { onDestroyPath(); }

    virtual Vec3 GetNearestWalkableNode(Vec3 point) { return point; }
    virtual bool IsPointWalkable(Vec3 /*point*/) { return true; }
    virtual bool CheckReached() { return false; }
    virtual void EnableRotAndMove(bool /*enabled*/) {}
    virtual bool GetTagsChange() { return false; }

protected:
    virtual void onInitPath() {}
    virtual void onSearchPath(const Transform& /*goal*/, float /*stopDistance*/) {}
    virtual void onStopPath() {}
    virtual void onDestroyPath() {}
    virtual bool CheckObstacled(float /*deltaTime*/) { return false; }
    virtual void CreateObstacle() {}
    virtual void EnableObstacle(bool /*enabled*/) {}
    virtual void DestroyObstacle() {}

    void SetNavgationState(NavgationState state);
    void SyncTargetPoint();
    void SyncMoveState();

private:
    void CreateNavTarget();
    void AddNavTarget();
    void DestroyNavTarget();
    /// Whether the unit is alive and has its point.
    bool IsReadyToMove();
    void ReleaseSlot();
    /// A unit that left the map alive was never stopped, and its slot is still held under its old id.
    void ForgetLastLife();

    NavgationState mNavgationState = NavgationState::None;
    bool mIsMoving = false;
    UnitHandle mtarget;
    /// The same unit as an object: its rings outlast its id, and so must the way back to the slot held there.
    Handle<Entity> mpretarget;
    Handle<Transform> mNavTarget;
    int unitId_ = 0;
    std::string navTargetName_;
    Vec3 mNavTargetOffset;
};

}  // namespace vuror
