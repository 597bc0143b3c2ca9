/*
 * Decides whether a skill's condition is met and at whom to cast it, and which of the leader's
 * skills belongs to a unit. CheckSkillCondition takes the condition and its threshold from the
 * skill's row and measures the health of the caster's team, the caster or its weakest ally.
 * GetSkillOrder goes one of two ways: for isLM units it searches the order that the scripts give,
 * for others it counts from the team index.
 */
#include "ai/SkillRules.h"

#include "ai/UnitFeature.h"
#include "battle/BattleManager.h"
#include "battle/MapManager.h"
#include "core/util/MathUtils.h"
#include "data/SkillDataPool.h"
#include "platform/base/Random.h"
#include "scripting/ScriptFacades.h"
#include "skill/Skill.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

// The numbers are those of the row's skillConditionType, which is cast as it comes; any other
// number matches no case and gives no cast.
enum class SkillCondition { Always = 0, TeamHealth = 1, OwnHealth = 2, WeakestAlly = 3 };

constexpr int kNoSkill = -1;
/// The hero after the leader stands for the leader's first skill.
constexpr int kFirstFollower = kLeaderTeamIndex + 1;

UnitList TeamOf(UnitHandle unit) {
    // A copy, because nulls are erased from it and the map's own list must keep its entries.
    UnitList team = CopyOf(MapManager::Instance().GetMapEntity(unit->teamType(), TargetTag::All));
    std::erase(team, nullptr);
    return team;
}

bool IsMeanHealthBelow(const UnitList& team, float ratio) {
    float sum = 0;
    for (UnitHandle unit : team) sum += UnitFeature::Health(unit);
    // An empty team is never below, and the first test also keeps the division by zero from
    // running. Healths of 1 and 0.5 give 0.75, which is below 0.8 but not below 0.75.
    return !team.empty() && sum / static_cast<float>(team.size()) < ratio;
}

/// Between equally weak allies: the nearer, or else a coin decides.
bool WinsTie(UnitHandle caster, UnitHandle challenger, UnitHandle holder) {
    const Vec3 from = caster->transform().position();
    const float challengerDistance = Distance(from, challenger->transform().position());
    const float holderDistance = Distance(from, holder->transform().position());
    if (MathUtils::CheckFloatEqual(challengerDistance, holderDistance)) return Random::Game().Range(0, 2) == 1;
    return challengerDistance < holderDistance;
}

UnitHandle FindWeakestAlly(UnitHandle caster, float highestRatio) {
    UnitHandle weakest;
    // Starts at full health. An ally at exactly 1 is not below that, but it passes the equality
    // test while nobody is held, so a ratio of 1 can still pick an unhurt ally.
    float lowest = 1;
    for (UnitHandle ally : TeamOf(caster)) {
        const float health = UnitFeature::Health(ally);
        if (health > highestRatio) continue;
        if (health < lowest) {
            weakest = ally;
            lowest = health;
        } else if (MathUtils::CheckFloatEqual(health, lowest) && (!weakest || WinsTie(caster, ally, weakest))) {
            weakest = ally;
        }
    }
    return weakest;
}

int OwnSkillOrder(const std::string& npcId) {
    const ScriptTableRef role = LuaModelTools::Get_roleData_X();
    if (!role) return kNoSkill;
    // The entries are team indexes, and the answer is a position among them, counted from 0. With
    // "3,1,2", the hero of team index 1 gets 1. An entry that is no number is skipped but still
    // takes up its position.
    const std::vector<std::string> order = Split(role->Get("skill_order").ToText(), ",");
    for (int position = 0; position < std::ssize(order); ++position) {
        const std::optional<int> teamIndex = ParseInt(order[position]);
        const ScriptTableRef hero = teamIndex ? LuaModelTools::Get_heroData_ByTeamIndex(*teamIndex) : nullptr;
        if (hero && hero->Get("configid").ToText() == npcId) return position;
    }
    return kNoSkill;
}

}  // namespace

std::optional<SkillContainer> CheckSkillCondition(UnitHandle caster, const Skill& skill) {
    const std::shared_ptr<const SkillData> row = SkillDataPool::Instance().GetData(skill.skillKey());
    if (!row || !caster) return std::nullopt;

    const auto castAt = [&](UnitHandle target) { return SkillContainer{skill.skillMainId(), target}; };
    const float ratio = row->skillConditionValue;
    switch (static_cast<SkillCondition>(row->skillConditionType)) {
        // The target in the result may be null, so callers must test the optional itself, not the
        // target.
        case SkillCondition::Always: return castAt(nullptr);
        case SkillCondition::TeamHealth:
            if (IsMeanHealthBelow(TeamOf(caster), ratio)) return castAt(nullptr);
            break;
        case SkillCondition::OwnHealth:
            if (UnitFeature::Health(caster) < ratio) return castAt(caster);
            break;
        case SkillCondition::WeakestAlly:
            if (const UnitHandle ally = FindWeakestAlly(caster, ratio)) return castAt(ally);
            break;
    }
    return std::nullopt;
}

int GetTeamIndex(UnitHandle unit) {
    if (!unit) return kUnknownTeamIndex;
    if (!unit->isLM()) return BattleManager::Instance().Get_enemyHeroTeamIndex(unit->hero_id, unit->npc_id);
    const ScriptTableRef hero = LuaModelTools::Get_heroData_byHeroId(unit->hero_id);
    return hero ? Util::LuaInt(hero->Get("teamindex")) : kUnknownTeamIndex;
}

int GetSkillOrder(UnitHandle unit) {
    if (!unit) return kNoSkill;
    if (unit->isLM()) return OwnSkillOrder(unit->npc_id);
    if (BattleManager::IsTargetRobot()) return kNoSkill;
    const int teamIndex = GetTeamIndex(unit);
    // Index 2 gives 0 and index 3 gives 1, while the leader's own index 1 gives -1, which also
    // means none.
    return teamIndex < 0 ? kNoSkill : teamIndex - kFirstFollower;
}

}  // namespace vuror
