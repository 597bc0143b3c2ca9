#pragma once
// Stands between a unit's targeting system, which owns it, and the unit's AI behaviour: it holds the named targets,
// announces when the AI starts and stops, and steps it.

#include <string>
#include <string_view>

#include "ai/AITypes.h"
#include "core/UnitHandle.h"
#include "platform/base/Value.h"

namespace vuror::platform {
class Transform;
}

namespace vuror {

class AI;
class GoalTarget;

class BehaviorSystem : public Tracked {
public:
    /// Gives the unit's AI behaviour a new state machine.
    explicit BehaviorSystem(UnitHandle unit);

    /// Null empties the goal's variable.
    void SetInputTarget(InputTargetType type, const GoalTarget* goal);
    void SetAttackTarget(UnitHandle unit) { SetTarget(InputTargetType::AttackTarget, unit); }
    void SetKillTarget(UnitHandle unit) { SetTarget(InputTargetType::KillTarget, unit); }
    void SetMoveTarget(Handle<Transform> place) { SetTarget(InputTargetType::MoveTarget, place); }
    void SetBuffTarget(UnitHandle unit) { SetTarget(InputTargetType::BuffTarget, unit); }
    void SetFixedTarget(UnitHandle unit) { SetTarget(InputTargetType::FixedTarget, unit); }
    void SetItemTarget(UnitHandle unit) { SetTarget(InputTargetType::ItemTarget, unit); }
    void SetSelectedTarget(UnitHandle unit) { SetTarget(InputTargetType::SelectTarget, unit); }
    void SetAttackYouTarget(UnitHandle unit) { SetTarget(InputTargetType::AttackYouTarget, unit); }
    void SetTauntTarget(UnitHandle unit) { SetTarget(InputTargetType::TauntTarget, unit); }
    void SetGuardTarget(UnitHandle unit) { SetTarget(InputTargetType::GuardTarget, unit); }

    UnitHandle GetOutputTarget(OutputTargetType type) const;
    UnitHandle GetOuputAttackTarget() const { return GetOutputTarget(OutputTargetType::OutputAttackTarget); }
    UnitHandle GetSelectTarget() const { return GetOutputTarget(OutputTargetType::SelectTarget); }
    UnitHandle GetTreeAttackTarget() const { return GetOutputTarget(OutputTargetType::TreeAttackTarget); }

    Value GetVariable(std::string_view name) const { return mBehaviorTargets.ValueOr(name); }
    void SetVariable(std::string_view name, Value value) { mBehaviorTargets[name] = std::move(value); }

    // Each posts its notice only when it changes something.
    void StartAI();
    void StopAI();
    /// Starts or stops, according to whether the unit accepts the AI's control.
    void NotifyAIState();
    void UpdateAI();

    // The state machine has no such switches.
    void EnableAutoAttack(bool /*enabled*/) {}
    void EnableAutoMove(bool /*enabled*/) {}
    void EnableAdvance(bool /*enabled*/) {}

private:
    void SetTarget(InputTargetType type, Value target);
    void Announce(AI_State state, int message);

    UnitHandle self;
    Handle<AI> mAI;
    AI_State mState = AI_State::None;
    ValueMap mBehaviorTargets;
};

}  // namespace vuror
