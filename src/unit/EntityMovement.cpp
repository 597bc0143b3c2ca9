// A unit's walking, turning and formation seats.

#include "ai/movement/MoveController.h"
#include "ai/movement/QueueManager.h"
#include "battle/MapManager.h"
#include "unit/Entity.h"

namespace vuror {

void Entity::StopMove() {
    if (moveController_) moveController_->StopMove();
}

bool Entity::isMoving() const {
    return moveController_ && moveController_->isMoving();
}

void Entity::MoveToPoint(std::optional<Vec3> point, float stopDistance) {
    if (moveController_) moveController_->MoveToPoint(point, stopDistance);
}

void Entity::MoveToPoint(Handle<Transform> place, float stopDistance) {
    // The position is read once, here, so the unit heads for where the place was at the time of
    // the call and does not follow it. A null place leaves the current movement untouched.
    if (place) MoveToPoint(place->position(), stopDistance);
}

bool Entity::CheckReached() const {
    // A unit that cannot move counts as having arrived, so code waiting for arrival does not wait
    // forever.
    return !moveController_ || moveController_->CheckReached();
}

bool Entity::IsPointWalkable(Vec3 point) const {
    // Without a move controller every point counts as walkable.
    return !moveController_ || moveController_->IsPointWalkable(point);
}

void Entity::MoveToTarget(UnitHandle target, float stopDistance) {
    if (moveController_) moveController_->MoveToTarget(target, stopDistance);
}

Vec3 Entity::GetNearestWalkableNode(Vec3 point) const {
    // The fallback is the unit's own position, not the point that was asked about.
    return moveController_ ? moveController_->GetNearestWalkableNode(point) : position();
}

Handle<Transform> Entity::AssignNavTarget(UnitHandle target, DistanceToTargetType mode) {
    return moveController_ ? moveController_->AssignNavTarget(target, mode) : nullptr;
}

std::optional<Vec3> Entity::GetNearestPoint(UnitHandle owner) {
    return moveController_ ? moveController_->GetNearestPoint(owner) : std::nullopt;
}

std::optional<Vec3> Entity::GetNearestPointOffset(UnitHandle owner) {
    return moveController_ ? moveController_->GetNearestPointOffset(owner) : std::nullopt;
}

void Entity::ReleaseArroundPoint(UnitHandle owner) {
    if (moveController_) moveController_->ReleaseArroundPoint(owner);
}

Handle<NavgationAgent> Entity::GetNavgationAgent() const {
    return moveController_ ? moveController_->navAgent : nullptr;
}

bool Entity::GetTagsChange() const {
    return moveController_ && moveController_->GetTagsChange();
}

// Without a move controller the task is null, so callers must allow for that before waiting on it.
Task Entity::TurnToTarget(std::optional<Vec3> point, bool isFast, bool isForce) {
    return moveController_ ? moveController_->TurnToTarget(point, isFast, isForce) : nullptr;
}

Task Entity::TurnToTarget(Handle<Transform> target) {
    // Turning towards a transform is always fast and forced, and aims at its position at the time
    // of the call.
    return target ? TurnToTarget(target->position(), true, true) : nullptr;
}

Vec3 Entity::GetQueuePoint(int index) {
    // Only the player owns a formation. Other units answer kZero, which looks like an ordinary
    // point, so callers should ask the player.
    if (!isPlayer()) return kZero;
    if (!mQueue) {
        const UnitListRef heroes = MapManager::Instance().GetPlayers();
        // The queue is built on the first request and sized by the heroes present then; this
        // method does not resize it when their number changes later. A missing hero list counts as
        // 0.
        mQueue = QueueManager::CreateQueue(transform(), QueueType::Rect, heroes ? static_cast<int>(heroes->size()) : 0);
    }
    return mQueue->GetPosition_A(index);
}

// QueueIndex is this unit's seat, while the queue belongs to the host. The result is empty only
// for a null host; a host that is not the player yields kZero as a real value.
std::optional<Vec3> Entity::GetHosterQueuePoint(UnitHandle host) const {
    if (!host) return std::nullopt;
    return host->GetQueuePoint(QueueIndex);
}

void Entity::MoveToHoster(UnitHandle host) {
    // Needs a live host, whereas GetHosterQueuePoint only needs one that exists. The seat is
    // looked up at the time of the call, so following a moving host takes repeated calls.
    if (host && host->isLive()) MoveToPoint(host->GetQueuePoint(QueueIndex), MoveController::kAttackRange);
}

}  // namespace vuror
