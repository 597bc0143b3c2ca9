#pragma once
// The unit component that owns a unit's AI. At every spawn it builds the memory, the behaviour system and the targeting
// system; all their work is done on the radar's tick. Without them queries give null or 0 and setters do nothing.

#include <memory>
#include <vector>

#include "ai/AITypes.h"
#include "core/task/Task.h"
#include "unit/UnitComponent.h"

namespace vuror {

class BehaviorSystem;
class MobaMessage;
class MobaVehicle;
class SensoryMemory;
class TargetingSystem;

class AIManager : public UnitComponent {
public:
    void OnInit() override;
    void OnStart() override;
    void OnStop() override;
    void OnExit() override;
    void OnDeath(UnitHandle attacker) override;
    void OnWound(UnitHandle attacker, float damage) override;

    /// The AI tick, with the units that the radar sees.
    void UpdateAI_Targets(const std::vector<UnitHandle>& targets);
    /// Starts or stops the AI according to whether the unit accepts its control.
    void UpdateAI_State();

    /// For the player's hero, unless it is taunted, the selected target comes first.
    UnitHandle GetAttackTarget() const;
    UnitHandle GetTreeAtkTarget() const;
    UnitHandle GetAttackYouTarget() const;
    UnitHandle GuardTarget() const;
    void SetAttackTarget(UnitHandle target) { SetGoal(InputTargetType::AttackTarget, target); }
    void SetSelectTarget(UnitHandle target) { SetGoal(InputTargetType::SelectTarget, target); }
    void SetAttackYouTarget(UnitHandle target) { SetGoal(InputTargetType::AttackYouTarget, target); }
    void SetGuardTarget(UnitHandle target) { SetGoal(InputTargetType::GuardTarget, target); }
    /// It also stops the unit.
    void SetTauntTarget(UnitHandle target);

    // Kept for the skills and the scripts. Like every query and setter here, they read null and store nothing while
    // the unit has no targeting system (before its first spawn and after it left the battle).
    UnitHandle GetSkillHitedTarget() const { return Slot(skillHitedTarget); }
    void SetSkillHitedTarget(UnitHandle target) { SetSlot(skillHitedTarget, target); }
    UnitHandle GetAttackedYouTarget() const { return Slot(attackedYouTarget); }
    void SetAttackedYouTarget(UnitHandle target) { SetSlot(attackedYouTarget, target); }
    UnitHandle GetSkillHitedYouTarget() const { return Slot(skillHitedYouTarget); }
    void SetSkillHitedYouTarget(UnitHandle target) { SetSlot(skillHitedYouTarget, target); }
    UnitHandle LastKilledTarget() const { return Slot(mlastKilledTarget); }
    void SetLastKilledTarget(UnitHandle target) { SetSlot(mlastKilledTarget, target); }

    int GetTargetHatredValue(UnitHandle target) const;
    int GetTargetPorityValue(UnitHandle target) const;
    /// Those who wounded it less than that many seconds ago, the earliest first.
    std::vector<UnitHandle> GetRecentAttacker(float seconds) const;
    Handle<MobaVehicle> GetVechicle() const { return mVechile; }
    std::vector<UnitHandle> GetNeighbors() const;

    Handle<TargetingSystem> GetTargetingSystem() const;
    Handle<SensoryMemory> GetSensoryMemory() const;
    Handle<BehaviorSystem> GetBehaviorSystem() const;

    /// It also stops the unit.
    void SpecialEffectBegin(SpecialSkillEff effect);
    void SpecialEffectEnd(SpecialSkillEff effect);
    void DefendTower(UnitHandle attacker, UnitHandle tower);
    void EnableAIStrategy(int /*type*/, bool /*enabled*/) {}

private:
    struct AttackTime {
        UnitHandle attacker;
        double time = 0;
    };

    /// Seconds after which a wound drops an entry of the attacker log.
    static constexpr float mfMaxAttackerKeepTime = 4;

    void SetGoal(InputTargetType type, UnitHandle target);
    UnitHandle Slot(UnitHandle slot) const { return mTargetingSystem ? slot : nullptr; }
    void SetSlot(UnitHandle& slot, UnitHandle target) {
        if (mTargetingSystem) slot = target;
    }
    void SetListening(bool listening);
    void OnSetTarget(const MobaMessage& message);
    void Deactivate();

    bool TakesOverAttackYouGoal(UnitHandle attacker) const;
    void StopAttackYouTask();
    Routine HoldAttackYouGoal(UnitHandle attacker);
    void CallGuards(UnitHandle attacker);
    void LogAttacker(UnitHandle attacker);

    /// Shared with a running tick, which may end the battle.
    std::shared_ptr<TargetingSystem> mTargetingSystem;
    std::vector<AttackTime> mattackerTimeMap;
    bool isActive = false;
    Handle<MobaVehicle> mVechile;
    UnitHandle skillHitedTarget;
    UnitHandle attackedYouTarget;
    UnitHandle skillHitedYouTarget;
    UnitHandle mlastKilledTarget;
    Task preTask;
};

}  // namespace vuror
