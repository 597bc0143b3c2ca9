/*
 * Moves a unit by a push, a knock-up or a repel, each a routine that steps until its own end
 * condition and then destroys the action. The push and the repel go through the unit's Move, while
 * the knock-up sets the position directly. Hold and Release change the unit's layer or control
 * around the movement, and for the last two Release also settles where the unit ends up.
 */
#include "effect/high/DisplacementActions.h"

#include "battle/GameManager.h"
#include "effect/high/JiTui.h"
#include "platform/base/Time.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr float kPushStepTime = 0.033f;
/// Less is the rounding of a mover that stands against a wall.
constexpr float kLeastPushGain = 1e-4f;

constexpr float kFlightStepTime = 0.01f;
// The flight counts in tenths of a unit.
constexpr int kLaunchForce = 10;
constexpr float kTenths = 10;

constexpr float kRepelStartSpeed = 60;
constexpr float kRepelSpeedUp = 1.2f;

}  // namespace

void WeiyiSubAction::Hold(Entity& unit) {
    unit.SetCanEnableActionHighEff(false);
    unit.ChangeLayer("ChongZhuang");
}

void WeiyiSubAction::Release(Entity& unit) {
    unit.RevertLayer();
    unit.SetCanEnableActionHighEff(true);
}

Routine WeiyiSubAction::Run() {
    const float moveSpeed = Param(0);
    const float moveDistance = Param(1);
    const float moveDuration = Param(2);
    const Vec3 start = targetUnit->position();
    // Taken once, so a unit that turns during the push keeps its first direction.
    const Vec3 facing = targetUnit->transform().forward();

    float elapsed = 0;
    while (true) {
        co_await Seconds{kPushStepTime};
        // This counts steps and not clock time: a limit of 0.1 is reached on the fourth step, at
        // 0.132, even if slow frames stretch the waits.
        elapsed += kPushStepTime;
        const float before = Distance(start, targetUnit->position());
        targetUnit->Move(facing * moveSpeed);
        // The straight line from the start, not the length of the path.
        const float covered = Distance(start, targetUnit->position());

        // Without a time limit a blocked push would hold its unit for ever.
        const bool isSpent = moveDuration == 0 ? covered - before < kLeastPushGain : elapsed >= moveDuration;
        if (covered >= moveDistance || isSpent || GameManager::isGameOver() || targetUnit->YunXuan().IsInState()) break;
    }
    Destroy();
}

void JiFeiSubAction::Hold(Entity& unit) {
    EnableAction(unit, false, exist_time);
}

void JiFeiSubAction::Release(Entity& unit) {
    // Empty if the unit never left the ground. Otherwise a flight that is cut short still ends at
    // the height where it began.
    if (netPos) unit.transform().SetPosition(*netPos);
    EnableAction(unit, true);
}

Routine JiFeiSubAction::Run() {
    BeginRun();
    const Vec3 ground = targetUnit->position();
    int total = 0;
    // The total runs 9, 17, 24 and on to 45, a height of 4.5, and is back at 0 on the 19th step.
    // That step breaks off without moving the unit, and Release puts it down.
    for (int force = kLaunchForce - 1;; --force) {
        co_await Seconds{kFlightStepTime};
        total += force;
        if (total <= 0) break;
        netPos = ground;
        targetUnit->transform().SetPosition(ground + kUp * (static_cast<float>(total) / kTenths));
    }
    Destroy();
}

bool RepleSubAction::CheckCondition() const {
    // The caster is required because StartHighEff reads the way it faces.
    return action_unit && HighEffSubAction::CheckCondition();
}

void RepleSubAction::Hold(Entity& unit) {
    // No length is given, so the cooldowns are set to 0 and the flags alone hold the unit until
    // Release.
    EnableAction(unit, false);
}

void RepleSubAction::Release(Entity& unit) {
    JiTui::Land(unit.transform(), targetPos);
    EnableAction(unit, true);
}

void RepleSubAction::StartHighEff() {
    // The node and the target point come before the base start, since Run steers the one towards
    // the other.
    CreateNode(NodeType::SkillNode, higheffId);
    targetPos = Flat(targetUnit->position() + action_unit->transform().forward() * Param(0));
    HighEffSubAction::StartHighEff();
}

Routine RepleSubAction::Run() {
    BeginRun();
    const Handle<Transform> guide = transform();
    if (guide) guide->SetPosition(targetUnit->position());

    float speed = kRepelStartSpeed;
    while (true) {
        co_await EndOfFrame{};
        // Without this, the speed would go on growing while time stands still.
        if (Time::delta() <= 0) continue;
        if (!guide) break;
        const float currentDist = Distance(guide->position(), targetPos);
        if (currentDist < JiTui::kArrivalDistance) break;
        guide->LookAt(targetPos);
        // The step is capped at what is left, so the node cannot overshoot: at speed 60 a frame of
        // 0.02 seconds covers 1.2, but only 0.7 if that is all that remains.
        guide->Translate(kForward * std::min(speed * Time::delta(), currentDist));
        // The unit is sent after the node, and arrival is judged by the node, so a unit stuck at a
        // wall does not keep the loop alive.
        targetUnit->Move(guide->position() - targetUnit->position());
        // The growth is for each frame, not each second: 60, 72, 86.4.
        speed *= kRepelSpeedUp;
    }
    Destroy();
}

}  // namespace vuror
