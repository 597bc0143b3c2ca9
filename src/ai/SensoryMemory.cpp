/*
 * Keeps one record for each unit noticed, filed by unit id, and turns sightings, sounds, wounds
 * and heals into hatred and last known positions. UpdateMemory drives it at each tick: it drops
 * the dead, marks the unseen as out of view, then refreshes the seen. Updates make their records
 * in Sense, while Find only looks them up. The opponent query walks the same map, looks each unit
 * up again by id and collects the matches in one list that it reuses.
 */
#include "ai/SensoryMemory.h"

#include <algorithm>
#include <unordered_set>

#include "ai/FindTargetHelper.h"
#include "ai/UnitFeature.h"
#include "battle/MapManager.h"
#include "core/log/MobaProfiler.h"
#include "data/DataTools.h"
#include "platform/base/Time.h"
#include "unit/Entity.h"
#include "unit/TagManager.h"
#include "unit/TeamManager.h"

namespace vuror {
namespace {

constexpr std::pair<std::string_view, int> kTagPriorities[] = {
    {"Home", 100}, {"Building", 99}, {"Hero", 98}, {"Player", 97}, {"Monster", 96}, {"Boss", 101},
};

}  // namespace

void SensoryMemory::UpdateMemory(const std::vector<UnitHandle>& seen) {
    // The dead go first, so that the loop over the records meets only units in play. That loop
    // adds and removes no record, so the map can be walked meanwhile.
    ForgetTheGone();
    // A crowd sees most of itself, and a search of the list for each unit remembered would grow with its cube.
    const std::unordered_set<UnitHandle> visible(seen.begin(), seen.end());
    for (const auto& [id, record] : mMemoryMap) {
        const UnitHandle unit = MapManager::Instance().GetUnit(id);
        if (!visible.contains(unit)) UpdateBotWithoutVisibile(unit);
    }
    for (UnitHandle unit : seen) UpdateBotWithVisibile(unit);
}

void SensoryMemory::ForgetTheGone() {
    // The ids are gathered first and erased afterwards, because erasing would change the map while
    // the loop walks it.
    std::vector<int> gone;
    for (const auto& [id, record] : mMemoryMap) {
        if (!UnitFeature::IsInPlay(MapManager::Instance().GetUnit(id))) gone.push_back(id);
    }
    for (int id : gone) ClearMemoryMap(id);
}

void SensoryMemory::UpdateBotWithVisibile(UnitHandle unit) {
    if (!IsNoticeable(unit)) return;
    // Must be asked before Sense, which makes the record and would let every unit pass for known.
    const bool isNew = !isOpponentSensed(unit);
    MemoryRecord& record = Sense(*unit);
    if (isNew) record.dTimeBecameVisible = Time::now();
    record.dTimeLastVisible = Time::now();

    // The hate point is added on the change into view, not at each tick in view. With a hate point
    // of 20, a hostile unit watched for ten ticks gains 20; if it leaves and comes back, its
    // hatred starts again from 0 and returns to 20.
    const bool wasInView = std::exchange(record.bWithingFOV, true);
    if (!wasInView && IsHostile(unit)) AddHatredValue(unit, HeroDataTool::GetHatePoint(unit->npc_id));
}

void SensoryMemory::UpdateBotWithoutVisibile(UnitHandle unit) {
    MemoryRecord* record = IsNoticeable(unit) ? Find(unit) : nullptr;
    if (!record) return;
    record->bWithingFOV = false;
    // Set again at each tick out of view, so it holds the latest such tick, not the moment of
    // leaving.
    record->dTimeLastOutOfView = Time::now();
    if (record->fHatredValue != 0 && IsHostile(unit)) record->fHatredValue = 0;
}

void SensoryMemory::UpdateBotWithSpawned(UnitHandle unit) {
    if (IsNoticeable(unit) && !isOpponentSensed(unit)) Sense(*unit).dTimeSpawned = Time::now();
}

void SensoryMemory::UpdateBotsWithSpawned() {
    for (const auto& [id, unit] : MapManager::Instance().GetAllMapEntity()) UpdateBotWithSpawned(unit);
}

void SensoryMemory::UpdateBotWithDeath(UnitHandle unit) {
    if (unit) ClearMemoryMap(unit->unique_id);
}

void SensoryMemory::UpdateBotWithSoundSource(UnitHandle unit) {
    if (IsNoticeable(unit)) Sense(*unit);
}

void SensoryMemory::UpdateBotWithAttack(UnitHandle attacker, float amount) {
    // A blow from an attacker without a record leaves no trace. For a known hostile one, a hate
    // factor of 0.5 and an amount of 30 add 15; a friendly healer only has its time and position
    // refreshed.
    if (!IsNoticeable(attacker) || !isOpponentSensed(attacker)) return;
    Sense(*attacker);
    if (IsHostile(attacker)) AddHatredValue(attacker, ToInt(HeroDataTool::GetHateFactor(attacker->npc_id) * amount));
}

void SensoryMemory::ClearMemory() {
    mMemoryMap.clear();
    target_Entity.clear();
}

void SensoryMemory::AddHatredValue(UnitHandle unit, int value) {
    // Added as doubles, so that it saturates where it would wrap round.
    if (MemoryRecord* record = Find(unit))
        record->fHatredValue = ToInt(static_cast<double>(record->fHatredValue) + value);
}

void SensoryMemory::ResetHatredValue(UnitHandle unit) {
    if (MemoryRecord* record = Find(unit)) record->fHatredValue = 0;
}

int SensoryMemory::GetTargetPorityValue(UnitHandle unit) {
    if (!unit) return 0;
    // Tags are compared whole, so the order of the table does not matter: Boss, listed last, still
    // ranks highest with 101.
    for (const auto& [tag, priority] : kTagPriorities) {
        if (unit->tag() == tag) return priority;
    }
    return 0;
}

std::optional<Vec3> SensoryMemory::GetLastRecordedPositionOfOpponent(UnitHandle unit) const {
    const MemoryRecord* record = Find(unit);
    return record ? std::optional(record->vLastSensedPosition) : std::nullopt;
}

const std::vector<UnitHandle>& SensoryMemory::GetListOfRecentlySensedOpponents(const OpponentQuery& query) {
    const MobaProfiler::Span span("GetListOfRecentlySensedOpponents");
    target_Entity.clear();
    // Only the records that the query looks at are forgotten, once it has walked them.
    std::vector<int> gone;
    // Called at both exits, and inside the loop only right before the return, when the walk is
    // over.
    const auto forgetGone = [&] {
        for (int id : gone) ClearMemoryMap(id);
    };
    for (const auto& [id, record] : mMemoryMap) {
        if (query.visibleOnly && !record.bWithingFOV) continue;
        const UnitHandle unit = MapManager::Instance().GetUnit(id);
        if (!UnitFeature::IsInPlay(unit)) {
            gone.push_back(id);
            continue;
        }
        const bool isOpponent = query.relation == Relation::Hostility && TeamManager::CanAttack(mOwner, unit);
        const bool isCompanion = query.relation == Relation::Companion && TeamManager::CanAssist(mOwner, unit);
        // The first taunting opponent in record order is returned alone; kind, sort and filter are
        // not applied to it.
        if (isOpponent && query.checkTaunt && unit->ChaoFeng().IsInState()) {
            target_Entity = {unit};
            forgetGone();
            return target_Entity;
        }
        if ((isOpponent || isCompanion) && TagManager::CheckTag(unit, query.kind)) target_Entity.push_back(unit);
    }
    forgetGone();
    FindTargetHelper::SortTargets(mOwner, query.sort, target_Entity);
    FindTargetHelper::FilterTargetsRef(mOwner, target_Entity, query.filter, query.filterParam);
    return target_Entity;
}

UnitHandle SensoryMemory::GetTargetOfMapOpponents(SortType sort) const {
    // Works from the map's list of the enemy team, not from the memory, so a unit never sensed can
    // be the answer.
    if (!mOwner) return nullptr;
    const TeamType enemies = TeamManager::GetEnemyTeam(mOwner->teamType());
    if (enemies == TeamType::None) return nullptr;
    const UnitListRef units = MapManager::Instance().GetMapEntity(enemies, TargetTag::All);
    if (!units || units->empty()) return nullptr;
    FindTargetHelper::SortTargets(mOwner, sort, *units);
    return units->front();
}

const MemoryRecord* SensoryMemory::Find(UnitHandle unit) const {
    return unit ? mMemoryMap.Find(unit->unique_id) : nullptr;
}

MemoryRecord* SensoryMemory::Find(UnitHandle unit) {
    return unit ? mMemoryMap.Find(unit->unique_id) : nullptr;
}

const MemoryRecord& SensoryMemory::Recall(UnitHandle unit) const {
    // Static, because a reference to it is returned and must outlive the call.
    static const MemoryRecord kBlank;
    const MemoryRecord* record = Find(unit);
    return record ? *record : kBlank;
}

// Needs a live unit, so callers first ask IsNoticeable, which turns away null, the dead and the
// owner.
MemoryRecord& SensoryMemory::Sense(Entity& unit) {
    MemoryRecord& record = mMemoryMap[unit.unique_id];
    record.dTimeLastSensed = Time::now();
    record.vLastSensedPosition = unit.transform().position();
    return record;
}

bool SensoryMemory::IsNoticeable(UnitHandle unit) const {
    return unit != mOwner && UnitFeature::IsInPlay(unit);
}

bool SensoryMemory::IsHostile(UnitHandle unit) const {
    return TeamManager::GetRelation(mOwner, unit) == Relation::Hostility;
}

}  // namespace vuror
