/*
 * Walks an agent along the corners of a path over the navigation mesh. `SetDestination` searches
 * for a path and `Follow` stores it; `Step` then moves the transform, with speed, braking and
 * turning. Before a step or a query, `CatchUp` compares the transform and the mesh revision with
 * those last seen and searches again if either has changed. Distances are measured flat, while the
 * height comes from the ground plus a lift that the game may have given the agent.
 */
#include "platform/navigation/NavAgent.h"

#include <algorithm>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavWorld.h"
#include "platform/navigation/Navigation.h"

namespace vuror::platform {
namespace {

/// How far off the mesh a destination may lie.
constexpr float kDestinationReach = 5;
/// A path that a change of the mesh lengthens by more than this has been cut.
constexpr float kDetour = 0.1f;

// Without a mesh, or with no ground found at the point, its own height is kept.
float GroundHeightAt(Vec3 point) {
    const NavMesh* mesh = Global<NavWorld>().CurrentMesh();
    return mesh ? mesh->GroundHeight(point).value_or(point.y) : point.y;
}

}  // namespace

void NavAgent::OnEnabled() {
    Global<NavWorld>().agents.emplace_back(this);
}

void NavAgent::OnDisabled() {
    std::erase(Global<NavWorld>().agents, Handle(*this));
    ResetPath();
}

NavPath NavAgent::FindPath(Vec3 goal) const {
    return Navigation::FindPath(transform().position(), goal);
}

NavPath NavAgent::FindPathTowards(Vec3 goal) const {
    NavPath path = FindPath(goal);
    if (path.status != PathStatus::Invalid) return path;
    const auto nearest = Navigation::Sample(goal, kDestinationReach);
    return nearest ? FindPath(*nearest) : path;
}

bool NavAgent::SetPath(const NavPath& path) {
    // Forgets any earlier lift, so the next move puts the agent on the ground.
    lift_ = 0;
    Follow(path);
    if (hasPath()) destination_ = path.corners.back();
    return hasPath();
}

bool NavAgent::SetDestination(Vec3 goal) {
    const bool found = SetPath(FindPathTowards(goal));
    // Replaces the last corner set by `SetPath`, so later searches aim at the real goal again,
    // even if this path ended short of it.
    destination_ = goal;
    return found;
}

void NavAgent::ResetPath() {
    corners_.clear();
    status_ = PathStatus::Invalid;
    remaining_ = 0;
    currentSpeed_ = 0;
}

void NavAgent::Stop() {
    isStopped_ = true;
    currentSpeed_ = 0;
}

// Catching up may search for a new path, so even this query can change the agent's state.
PathStatus NavAgent::Status() {
    CatchUp();
    return status_;
}

float NavAgent::RemainingDistance() {
    CatchUp();
    return remaining_;
}

void NavAgent::Follow(const NavPath& path) {
    if (path.status == PathStatus::Invalid || path.corners.size() < 2) return ResetPath();

    status_ = path.status;
    // Stored backwards and without the start: A, B, C becomes C, B, so the next corner is at the
    // back and cheap to remove.
    corners_.assign(path.corners.rbegin(), path.corners.rend() - 1);
    remaining_ = 0;
    for (size_t i = 1; i < path.corners.size(); ++i) remaining_ += Length(Flat(path.corners[i] - path.corners[i - 1]));

    // If the path starts somewhere else, the agent will find that it has been moved, and look again.
    position_ = Flat(path.corners.front()) + kUp * transform().position().y;
    groundHeight_ = GroundHeightAt(path.corners.front());
    meshRevision_ = Global<NavWorld>().revision();
}

void NavAgent::CatchUp() {
    if (!hasPath()) return;

    NavWorld& world = Global<NavWorld>();
    world.CurrentMesh();
    const Vec3 position = transform().position();
    const bool wasMoved = Flat(position) != Flat(position_);
    const bool wasLifted = position.y != position_.y;
    if (wasMoved || meshRevision_ != world.revision()) {
        const float before = remaining_;
        Follow(FindPathTowards(destination_));
        // Applies when the mesh changed under an agent that was not moved. With 4 remaining, a new
        // path of 4.05 is followed, while one of 4.5 makes it give up unless `autoRepath` is on.
        if (!wasMoved && !autoRepath && remaining_ > before + kDetour) ResetPath();
    }
    // If the game raised the agent to 5 over ground at 2, the lift of 3 is kept as it walks on.
    if (wasLifted) lift_ = position.y - groundHeight_;
    position_ = position;
}

void NavAgent::Step(float seconds) {
    if (isStopped_) return;
    CatchUp();
    if (!hasPath()) return;

    const float stopAt = std::max(stoppingDistance, 0.0f);
    const float ahead = std::max(remaining_ - stopAt, 0.0f);
    currentSpeed_ = std::max(std::min(currentSpeed_ + acceleration * seconds, speed), 0.0f);
    // The highest speed from which it can still stop in the distance left: with an acceleration of
    // 8 and 1 ahead, that is 4.
    if (autoBraking) currentSpeed_ = std::min(currentSpeed_, std::sqrt(2 * acceleration * ahead));
    const float distance = std::min(currentSpeed_ * seconds, ahead);
    // Also true when nothing is left ahead, so an agent already within the stopping distance
    // finishes at once.
    const bool arrives = distance == ahead;

    if (distance > 0) {
        // The lengths of the legs are rounded; an arrival at the very end is made exact by asking for more.
        const Vec3 heading = Advance(arrives && stopAt == 0 ? INFINITY : distance);
        groundHeight_ = GroundHeightAt(Flat(position_) + kUp * groundHeight_);
        transform().SetPosition(Flat(position_) + kUp * (groundHeight_ + lift_));
        position_ = transform().position();
        if (heading != kZero) {
            transform().SetRotation(
                RotateTowards(transform().rotation(), LookRotation(heading), angularSpeed * seconds));
        }
        remaining_ -= distance;
    }
    if (arrives || !hasPath()) {
        remaining_ = std::min(remaining_, stopAt);
        // `status_` is left alone, so it still tells how the finished path had turned out.
        corners_.clear();
        currentSpeed_ = 0;
    }
}

// Moves `position_` along the corners and returns the direction of the last leg that had a length.
// With legs of 3 and 4, a distance of 5 passes the first corner and goes 2 into the second leg. An
// infinite distance ends exactly on the last corner.
Vec3 NavAgent::Advance(float distance) {
    Vec3 heading;
    while (hasPath()) {
        const Vec3 leg = Flat(corners_.back() - position_);
        const float length = Length(leg);
        if (Normalized(leg) != kZero) heading = leg / length;
        if (length > distance) {
            position_ += leg * (distance / length);
            break;
        }
        position_ = corners_.back();
        corners_.pop_back();
        distance -= length;
    }
    return heading;
}

}  // namespace vuror::platform
