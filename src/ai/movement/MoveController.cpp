/*
 * Takes orders to move or turn a unit, checks whether it may obey, and passes movement on to the
 * navigation agent. Turning is done here, on the unit's transform, with the agent's own rotation
 * and movement switched off during a smooth turn. The unit also holds the Destination in which
 * attackers reserve places, made at init and given up at exit. Without an agent the queries still
 * answer, as for a unit that stands where it should.
 */
#include "ai/movement/MoveController.h"

#include "ai/UnitFeature.h"
#include "ai/movement/DestinationManager.h"
#include "ai/movement/NavgationMeshAgent.h"
#include "core/log/MobaProfiler.h"
#include "platform/base/Time.h"
#include "unit/Entity.h"
#include "unit/EntityFacadeForUnitComponentManager.h"

namespace vuror {
namespace {

/// A chase makes for a slot once the target is nearer than the stop distance and this.
constexpr float kNearByMargin = 10;
/// The cosine within which a unit already faces a point.
constexpr float kFacing = 0.9f;
// Both the wait between two turning steps and the time counted for each.
constexpr float kTurnStepTime = 0.01f;
constexpr float kTurnTime = 0.1f;
// The share of the remaining rotation covered per second of frame time.
constexpr float kTurnRate = 15;
constexpr float kCoarseTurnStep = 27;

}  // namespace

void MoveController::OnInit() {
    // The agent is added once and kept; a later init finds the handle set and just initialises it
    // again.
    if (isMovingEntity && !navAgent)
        navAgent = self->FacadeUnitComponentManager().AddUnitComponent<NavgationMeshAgent>();
    if (isMovingEntity && navAgent) navAgent->OnInit();
    CreateArroundPoints();
}

void MoveController::OnStart() {
    if (navAgent) navAgent->OnStart();
}

void MoveController::OnUpdate(float deltaTime) {
    if (navAgent) navAgent->OnUpdate(deltaTime);
}

void MoveController::OnStop() {
    if (navAgent) navAgent->OnStop();
}

void MoveController::OnExit() {
    // The rings go first, while the agent still exists.
    ClearArroundPionts();
    if (navAgent) navAgent->OnExit();
}

bool MoveController::BeginMove() {
    if (!navAgent || !self->CanMove()) return false;
    self->InterruptAction(SkillInterruptType::Force);
    // Tested again because the interruption runs other code, during which the handle may have
    // become empty.
    return navAgent != nullptr;
}

void MoveController::MoveToTarget(UnitHandle target, float stopDistance) {
    // The target is tested on both sides of BeginMove, since interrupting the skill may also cost
    // the target. Without a target at the start, the skill is not interrupted.
    if (!target || !BeginMove() || !target) return;
    // The marker is replaced before the distance is compared, or -1 would count as a real stop
    // distance.
    if (stopDistance == kAttackRange) stopDistance = self->GetAttackRange(target);

    const float distance = UnitFeature::DistanceToTarget(self, target);
    // With a stop distance of 2, a target 11.9 away is near and one exactly 12 away is still far.
    const bool isNear = distance < stopDistance + kNearByMargin;
    navAgent->MoveToTarget(target, stopDistance,
                           isNear ? DistanceToTargetType::NearByTarget : DistanceToTargetType::FarFromTarget);
}

void MoveController::MoveToPoint(std::optional<Vec3> point, float stopDistance) {
    // An empty point is ruled out first, so that it does not interrupt the skill.
    if (point && BeginMove()) navAgent->MoveToPoint(point, stopDistance);
}

void MoveController::StopMove() {
    if (navAgent) navAgent->StopMove();
}

bool MoveController::isMoving() const {
    return navAgent && navAgent->isMoving();
}

bool MoveController::CheckReached() {
    // No agent counts as having arrived, so that a caller waiting for arrival is not held up by a
    // unit that cannot walk.
    return !navAgent || navAgent->CheckReached();
}

Handle<Transform> MoveController::AssignNavTarget(UnitHandle target, DistanceToTargetType mode) {
    return navAgent ? navAgent->AssignNavTarget(target, mode) : nullptr;
}

Vec3 MoveController::GetNearestWalkableNode(Vec3 point) {
    // Without an agent the answer is the unit's own position, whatever point was asked about.
    return navAgent ? navAgent->GetNearestWalkableNode(point) : self->transform().position();
}

bool MoveController::IsPointWalkable(Vec3 point) {
    return !navAgent || navAgent->IsPointWalkable(point);
}

bool MoveController::GetTagsChange() {
    return navAgent && navAgent->GetTagsChange();
}

Task MoveController::TurnToTarget(std::optional<Vec3> point, bool isFast, bool /*isForce*/) {
    // A refused request returns before StopTurn, so a turn already under way goes on.
    if (!point || !self->isLive() || !self->CanRoatate()) return nullptr;
    StopTurn();

    Transform& body = self->transform();
    if (isFast) {
        // The point is taken at the unit's own height, which keeps the body from tilting up or
        // down.
        body.LookAt({point->x, body.position().y, point->z});
        return nullptr;
    }
    const Vec3 direction = Normalized(Flat(*point - body.position()));
    // Zero means the point has no horizontal direction from the unit, as when it is straight
    // above. The cosine limit is about 26 degrees: a point 20 degrees off (0.94) needs no turn,
    // one 30 degrees off (0.87) does. Null is returned in both cases, as after a fast turn.
    if (direction == kZero || glm::dot(direction, body.forward()) > kFacing) return nullptr;
    TaskTurn = mCoroutineManager.StartCoroutine(TurnToTarget_Coroutinue2(LookRotation(direction)));
    return TaskTurn;
}

void MoveController::StopTurn() {
    // The member is emptied before the coroutine is stopped, so a second call finds nothing to
    // stop.
    if (TaskTurn) mCoroutineManager.StopCoroutine(std::exchange(TaskTurn, nullptr));
}

void MoveController::EnableRotAndMove(bool enabled) {
    if (navAgent) navAgent->EnableRotAndMove(enabled);
}

Routine MoveController::TurnToTarget_Coroutinue2(Quat rotation) {
    EnableRotAndMove(false);
    // The loop counts nominal steps, not real time, and stops early once the angle is gone.
    for (float elapsed = 0; elapsed < kTurnTime && Angle(rotation, self->transform().rotation()) > 0;
         elapsed += kTurnStepTime) {
        // Each step covers part of what is left: a frame of 0.02 s gives 0.3, so 100 degrees
        // shrink to about 70, then 49. The turn eases out and may end a little short of the
        // rotation.
        self->transform().SetRotation(Lerp(self->transform().rotation(), rotation, Time::delta() * kTurnRate));
        co_await Seconds{kTurnStepTime};
    }
    EnableRotAndMove(true);
}

Routine MoveController::TurnToTarget_Coroutinue(Quat rotation) {
    const float angle = Angle(rotation, self->transform().rotation());
    const float step = angle > 90 ? kCoarseTurnStep : -kCoarseTurnStep;
    EnableRotAndMove(false);
    for (float turned = 0; angle > std::abs(turned); turned += step) {
        self->transform().RotateAbout(kUp, step);
        co_await Seconds{kTurnStepTime};
    }
    EnableRotAndMove(true);
}

void MoveController::CreateArroundPoints() {
    const MobaProfiler::Span span("CreateArroundPoints");
    // The guard keeps the present rings across repeated inits; after an exit they are looked up or
    // made anew.
    if (!mDestination)
        mDestination = DestinationManager::CreateDestination(self->transform(), ArroundPointType::Circle);
}

void MoveController::ClearArroundPionts() {
    if (!mDestination) return;
    mDestination->ClearArroundPionts();
    // The key is read from the Destination itself, so this must come before the pointer is reset.
    DestinationManager::RemoveDestination(mDestination->GetTarget());
    mDestination.reset();
}

std::optional<Vec3> MoveController::GetNearestPoint(UnitHandle owner) {
    const MobaProfiler::Span span("GetNearestPoint");
    if (!mDestination || !owner) return std::nullopt;
    // The range is that of the attacker against this unit, so each attacker gets a place that
    // suits its own reach.
    return mDestination->GetNearestPoint(owner, owner->GetAttackRange(self));
}

std::optional<Vec3> MoveController::GetNearestPointOffset(UnitHandle owner) {
    if (!mDestination || !owner) return std::nullopt;
    return mDestination->GetNearestPointOffset(owner, owner->GetAttackRange(self));
}

void MoveController::ReleaseArroundPoint(UnitHandle owner) {
    if (mDestination) mDestination->ReleasePoint(owner);
}

void MoveController::OnDrawGizmos() const {
    if (mDestination) mDestination->OnDrawGizmos();
}

}  // namespace vuror
