#pragma once
// The three teams and how they stand to each other. They exist from `SingletonCreate`, at a battle's start, until
// `SingletonDestroy`. A scene object belongs to the team whose name its own name contains.

#include "core/Singleton.h"
#include "core/TeamType.h"
#include "core/UnitHandle.h"
#include "data/RuleEnums.h"

namespace vuror::platform {
class SceneObject;
}

namespace vuror {

/// `All` is only asked for, never stored.
enum class Relation { Companion = 1, Friendly = 2, Neutral = 3, Hostility = 4, All = 5 };

class Team {
public:
    static constexpr size_t kCount = 3;

    /// Hostility towards no team, or one that is not in the table.
    Relation getRelation(const Team* other) const;

    TeamType ID;
    std::string_view name;
    /// By the other team's id.
    std::array<Relation, kCount> relations;
};

class TeamManager : public Singleton<TeamManager> {
public:
    static constexpr std::string_view TEAm1 = "LM_TEAM";
    static constexpr std::string_view TEAm2 = "BL_TEAM";
    static constexpr std::string_view TEAm3 = "NE_TEAM";

    void SingletonCreate() override;
    void SingletonDestroy() override;

    /// By id; empty outside a battle. The teams themselves are constants, so pointers to them stay good.
    static std::span<const Team> teams() { return Instance().mTeams; }
    // Null when there is no such team.
    static const Team* GetTeam(TeamType id);
    static const Team* GetTeam(Handle<SceneObject> object);
    /// Empty for an unknown id.
    static std::string_view GetTeamName(TeamType id);
    static TeamType GetEnemyTeam(TeamType id);
    /// The teams to which `team` stands in that relation.
    static std::vector<TeamType> GetOtherTeam(const Team* team, Relation relation, bool isContainNeutral = false);

    /// Neutral when either is missing.
    static Relation GetRelation(UnitHandle a, UnitHandle b);
    static bool CanAttack(UnitHandle caster, UnitHandle target);
    static bool CanAssist(UnitHandle caster, UnitHandle target);
    static bool CanFollow(UnitHandle caster, UnitHandle target);
    static bool CheckRelation(TeamType source, TeamType target, Relation relation);

    static bool CheckTeam(Handle<SceneObject> object, TeamType id);
    static bool CheckTeam(Handle<SceneObject> object, std::span<const TeamType> ids);
    /// Whether the target is in the camp that `self` acts on. Objects of one name count as the same unit.
    static bool CheckTeam(Handle<SceneObject> self, Handle<SceneObject> target, SkillTargetCamp camp,
                          UnitHandle parent = {});
    static bool CheckTeamType(TeamType source, TeamType target) { return source == target; }
    static bool CheckTeamType(TeamType source, std::span<const TeamType> ids);

private:
    std::span<const Team> mTeams;
};

}  // namespace vuror
