/*
 * Finds the units a skill may act on and then narrows or orders such lists. `findTargets` first
 * tries the single unit a camp may name, then picks a search by shape: physics overlap for shapes
 * with a size, a walk over the map's units for the rest. The closest and dying searches run on its
 * result. Sorting and filtering work on any list, which may hold null handles, and change it in
 * place in the `Ref` variants.
 */
#include "ai/FindTargetHelper.h"

#include <algorithm>

#include "ai/UnitFeature.h"
#include "battle/MapManager.h"
#include "core/log/ClientLogger.h"
#include "core/log/MobaProfiler.h"
#include "platform/physics/Physics.h"
#include "unit/Entity.h"
#include "unit/TagManager.h"
#include "unit/TeamManager.h"

namespace vuror {
namespace {

using Units = FindTargetHelper::Units;

/// The squared distance within which the search for the weakest unit begins.
constexpr float kDyingSearchBound = 1000;

struct Query {
    UnitHandle caster;
    SkillTargetCamp camp;
    TargetTag kind;
    int cap;

    // A cap of 0 means no limit, so it must be tested before the size is compared.
    bool IsFull(const Units& found) const { return cap != 0 && std::ssize(found) >= cap; }
};

bool IsSelectable(UnitHandle unit) {
    return UnitFeature::IsInPlay(unit) && unit->CanSkillSelected();
}

// Keeps the list free of duplicates, as one unit may own several colliders. The cap therefore
// counts units, not colliders.
void AddOnce(Units& units, UnitHandle unit) {
    if (std::ranges::find(units, unit) == units.end()) units.push_back(unit);
}

/// The one unit that a camp stands for, when there is one.
UnitHandle UnitNamedBy(const Query& query) {
    // Null when the attack target or attacker does not exist at the moment; `findTargets` then
    // goes on to a search of the area or the map.
    switch (query.camp) {
        case SkillTargetCamp::Self: return query.caster;
        case SkillTargetCamp::AttackYouTarget: return query.caster->GetAttackedYouTarget();
        case SkillTargetCamp::AttackTarget: return query.caster->GetAttackTarget();
        default: return nullptr;
    }
}

/// Whom a search of the whole map looks at. The camps `All` and `AllWhitOutSelf` get nobody.
std::vector<TeamType> TeamsOf(const Query& query) {
    const auto team = query.caster->team();
    switch (query.camp) {
        case SkillTargetCamp::Enemy: return TeamManager::GetOtherTeam(team, Relation::Hostility, false);
        case SkillTargetCamp::Partener: return TeamManager::GetOtherTeam(team, Relation::Companion, true);
        case SkillTargetCamp::AttackYouTarget:
        case SkillTargetCamp::AttackTarget: return TeamManager::GetOtherTeam(team, Relation::Hostility, true);
        default: return {};
    }
}

// Searches in two passes: the sphere of radius `param1` cheaply gathers colliders, then
// `TargetInRange` tests each against the real shape. Colliders outside that sphere are not looked
// at, whatever the shape.
Units SearchShape(const Query& query, Vec3 center, EffectiveRangeType shape, float param1, float param2) {
    if (const UnitHandle target = query.caster->GetAttackTarget()) center = target->transform().position();
    // The facing stays the caster's own, even when the centre has moved to its attack target.
    const Vec3 facing = query.caster->transform().eulerAngles();

    Units found;
    for (Handle<Collider> collider : Physics::OverlapSphere(center, param1, Layers::Mask("Vehicle"))) {
        if (query.IsFull(found)) break;
        // The collider sits on a child object; the tag, the team and the `Entity` are looked up on
        // its parent.
        const Handle<SceneObject> candidate = collider->object().parent();
        if (!TagManager::CheckTag(candidate, query.kind)) continue;
        if (!UnitFeature::TargetInRange(collider->transform().position(), shape, center, facing, param1, param2))
            continue;
        if (!TeamManager::CheckTeam(query.caster->object(), candidate, query.camp, nullptr)) continue;
        const UnitHandle unit = candidate->GetComponent<Entity>();
        if (IsSelectable(unit)) AddOnce(found, unit);
    }
    return found;
}

Units SearchMap(const Query& query) {
    const std::vector<TeamType> teams = TeamsOf(query);
    Units found;
    for (const auto& [id, unit] : MapManager::Instance().GetAllMapEntity()) {
        // With a cap, the units kept are the first that fit in the map's order, not the nearest or
        // weakest.
        if (query.IsFull(found)) break;
        if (!IsSelectable(unit) || !TagManager::CheckTag(unit, query.kind)) continue;
        if (std::ranges::find(teams, unit->teamType()) != teams.end()) AddOnce(found, unit);
    }
    return found;
}

Units SearchWeakest(Query query) {
    // The cap is lifted on this copy of the query, as otherwise the weakest would be picked from
    // only the first few units found. The result holds one unit at most, the first among equals.
    query.cap = 0;
    const Units candidates = SearchMap(query);
    if (candidates.empty()) return {};
    return {*std::ranges::min_element(candidates, {}, &UnitFeature::Health)};
}

/// The lower key comes first.
std::pair<double, float> SortKey(UnitHandle owner, SortType type, UnitHandle unit) {
    switch (type) {
        // Negated so that the highest hatred sorts first: values of 50 and 20 become -50 and -20.
        // Priority and occupation use the same trick.
        case SortType::Hatred: return {owner ? -static_cast<double>(owner->GetTargetHatredValue(unit)) : 0, 0};
        case SortType::Priority: return {owner ? -owner->GetTargetPorityValue(unit) : 0, 0};
        case SortType::Distance: return {UnitFeature::DistanceToTargetSqr(owner, unit), 0};
        case SortType::Blood: return {unit ? unit->hp() : 0, 0};
        case SortType::Magic: return {unit ? unit->mp() : 0, 0};
        case SortType::Occupation:
            // The second part of the key breaks ties by distance. Two `Combat_Melee` units at
            // squared distances 9 and 4 get (-2, 9) and (-2, 4), so the nearer comes first; a
            // `Combat_Strong` unit, at -3, precedes both.
            return {-FindTargetHelper::GetOccupationPriority(unit), UnitFeature::DistanceToTargetSqr(owner, unit)};
        default: return {};
    }
}

}  // namespace

Units FindTargetHelper::findTargets(UnitHandle caster, Vec3 center, SkillTargetCamp camp, TargetTag kind,
                                    EffectiveRangeType shape, float param1, float param2, int max_num) {
    if (!caster) return {};
    const Query query{caster, camp, kind, max_num};
    // A named unit is returned as it is: the tag, shape and cap play no part.
    if (const UnitHandle named = UnitNamedBy(query)) return {named};

    switch (shape) {
        case EffectiveRangeType::JuXing:
        case EffectiveRangeType::YuanXing:
        case EffectiveRangeType::ShanXing:
        case EffectiveRangeType::Single: return SearchShape(query, center, shape, param1, param2);
        case EffectiveRangeType::AllMap: return SearchMap(query);
        case EffectiveRangeType::LowestHp: return SearchWeakest(query);
        default: return {};
    }
}

UnitHandle FindTargetHelper::findClosestTarget(UnitHandle caster, Vec3 point, SkillTargetCamp camp, TargetTag kind,
                                               EffectiveRangeType shape, float param1, float param2) {
    return findClosestTarget(point, findTargets(caster, point, camp, kind, shape, param1, param2));
}

UnitHandle FindTargetHelper::findClosestTarget(Vec3 point, const Units& units, float limit) {
    UnitHandle closest;
    for (UnitHandle unit : units) {
        if (!unit) continue;
        const float distance = UnitFeature::DistanceToPointSqr(point, unit->transform().position());
        // `limit` shrinks to the best distance so far. The comparison is strict, so of two equally
        // near units the earlier one wins, and a unit exactly at the starting limit is not taken.
        if (distance < limit) {
            closest = unit;
            limit = distance;
        }
    }
    return closest;
}

UnitHandle FindTargetHelper::findDyingTarget(UnitHandle caster, Vec3 point, SkillTargetCamp camp, TargetTag kind,
                                             EffectiveRangeType shape, float param1, float param2) {
    const Units found = findTargets(caster, point, camp, kind, shape, param1, param2);
    if (found.empty()) return nullptr;
    // A lone unit is returned without the distance bound. Otherwise distances are measured from
    // the caster, not from `point`.
    return found.size() == 1 ? found.front() : findDyingTarget(caster->transform().position(), found);
}

UnitHandle FindTargetHelper::findDyingTarget(Vec3 point, const Units& units) {
    UnitHandle weakest;
    float bound = kDyingSearchBound;
    for (UnitHandle unit : units) {
        if (!unit || !unit->isLive()) continue;
        const float distance = UnitFeature::DistanceToPointSqr(point, unit->transform().position());
        // The bound tightens with each choice, so the order of the list matters. Take A (squared
        // distance 400, health 50), B (100, 30) and C (200, 10): A is chosen, then B, but C is
        // farther than B and is passed over although it is weaker.
        if (distance < bound && (!weakest || unit->hp() < weakest->hp())) {
            weakest = unit;
            bound = distance;
        }
    }
    return weakest;
}

void FindTargetHelper::SortTargets(UnitHandle owner, SortType type, Units& units) {
    const MobaProfiler::Span span("SortTargets");
    if (units.size() < 2 || type == SortType::None) return;

    // A key costs look-ups, so each is worked out once.
    struct Keyed {
        std::pair<double, float> key;
        UnitHandle unit;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(units.size());
    for (UnitHandle unit : units) keyed.push_back({SortKey(owner, type, unit), unit});
    // The sort compares keys only, so units with equal keys keep their order. The list is then
    // overwritten in place, at the same length.
    std::ranges::stable_sort(keyed, {}, &Keyed::key);
    std::ranges::transform(keyed, units.begin(), &Keyed::unit);
}

Units& FindTargetHelper::TargetsFromNearToFar(Units& units, UnitHandle unit) {
    ClientLogger::Info("enemys.Length={}", units.size());
    SortTargets(unit, SortType::Distance, units);
    return units;
}

int FindTargetHelper::GetOccupationPriority(UnitHandle unit) {
    // The player's hero gets the same value as a null unit or an unlisted `pos`, so it comes
    // behind the four listed kinds when sorting by occupation.
    if (!unit || unit->isPlayer()) return -1;
    switch (unit->pos) {
        case HeroCombatType::Combat_LongDistanceFZ: return 0;
        case HeroCombatType::Combat_LongDistanceFS: return 1;
        case HeroCombatType::Combat_Melee: return 2;
        case HeroCombatType::Combat_Strong: return 3;
        default: return -1;
    }
}

void FindTargetHelper::FilterTargetsRef(UnitHandle owner, Units& units, FindType type, float param) {
    const MobaProfiler::Span span("FilterTargets");
    if (type == FindType::Blood) {
        // With a `param` of 0.3 and a maximum health of 1000, a unit at 300 stays and one at 301
        // goes. Null handles are dropped here and in the distance filter, but `FirstIndex` counts
        // them.
        std::erase_if(units, [&](UnitHandle unit) { return !unit || unit->hp() > param * unit->hp_max(); });
    } else if (type == FindType::Distance) {
        std::erase_if(units, [&](UnitHandle unit) {
            // Both sides are squared: a `param` of 5 keeps units up to a squared distance of 25,
            // that one included.
            return !unit || UnitFeature::DistanceToTargetSqr(owner, unit) > param * param;
        });
    } else if (type == FindType::FirstIndex) {
        // An index of 2 keeps three units. Clamping to the present size means the list never
        // grows, and a negative index empties it. The sum is made in 64 bits so that the largest
        // `int` does not overflow.
        units.resize(Clamp<int64_t>(int64_t{ToInt(param)} + 1, 0, std::ssize(units)));
    }
}

std::optional<Units> FindTargetHelper::FilterTargets(UnitHandle owner, std::optional<Units> units, FindType type,
                                                     float param) {
    // A missing list stays missing, which callers can tell from an empty one.
    if (units) FilterTargetsRef(owner, *units, type, param);
    return units;
}

void FindTargetHelper::FindTargetsByTagRef(UnitHandle owner, Units& units, FindType type, float param,
                                           std::string_view tag) {
    const MobaProfiler::Span span("FindTargets");
    // The filter runs before the tag is looked at, so `FirstIndex` counts units of any tag: with a
    // `param` of 0 the result is empty if the first unit has a different tag.
    FilterTargetsRef(owner, units, type, param);
    std::erase_if(units, [&](UnitHandle unit) { return !unit || unit->tag() != tag; });
}

std::optional<Units> FindTargetHelper::FindTargetsByTag(UnitHandle owner, std::optional<Units> units, FindType type,
                                                        float param, std::string_view tag) {
    if (units) FindTargetsByTagRef(owner, *units, type, param, tag);
    return units;
}

}  // namespace vuror
