/*
 * Gives each unit a scene point that serves as its walking goal, and turns orders into path
 * searches towards it. A chase hangs the point on the target, while a walk to a place sets it
 * free; the hooks onSearchPath and onStopPath do the actual path work. SetNavgationState reports
 * starts and stops to the rest of the game. OnInit runs again for each life of a unit, so it first
 * clears what the last life left behind.
 */
#include "ai/movement/NavgationAgent.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>

#include "ai/movement/DestinationManager.h"
#include "battle/GameManager.h"
#include "core/message/MessageFacades.h"
#include "unit/Entity.h"
#include "unit/EntityFacadeForAnimController.h"

namespace vuror {
namespace {

/// Every unit's point, by name.
struct NavTargets {
    // An entry can outlast its point: the handle is then empty while the name is still listed.
    std::map<std::string, Handle<Transform>> targetList;
};

auto& TargetList() {
    return Global<NavTargets>().targetList;
}

}  // namespace

Handle<Transform> NavgationAgent::mNavTargets() {
    return GameManager::GetNavTarget();
}

void NavgationAgent::ClearAllNavTargets() {
    // The list is swapped for an empty one before anything is destroyed, so the loop walks a
    // private copy.
    for (const auto& [name, point] : std::exchange(TargetList(), {})) {
        if (point) Destroy(point->object());
    }
}

void NavgationAgent::OnInit() {
    CreateNavTarget();
    // Needs the new point to exist, because it ends in SetTarget, which puts that point back under
    // the common parent.
    ForgetLastLife();
    onInitPath();
    CreateObstacle();
    // Set directly rather than through SetNavgationState, so no message goes out.
    mNavgationState = NavgationState::None;
}

void NavgationAgent::ForgetLastLife() {
    // A place is held under the unit's id, and the unit may come back with a new one. The old id
    // is therefore fetched first and its place released by number.
    const int lastId = std::exchange(unitId_, self->unique_id);
    const auto rings = mpretarget ? DestinationManager::GetDestination(mpretarget->transform()) : nullptr;
    if (rings) rings->ReleasePointOf(lastId);
    SetTarget(nullptr);
}

void NavgationAgent::OnStop() {
    // The place is given up even when the unit is standing still, a case in which StopMove does
    // nothing.
    ReleaseSlot();
    StopMove();
    EnableObstacle(false);
    onDestroyPath();
}

void NavgationAgent::OnDeath(UnitHandle /*attacker*/) {
    OnStop();
}

void NavgationAgent::OnExit() {
    ReleaseSlot();
    onDestroyPath();
    DestroyNavTarget();
    DestroyObstacle();
}

void NavgationAgent::CreateNavTarget() {
    // Id 7 and object name "Orc" give "7Orc_target". A new id makes a new name, and the old point
    // must be destroyed while navTargetName_ still holds the name it is listed under.
    std::string name = fmt::format("{}{}_target", self->unique_id, self->object().name());
    if (name != navTargetName_) DestroyNavTarget();
    navTargetName_ = std::move(name);
    AddNavTarget();
}

void NavgationAgent::AddNavTarget() {
    // A reference into the map, so assigning a new point also lists it. A listed point that still
    // exists is taken over as it is.
    Handle<Transform>& point = TargetList()[navTargetName_];
    if (!point) {
        point = SceneObject::Create(navTargetName_, mNavTargets())->transform();
        point->SetPosition(self->transform().position());
    }
    mNavTarget = point;
}

void NavgationAgent::DestroyNavTarget() {
    const auto listed = TargetList().find(navTargetName_);
    // The entry is erased only if it still refers to this agent's point, and before the point is
    // destroyed, while the two can be compared.
    if (listed != TargetList().end() && listed->second == mNavTarget) TargetList().erase(listed);
    if (mNavTarget) Destroy(mNavTarget->object());
    mNavTarget = nullptr;
}

bool NavgationAgent::IsReadyToMove() {
    if (!self || !self->isLive()) return false;
    // A point that is listed but gone went with the unit it was riding on.
    if (!mNavTarget && TargetList().contains(navTargetName_)) AddNavTarget();
    return mNavTarget != nullptr;
}

void NavgationAgent::ReleaseSlot() {
    if (mpretarget) mpretarget->ReleaseArroundPoint(self);
}

void NavgationAgent::SetTarget(UnitHandle target) {
    // Entities are compared, so chasing the same target again keeps the place already reserved.
    if (target.get() != mpretarget.get()) ReleaseSlot();
    mtarget = target;
    mpretarget = target.get();
    if (!mNavTarget) return;

    mNavTarget->SetParent(target ? Handle(target->transform()) : mNavTargets());
    mNavTarget->SetLocalRotation(kNoRotation);
    if (target) mNavTarget->SetLocalPosition(kZero);
}

Vec3 NavgationAgent::TargetPosition() const {
    return mNavTarget ? mNavTarget->position() : kZero;
}

void NavgationAgent::MoveToTarget(UnitHandle target, float stopDistance, DistanceToTargetType mode) {
    if (!target || !IsReadyToMove()) return;
    // Must come before AssignNavTarget, which gives up while mtarget is empty.
    SetTarget(target);
    AssignNavTarget(target, mode);
    // A near chase walks right up to its goal, because the reserved place already allows for the
    // attack range. A far one makes for the target itself and stops short of it.
    MoveToPoint(mNavTarget, mode == DistanceToTargetType::NearByTarget ? 0 : stopDistance);
}

Handle<Transform> NavgationAgent::AssignNavTarget(UnitHandle target, DistanceToTargetType mode) {
    if (!mtarget || !mNavTarget || !target || !target->isLive()) return nullptr;
    if (mode == DistanceToTargetType::NearByTarget) {
        // If no place can be had, the offset is zero and the goal is the target's own position.
        mNavTargetOffset = mtarget->GetNearestPointOffset(self).value_or(kZero);
        SyncTargetPoint();
    } else {
        mNavTargetOffset = kZero;
        mNavTarget->SetPosition(target->transform().position());
    }
    return mNavTarget;
}

void NavgationAgent::MoveToPoint(std::optional<Vec3> point, float stopDistance) {
    // A point with an infinite or undefined coordinate is dropped before it can disturb the
    // current chase.
    if (!point || !IsFinite(*point) || !IsReadyToMove()) return;
    SetTarget(nullptr);
    mNavTarget->SetPosition(*point);
    mNavTargetOffset = kZero;
    // A stop distance smaller than mPadding is raised to it.
    MoveToPoint(mNavTarget, std::max(mPadding, stopDistance));
}

void NavgationAgent::MoveToPoint(Handle<Transform> goal, float stopDistance) {
    if (goal) onSearchPath(*goal, stopDistance);
}

void NavgationAgent::StopMove() {
    if (isMoving()) onStopPath();
}

void NavgationAgent::SetNavgationState(NavgationState state) {
    // The state is stored first and compared afterwards, so repeating a state sends no second
    // message. States other than StopPath and SearchPath are just stored.
    if (std::exchange(mNavgationState, state) == state || !self) return;

    const int unitId = self->unique_id;
    if (state == NavgationState::StopPath) {
        // The flag changes before the animation and the message, so whoever reacts to them sees
        // the new value.
        mIsMoving = false;
        SyncMoveState();
        EntityMessageManager::SendMsg(EntityMessageType::Entity_Move_End, unitId);
    } else if (state == NavgationState::SearchPath) {
        mIsMoving = true;
        self->InterruptAction(SkillInterruptType::Initiative);
        EntityMessageManager::SendMsg(EntityMessageType::Entity_Move_Start, unitId, TargetPosition());
    }
}

void NavgationAgent::SyncTargetPoint() {
    // The offset is added in world axes, so a target that turns does not swing the point around
    // with it. A target at (10, 0, 5) with offset (2, 0, 0) puts it at (12, 0, 5).
    if (mtarget && mNavTarget) mNavTarget->SetPosition(mtarget->transform().position() + mNavTargetOffset);
}

void NavgationAgent::SyncMoveState() {
    self->FacadeAnimController().PlayAnim(AnimationType::Move, isMoving(), 0, true);
}

}  // namespace vuror
