#pragma once
// The unit component through which everything moves or turns a unit. A unit that moves has a path-following agent;
// every unit has the rings of slots in which its attackers stand.

#include <memory>
#include <optional>

#include "ai/movement/MovementTypes.h"
#include "core/task/Task.h"
#include "unit/UnitComponent.h"

namespace vuror {

class Destination;
class NavgationAgent;

class MoveController : public UnitComponent {
public:
    /// As a stop distance: the unit's attack range against the target.
    static constexpr float kAttackRange = -1;

    void OnInit() override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnStop() override;
    void OnExit() override;

    /// A request that is accepted interrupts the unit's skill by force, even when no path is found.
    void MoveToTarget(UnitHandle target, float stopDistance);
    void MoveToPoint(std::optional<Vec3> point, float stopDistance);
    void StopMove();
    bool isMoving() const;
    bool CheckReached();
    Handle<Transform> AssignNavTarget(UnitHandle target, DistanceToTargetType mode);
    Vec3 GetNearestWalkableNode(Vec3 point);
    bool IsPointWalkable(Vec3 point);
    bool GetTagsChange();

    /// A fast turn is done at once; a smooth one gives its task.
    Task TurnToTarget(std::optional<Vec3> point, bool isFast, bool isForce = false);
    void StopTurn();
    /// Eases towards the rotation, for at most eleven steps.
    Routine TurnToTarget_Coroutinue2(Quat rotation);
    /// Turns by the angle to the rotation in coarse steps: right when it is over 90, otherwise left.
    Routine TurnToTarget_Coroutinue(Quat rotation);

    void CreateArroundPoints();
    void ClearArroundPionts();
    /// Both reserve a slot round this unit for the attacker `owner`.
    std::optional<Vec3> GetNearestPoint(UnitHandle owner);
    std::optional<Vec3> GetNearestPointOffset(UnitHandle owner);
    void ReleaseArroundPoint(UnitHandle owner);
    std::optional<Vec3> GetArroundPoint(UnitHandle /*unit*/) const { return std::nullopt; }
    void OnDrawGizmos() const;

    bool isMovingEntity = false;
    /// It is a component of the unit too, and the unit owns it. Null for a unit that does not move.
    Handle<NavgationAgent> navAgent;

private:
    /// Whether the unit may go somewhere; if so, its skill is interrupted.
    bool BeginMove();
    void EnableRotAndMove(bool enabled);

    std::shared_ptr<Destination> mDestination;
    Task TaskTurn;
};

}  // namespace vuror
