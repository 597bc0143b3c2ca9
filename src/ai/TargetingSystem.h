#pragma once
// Keeps a unit's goals, drops those that are no longer valid and hands them to its behaviour system. The kinds that
// derive from it choose the attack target. The unit's `AIManager` owns it from one spawn to the next.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "ai/GoalTarget.h"
#include "core/message/MobaMessage.h"

namespace vuror {

class BehaviorSystem;
class SensoryMemory;

class ITargetingSystem {
public:
    virtual ~ITargetingSystem() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Destroy() = 0;
    /// The AI tick, with the units that the radar sees.
    virtual void Update(const std::vector<UnitHandle>& seen) = 0;
};

class TargetingSystem : public Tracked, public ITargetingSystem {
public:
    TargetingSystem(UnitHandle owner, std::unique_ptr<SensoryMemory> memory, std::unique_ptr<BehaviorSystem> behavior);
    ~TargetingSystem() override;

    // A second start or stop in a row does nothing.
    void Start() override;
    void Stop() override;
    void Destroy() override;
    void Update(const std::vector<UnitHandle>& seen) override;

    /// Null empties the goal.
    void SetGoalTarget(InputTargetType type, UnitHandle target);
    /// Null when it is empty.
    const GoalTarget* GetGoalTarget(InputTargetType type) const;
    const GoalTarget* GetInputTarget(InputTargetType type) const { return GetGoalTarget(type); }
    bool isTargetPresent(InputTargetType type) const { return GetGoalTarget(type) != nullptr; }
    bool CheckGoalTarget(InputTargetType type, const GoalTarget* goal) const;
    void ClearTargets();

    UnitHandle GetOutputTarget(OutputTargetType type) const;
    UnitHandle GetAttackTarget() const { return GetOutputTarget(OutputTargetType::OutputAttackTarget); }
    UnitHandle GetSelectTarget() const { return GetOutputTarget(OutputTargetType::SelectTarget); }
    UnitHandle GetTreeAtkTarget() const { return GetOutputTarget(OutputTargetType::TreeAttackTarget); }
    UnitHandle GetAttackYouTarget() const { return GoalUnit(InputTargetType::AttackYouTarget); }
    UnitHandle GetGuardTarget() const { return GoalUnit(InputTargetType::GuardTarget); }

    // A goal carries no sightings; the memory has those.
    bool isTargetWithinFOV(InputTargetType /*type*/) const { return false; }
    bool isTargetShootable(InputTargetType /*type*/) const { return false; }
    std::optional<Vec3> GetLastRecordedPosition(InputTargetType /*type*/) const { return std::nullopt; }
    double GetTimeTargetHasBeenVisible(InputTargetType /*type*/) const { return 0; }
    double GetTimeTargetHasBeenOutOfView(InputTargetType /*type*/) const { return 0; }

    virtual void OnSpecialSKillEffBegin(SpecialSkillEff /*effect*/) {}
    virtual void OnSpecialSkillEffEnd(SpecialSkillEff /*effect*/) {}
    virtual void DefendTower(UnitHandle /*attacker*/, UnitHandle /*tower*/) {}

    /// Null after `Destroy`.
    Handle<SensoryMemory> sensoryMemory() const;
    Handle<BehaviorSystem> behaviorSystem() const;

protected:
    virtual void onStart() {}
    virtual void onStop() {}
    virtual void onDestroy() {}

    /// Drops the goals that are no longer valid.
    virtual void UpdateTargetState();
    virtual void UpdateBuffTarget() {}
    virtual void UpdateAttackTarget() {}

    // Each makes a unit the attack target, and tells whether it found one.
    virtual bool SelectOutTarget() { return AttackIfLive(GetSelectTarget()); }
    virtual bool SelectVisiableTarget() { return false; }
    virtual bool SelectMapTarget() { return false; }

    /// Until it stops.
    void Listen(int message, MobaMessageFunc handler);
    void ForgetDeadUnit(const MobaMessage& message);
    /// Empties the memory when the message is about its own unit.
    void ForgetAll(const MobaMessage& message);
    bool IsAboutOwner(const MobaMessage& message) const;

    /// Makes it the attack target if it is alive.
    bool AttackIfLive(UnitHandle target);

    const UnitHandle mOwner;
    std::unique_ptr<SensoryMemory> mSensoryMemory;

private:
    static constexpr size_t kGoalKinds = static_cast<size_t>(InputTargetType::GuardTarget) + 1;

    UnitHandle GoalUnit(InputTargetType type) const;

    const std::unique_ptr<BehaviorSystem> mBehaviorSystem;
    std::array<std::optional<GoalTarget>, kGoalKinds> mGoals;
    std::vector<std::pair<int, MobaMessageFunc>> listeners_;
    bool isStart = false;
    bool isStop = false;
};

}  // namespace vuror
