/*
 * Decides how teams stand to each other and which targets a unit may attack, help or follow. A
 * scene object belongs to a team when the team's name occurs in its own, while units carry a team
 * directly. Questions of relation end in Team::getRelation, which looks up a fixed row by team id.
 * kTeams is the constant table; SingletonCreate copies it to mTeams, and SingletonDestroy blanks
 * that copy.
 */
#include "unit/TeamManager.h"

#include "core/log/ClientLogger.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

// Rows and the relations inside them are both indexed by TeamType, so their order must follow the
// enum's values. The LM row gives its standing to LM, BL and Neutral in turn.
constexpr std::array<Team, Team::kCount> kTeams{{
    {TeamType::LM, TeamManager::TEAm1, {Relation::Companion, Relation::Hostility, Relation::Neutral}},
    {TeamType::BL, TeamManager::TEAm2, {Relation::Hostility, Relation::Companion, Relation::Neutral}},
    {TeamType::Neutral, TeamManager::TEAm3, {Relation::Neutral, Relation::Neutral, Relation::Companion}},
}};

bool IsNamedFor(Handle<SceneObject> object, const Team& team) {
    // A match anywhere in the name counts; when two team names occur, GetTeam takes the first in
    // table order.
    return object && object->name().find(team.name) != std::string::npos;
}

bool HaveOneName(Handle<SceneObject> a, Handle<SceneObject> b) {
    return a && b && a->name() == b->name();
}

/// Whether the target is on a team to which the team of `self` stands so.
bool StandsIn(Relation relation, Handle<SceneObject> self, Handle<SceneObject> target) {
    const Team* own = TeamManager::GetTeam(self);
    if (!own) return false;
    return std::any_of(kTeams.begin(), kTeams.end(), [&](const Team& other) {
        // For an LM object and Hostility only the BL row qualifies, so the target's name must
        // contain BL's team name. A missing target matches no row.
        return own->getRelation(&other) == relation && IsNamedFor(target, other);
    });
}

}  // namespace

Relation Team::getRelation(const Team* other) const {
    if (!other) return Relation::Hostility;
    const auto index = static_cast<size_t>(other->ID);
    // An id beyond the table counts as hostile, as does a missing team above.
    return index < relations.size() ? relations[index] : Relation::Hostility;
}

void TeamManager::SingletonCreate() {
    ClientLogger::Info(" ====> TeamManager SingletonCreate");
    mTeams = kTeams;
}

void TeamManager::SingletonDestroy() {
    ClientLogger::Info(" ====> TeamManager SingletonDestroy");
    mTeams = {};
}

const Team* TeamManager::GetTeam(TeamType id) {
    const auto index = static_cast<size_t>(id);
    return index < teams().size() ? &teams()[index] : nullptr;
}

const Team* TeamManager::GetTeam(Handle<SceneObject> object) {
    for (const Team& team : teams()) {
        if (IsNamedFor(object, team)) return &team;
    }
    return nullptr;
}

std::string_view TeamManager::GetTeamName(TeamType id) {
    const auto index = static_cast<size_t>(id);
    return index < kTeams.size() ? kTeams[index].name : std::string_view();
}

TeamType TeamManager::GetEnemyTeam(TeamType id) {
    if (id == TeamType::LM) return TeamType::BL;
    return id == TeamType::BL ? TeamType::LM : TeamType::None;
}

std::vector<TeamType> TeamManager::GetOtherTeam(const Team* team, Relation relation, bool isContainNeutral) {
    const auto matches = [&](const Team& other) {
        if (relation == Relation::All) return true;
        if (!team) return false;
        const Relation standing = team->getRelation(&other);
        // For LM, Hostility gives BL, and with isContainNeutral also Neutral. Companion gives LM
        // itself, as a team is its own companion.
        return standing == relation || (isContainNeutral && standing == Relation::Neutral);
    };
    std::vector<TeamType> ids;
    for (const Team& other : teams()) {
        if (matches(other)) ids.push_back(other.ID);
    }
    return ids;
}

Relation TeamManager::GetRelation(UnitHandle a, UnitHandle b) {
    const Team* team = a && b ? a->team() : nullptr;
    // The two sides differ: a first unit without a team is Neutral to everyone, but a second one
    // without a team counts as hostile.
    return team ? team->getRelation(b->team()) : Relation::Neutral;
}

bool TeamManager::CanAttack(UnitHandle caster, UnitHandle target) {
    // Hostility comes only when both units exist, so the target can be used after that test.
    return GetRelation(caster, target) == Relation::Hostility && !target->isItem() && !target->isBuffItem();
}

bool TeamManager::CanAssist(UnitHandle caster, UnitHandle target) {
    const Relation relation = GetRelation(caster, target);
    return relation == Relation::Companion || relation == Relation::Friendly;
}

bool TeamManager::CanFollow(UnitHandle caster, UnitHandle target) {
    return GetRelation(caster, target) == Relation::Companion;
}

bool TeamManager::CheckRelation(TeamType source, TeamType target, Relation relation) {
    const Team* from = GetTeam(source);
    const Team* to = GetTeam(target);
    // Unlike in getRelation, an id outside the table gives false here, even when asked for
    // Hostility.
    return from && to && from->getRelation(to) == relation;
}

bool TeamManager::CheckTeam(Handle<SceneObject> object, TeamType id) {
    const Team* team = GetTeam(id);
    return team && IsNamedFor(object, *team);
}

bool TeamManager::CheckTeam(Handle<SceneObject> object, std::span<const TeamType> ids) {
    return std::any_of(ids.begin(), ids.end(), [object](TeamType id) { return CheckTeam(object, id); });
}

bool TeamManager::CheckTeam(Handle<SceneObject> self, Handle<SceneObject> target, SkillTargetCamp camp,
                            UnitHandle parent) {
    switch (camp) {
        // Identity is judged by name, so two objects with the same name count as one.
        case SkillTargetCamp::Self: return HaveOneName(self, target);
        case SkillTargetCamp::Enemy:
        case SkillTargetCamp::AttackYouTarget:
        case SkillTargetCamp::AttackTarget: return StandsIn(Relation::Hostility, self, target);
        case SkillTargetCamp::Partener: return StandsIn(Relation::Companion, self, target);
        case SkillTargetCamp::All: return true;
        case SkillTargetCamp::AllWhitOutSelf: return target && !HaveOneName(self, target);
        case SkillTargetCamp::ParentObj: return parent && HaveOneName(parent->object(), target);
        // The log text says that the target type is abnormal.
        default: ClientLogger::Error("目标类型异常"); return false;
    }
}

bool TeamManager::CheckTeamType(TeamType source, std::span<const TeamType> ids) {
    return std::find(ids.begin(), ids.end(), source) != ids.end();
}

}  // namespace vuror
