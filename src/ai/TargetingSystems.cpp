/*
 * Chooses which unit to attack. Starting up and message handlers fill the sensory memory, and each
 * `UpdateAttackTarget` reads it back through selectors that run in order until one succeeds: the
 * selected unit, then the front of a sorted opponent list, then, for some classes in auto battle,
 * the whole map. `isTargetInDistance` carries the outcome of a choice over to `OnAutoClose`. The
 * classes differ in the messages they listen for, the sort order, and what happens to the old goal
 * when nothing is found.
 */
#include "ai/TargetingSystems.h"

#include <algorithm>
#include <cmath>

#include "ai/BehaviorSystem.h"
#include "ai/SensoryMemory.h"
#include "ai/UnitFeature.h"
#include "battle/GameManager.h"
#include "battle/MapManager.h"
#include "core/message/MessageFacades.h"
#include "platform/base/Json.h"
#include "unit/Entity.h"
#include "unit/TeamManager.h"

namespace vuror {
namespace {

/// From the JSON text of `Entity_Wound`; a malformed one gives no attacker.
DamageParam ReadWound(const Value& payload) {
    // A payload that is not text, or does not parse, becomes an empty value, so both number parses
    // below fail and the empty result is returned.
    const Value wound = payload.isText() ? TryParseJson(payload.text()).value_or(Value()) : Value();
    const std::optional<int> attackerId = ParseInt(wound["unique_id"].ToText());
    const std::optional<float> damage = ParseFloat(wound["damage"].ToText());
    if (!attackerId || !damage) return {};
    return {MapManager::Instance().GetUnit(*attackerId), *damage};
}

}  // namespace

// The auto flag is read only while a game is playing. This is just the starting state; the two
// auto-battle messages change it later.
HeroTargetingSystem::HeroTargetingSystem(UnitHandle owner, std::unique_ptr<SensoryMemory> memory,
                                         std::unique_ptr<BehaviorSystem> behavior)
    : TargetingSystem(owner, std::move(memory), std::move(behavior)),
      isAutoBattle(GameManager::isPlaying() && GameManager::m_GameAuto()) {}

void HeroTargetingSystem::onStart() {
    StartWatching();
    Listen(EntityMessageType::Entity_Wound, {this, &HeroTargetingSystem::OnWound});
}

void HeroTargetingSystem::StartWatching() {
    if (mSensoryMemory) {
        // Walks a copy, so the loop does not depend on the manager's own list staying unchanged
        // meanwhile.
        for (UnitHandle unit : CopyOf(MapManager::Instance().GetBLPlayers()))
            mSensoryMemory->UpdateBotWithSpawned(unit);
    }
    Listen(EntityMessageType::Entity_Spawn, {this, &HeroTargetingSystem::OnSpawn});
    Listen(EntityMessageType::Entity_Death, {this, &HeroTargetingSystem::ForgetDeadUnit});
    Listen(BattleMessageType::Battle_Action_AUTO, {this, &HeroTargetingSystem::OnAuto});
    Listen(BattleMessageType::Battle_Action_AUTO_Close, {this, &HeroTargetingSystem::OnAutoClose});
}

void HeroTargetingSystem::UpdateAttackTarget() {
    // True means that both selectors failed. The visible opponents are not queried once the
    // selected unit has been accepted.
    isTargetInDistance = !SelectOutTarget() && !SelectVisiableTarget();
    if (!isTargetInDistance || !IsPlayer()) return;
    if (isAutoBattle) {
        SelectMapTarget();
    } else {
        // Without auto battle the player's hero must not go on chasing a unit it no longer sees.
        // Other units returned above and keep their goal.
        SetGoalTarget(InputTargetType::AttackTarget, nullptr);
    }
}

bool HeroTargetingSystem::SelectVisiableTarget() {
    if (!mSensoryMemory) return false;
    const std::vector<UnitHandle>& opponents = mSensoryMemory->GetListOfRecentlySensedOpponents(
        {.relation = Relation::Hostility, .visibleOnly = true, .checkTaunt = true, .sort = preference()});
    // Only the front of the sorted list is tried; if it is not alive the choice fails, and the
    // next entry is not considered.
    return !opponents.empty() && AttackIfLive(opponents.front());
}

bool HeroTargetingSystem::SelectMapTarget() {
    return mSensoryMemory && AttackIfLive(mSensoryMemory->GetTargetOfMapOpponents(preference()));
}

bool HeroTargetingSystem::IsPlayer() const {
    return mOwner && mOwner->isPlayer();
}

void HeroTargetingSystem::OnSpawn(const MobaMessage& message) {
    if (mSensoryMemory) mSensoryMemory->UpdateBotWithSpawned(MapManager::Instance().GetUnit(message.UnitID()));
}

void HeroTargetingSystem::OnWound(const MobaMessage& message) {
    // Every wound reaches every unit, so the id is tested before the text is parsed.
    if (!IsAboutOwner(message) || !mSensoryMemory) return;
    const DamageParam wound = ReadWound(message.Param());
    // The sign tells a hit from a heal: -25 is remembered as an attack of 25, and 25 as a
    // treatment of 25. Zero counts as an attack.
    if (wound.damage <= 0) {
        mSensoryMemory->UpdateBotWithAttack(wound.attacker, std::abs(wound.damage));
    } else {
        mSensoryMemory->UpdateBotWithTreatment(wound.attacker, wound.damage);
    }
}

void HeroTargetingSystem::OnAutoClose(const MobaMessage& /*message*/) {
    // Stops the hero only if the last choice had sent it across the map. The flag must be tested
    // before it is cleared below; a repeated close message then does nothing.
    if (isAutoBattle && isTargetInDistance && IsPlayer()) mOwner->StopMove();
    isAutoBattle = false;
}

void MonsterTargetingSystem::UpdateAttackTarget() {
    if (!SelectOutTarget()) SelectVisiableTarget();
}

void MonsterTargetingSystem::StartAfreshOnCharm(SpecialSkillEff effect) {
    if (effect != SpecialSkillEff::Skill_Meihuo || !mSensoryMemory) return;
    // Clearing comes first, or it would wipe the units that the next call adds.
    mSensoryMemory->ClearMemory();
    mSensoryMemory->UpdateBotsWithSpawned();
}

// Wounds are not listened for, since hatred plays no part in this order.
void DistanceTargetingSystem::onStart() {
    StartWatching();
    Listen(EntityMessageType::Entity_Destroy, {this, &DistanceTargetingSystem::ForgetAll});
}

void DistanceTargetingSystem::UpdateAttackTarget() {
    isTargetInDistance = !SelectOutTarget() && !SelectVisiableTarget();
    // Unlike the hero's version, this leaves the old goal in place when auto battle is off.
    if (isTargetInDistance && IsPlayer() && isAutoBattle) SelectMapTarget();
}

void OccupationTargetingSystem::onStart() {
    Listen(EntityMessageType::Entity_Death, {this, &OccupationTargetingSystem::ForgetDeadUnit});
    Listen(EntityMessageType::Entity_Destroy, {this, &OccupationTargetingSystem::ForgetAll});
    Listen(EntityMessageType::Entity_HeroAvoidence, {this, &OccupationTargetingSystem::ForgetAll});
}

void OccupationTargetingSystem::UpdateAttackTarget() {
    if (!SelectOutTarget()) SelectVisiableTarget();
}

bool OccupationTargetingSystem::SelectVisiableTarget() {
    if (!mSensoryMemory) return false;
    const std::vector<UnitHandle>& opponents = mSensoryMemory->GetListOfRecentlySensedOpponents(
        {.relation = Relation::Hostility, .checkTaunt = true, .sort = SortType::Distance});
    if (opponents.empty()) return false;

    const UnitHandle attacker = GetAttackYouTarget();
    // Being in the list is tested first, so an attacker that is null or not remembered is not
    // dereferenced, provided the list holds no nulls. With opponents A at 3 and B at 5, a melee B
    // that attacks is chosen over A; a ranged B that is not the player's is not.
    const bool hitsBack = std::ranges::find(opponents, attacker) != opponents.end() &&
                          (attacker->isPlayer() || UnitFeature::IsCloseCombat(attacker));
    return AttackIfLive(hitsBack ? attacker : opponents.front());
}

}  // namespace vuror
