/*
 * Counts down the locks and named cooldowns of each unit on every unpaused frame, and tells
 * whether a unit is free or how much time is left. Setters create a unit's entry on demand;
 * getters only look it up, so asking never adds one. OnFrame drops an entry once nothing in it
 * runs, which reads the same as a unit that was never seen.
 */
#include "skill/CrickTime.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "platform/base/Time.h"

namespace vuror {
namespace {

Handle<CrickTime> instance;
const ResetWithProcess kReset{instance};

}  // namespace

Handle<CrickTime> CrickTime::Instance() {
    return instance;
}

void CrickTime::OnCreation() {
    instance = this;
}

void CrickTime::OnFrame() {
    if (GameManager::isPausing()) return;
    const float elapsed = Time::delta();
    // Erasing returns the next entry, so the loop has no step of its own.
    for (auto unit = timers_.begin(); unit != timers_.end();) {
        unit = unit->second.RunDown(elapsed) ? std::next(unit) : timers_.erase(unit);
    }
}

bool CrickTime::UnitTimers::RunDown(float seconds) {
    for (float& lock : locks) {
        if (lock > 0) lock = std::max(lock - seconds, 0.0f);
    }
    // One written as 0 or below stays as it was written. One that runs out reads 0 like a missing one, so it goes.
    for (NamedTimer& cooldown : cooldowns) {
        // The clamp matters to the erase below, which tests for exactly 0: 0.01 left less a frame
        // of 0.03 gives 0 and goes, where -0.02 would stay.
        if (cooldown.left > 0) cooldown.left = std::max(cooldown.left - seconds, 0.0f);
    }
    std::erase_if(cooldowns, [](const NamedTimer& cooldown) { return cooldown.left == 0; });
    // A cooldown kept at a negative value also keeps the unit's entry, whatever the locks read.
    return !cooldowns.empty() || std::ranges::any_of(locks, [](float lock) { return lock > 0; });
}

void CrickTime::SetLock(int unitId, Lock lock, float seconds, bool isReset) {
    float& left = timers_[unitId].locks[lock];
    // With 0.5 left, a request for 0.1 changes nothing. Only `isReset` can shorten a lock or free
    // it with 0.
    if (isReset || seconds > left) left = seconds;
}

bool CrickTime::IsFree(int unitId, Lock lock) const {
    const auto unit = timers_.find(unitId);
    return unit == timers_.end() || !(unit->second.locks[lock] > 0);
}

void CrickTime::SetCooldown(int unitId, Cooldown kind, std::string_view id, float seconds) {
    std::vector<NamedTimer>& cooldowns = timers_[unitId].cooldowns;
    // Removing the old one first keeps at most one timer per kind and id, so GetCooldown can
    // return its first match. The same id may still run under another kind.
    std::erase_if(cooldowns, [&](const NamedTimer& old) { return old.kind == kind && old.id == id; });
    // 0 needs no timer, as a missing one reads 0 already.
    if (seconds != 0) cooldowns.push_back({kind, std::string(id), seconds});
}

float CrickTime::GetCooldown(int unitId, Cooldown kind, std::string_view id) const {
    const auto unit = timers_.find(unitId);
    if (unit == timers_.end()) return 0;
    for (const NamedTimer& cooldown : unit->second.cooldowns) {
        if (cooldown.kind == kind && cooldown.id == id) return cooldown.left;
    }
    return 0;
}

void CrickTime::SetSkillCDTime(int unitId, std::string_view skillId, float seconds) {
    SetCooldown(unitId, Cooldown::Skill, skillId, seconds);
}

void CrickTime::SetPublicCD(int unitId, std::string_view skillId, float seconds) {
    SetCooldown(unitId, Cooldown::Public, skillId, seconds);
}

void CrickTime::SetSkillCacheCD(int unitId, std::string_view skillId, float seconds) {
    SetCooldown(unitId, Cooldown::Cache, skillId, seconds);
}

void CrickTime::SetBuffTime(int unitId, std::string_view buffId, float seconds) {
    SetCooldown(unitId, Cooldown::Buff, buffId, seconds);
}

void CrickTime::ResertAllSkillCool() {
    for (auto& [unitId, timers] : timers_) {
        // The other kinds run on. A unit left with nothing keeps its entry until the next OnFrame.
        std::erase_if(timers.cooldowns, [](const NamedTimer& cooldown) { return cooldown.kind == Cooldown::Skill; });
    }
}

float CrickTime::GetSkillCDtime(int unitId, std::string_view skillId) const {
    return GetCooldown(unitId, Cooldown::Skill, skillId);
}

float CrickTime::GetPublicCD(int unitId, std::string_view skillId) const {
    return GetCooldown(unitId, Cooldown::Public, skillId);
}

float CrickTime::GetSkillCacheCD(int unitId, std::string_view skillId) const {
    return GetCooldown(unitId, Cooldown::Cache, skillId);
}

float CrickTime::GetBuffTime(int unitId, std::string_view buffId) const {
    return GetCooldown(unitId, Cooldown::Buff, buffId);
}

}  // namespace vuror
