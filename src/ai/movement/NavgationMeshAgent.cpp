/*
 * Drives the platform's navigation agent for one unit. The init hook fetches and tunes the agent,
 * a search gives it a path or a bare destination, and the update then watches the walk until the
 * unit arrives, is blocked, may not move or loses its path. The state moves from prepared to
 * searching to stopped through the base class, and a search that is refused leaves it as it was.
 */
#include "ai/movement/NavgationMeshAgent.h"

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/Navigation.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

// So high that a unit starts, stops and turns at once.
constexpr float kAcceleration = 1000;
constexpr float kAngularSpeed = 9000;
constexpr float kSampleRadius = 5;

}  // namespace

// Takes the agent already on the object if there is one, so a second run only sets the same values
// again.
void NavgationMeshAgent::onInitPath() {
    mnavMeshAgent = self->object().GetOrAddComponent<NavAgent>();
    NavAgent& agent = *mnavMeshAgent;
    agent.stoppingDistance = 0;
    agent.speed = self->move_speed();
    agent.acceleration = kAcceleration;
    agent.angularSpeed = kAngularSpeed;
    agent.autoBraking = true;
    agent.autoRepath = true;
    SetNavgationState(NavgationState::Prepared);
}

std::optional<NavPath> NavgationMeshAgent::FindCompletePath(Vec3 point) const {
    if (!mnavMeshAgent) return std::nullopt;
    NavPath path = mnavMeshAgent->FindPath(point);
    if (path.isComplete()) return path;

    // The sample can find nothing; `path` is then still the incomplete first one, and the last
    // line turns it into no result.
    const std::optional<Vec3> nearest = Navigation::Sample(point, kSampleRadius, Navigation::Area("Walkable"));
    if (nearest) path = mnavMeshAgent->FindPath(*nearest);
    return path.isComplete() ? std::optional(std::move(path)) : std::nullopt;
}

void NavgationMeshAgent::onSearchPath(const Transform& goal, float stopDistance) {
    if (!mnavMeshAgent) return;
    NavAgent& agent = *mnavMeshAgent;
    // With a limit of 0.2, a goal 0.15 away returns here, and neither the state nor a walk under
    // way is touched.
    if (Length(Flat(goal.position() - agent.transform().position())) <= mCheckStopDistance) return;

    if (usePath) {
        // A request that leads nowhere leaves the unit on the way it was going.
        const std::optional<NavPath> path = FindCompletePath(goal.position());
        if (!path) return;
        // Read anew at each search, because the unit's speed may have changed since the agent was
        // set up.
        agent.speed = self->move_speed();
        agent.SetPath(*path);
        agent.Resume();
        agent.stoppingDistance = stopDistance;
        // A path the agent cannot take is given up for the way nearest to the goal itself.
        if (agent.Status() == PathStatus::Invalid) {
            agent.ResetPath();
            agent.SetDestination(goal.position());
        }
    } else {
        agent.speed = self->move_speed();
        agent.stoppingDistance = stopDistance;
        agent.SetDestination(goal.position());
        agent.Resume();
    }
    SetNavgationState(NavgationState::SearchPath);
}

void NavgationMeshAgent::OnUpdate(float deltaTime) {
    if (!isMoving()) return;
    if (!self->CanMove() || !CheckPathVaid()) return StopMove();

    // From here the frame runs to its end: `SyncMoveState` is called even when the line before has
    // just stopped the unit, unlike after the early return above.
    SyncTargetPoint();
    if (CheckReached() || CheckObstacled(deltaTime)) StopMove();
    SyncMoveState();
}

bool NavgationMeshAgent::CheckPathVaid() const {
    return mnavMeshAgent && mnavMeshAgent->Status() != PathStatus::Invalid;
}

bool NavgationMeshAgent::CheckReached() {
    // Equality counts as arrival, so a stop distance of 0 can be met. A unit that is not moving
    // has never reached anything.
    return isMoving() && CheckPathVaid() && mnavMeshAgent->RemainingDistance() <= mnavMeshAgent->stoppingDistance;
}

void NavgationMeshAgent::onStopPath() {
    if (!mnavMeshAgent) return;
    mnavMeshAgent->Stop();
    SetNavgationState(NavgationState::StopPath);
}

void NavgationMeshAgent::onDestroyPath() {
    // The agent stays on the object and the handle is kept, so a later init finds the same one.
    if (mnavMeshAgent) SetNavgationState(NavgationState::StopPath);
}

bool NavgationMeshAgent::IsPointWalkable(Vec3 point) {
    // Walkable here means reachable from where the agent stands, with no nearby place accepted
    // instead. Without an agent no point is.
    return mnavMeshAgent && mnavMeshAgent->FindPath(point).isComplete();
}

}  // namespace vuror
