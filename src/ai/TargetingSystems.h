#pragma once
// The ways of choosing an attack target. Each prefers the player's selection, and keeps a valid target for as long as
// it finds no other.

#include "ai/TargetingSystem.h"

namespace vuror {

/// For the player's team and the neutral one: the most hated opponent in view. With none in view the player's hero
/// crosses the map in auto battle, and otherwise gives up its target.
class HeroTargetingSystem : public TargetingSystem {
public:
    HeroTargetingSystem(UnitHandle owner, std::unique_ptr<SensoryMemory> memory,
                        std::unique_ptr<BehaviorSystem> behavior);

protected:
    void onStart() override;
    void UpdateAttackTarget() override;
    bool SelectVisiableTarget() override;
    bool SelectMapTarget() override;

    virtual SortType preference() const { return SortType::Hatred; }
    /// Remembers the enemy's units, and listens for spawns, deaths and the auto-battle switch.
    void StartWatching();
    bool IsPlayer() const;

    bool isAutoBattle;
    /// Whether the last choice found neither a selected nor a visible target.
    bool isTargetInDistance = false;

private:
    void OnSpawn(const MobaMessage& message);
    void OnWound(const MobaMessage& message);
    void OnAuto(const MobaMessage& /*message*/) { isAutoBattle = true; }
    void OnAutoClose(const MobaMessage& message);
};

/// For the enemy's team: it never looks beyond its sight, and a charm wipes its grudges.
class MonsterTargetingSystem : public HeroTargetingSystem {
public:
    using HeroTargetingSystem::HeroTargetingSystem;

    void OnSpecialSKillEffBegin(SpecialSkillEff effect) override { StartAfreshOnCharm(effect); }
    void OnSpecialSkillEffEnd(SpecialSkillEff effect) override { StartAfreshOnCharm(effect); }

protected:
    void UpdateAttackTarget() override;

private:
    void StartAfreshOnCharm(SpecialSkillEff effect);
};

/// The nearest opponent in view, whatever it has done.
class DistanceTargetingSystem : public HeroTargetingSystem {
public:
    using HeroTargetingSystem::HeroTargetingSystem;

protected:
    void onStart() override;
    void UpdateAttackTarget() override;
    SortType preference() const override { return SortType::Distance; }
};

/// The nearest remembered opponent, unless the player's hero or a close-combat one is attacking it.
class OccupationTargetingSystem : public TargetingSystem {
public:
    using TargetingSystem::TargetingSystem;

protected:
    void onStart() override;
    void UpdateAttackTarget() override;
    bool SelectVisiableTarget() override;
};

}  // namespace vuror
