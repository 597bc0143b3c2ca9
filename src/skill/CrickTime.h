#pragma once
// The battle's one table of short locks and cooldowns, by unit id. The battle's scene carries it. Every timer runs down
// in game time, except while the battle is paused; a missing one reads as 0.

#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/FrameOrder.h"
#include "core/facade/Manager.h"

namespace vuror {

class CrickTime : public Manager {
public:
    /// The table made last; null when it is gone.
    static Handle<CrickTime> Instance();

    // A longer lock stays, unless `isReset`.
    void SetActionCool(int unitId, float seconds, bool isReset = false) { SetLock(unitId, kAction, seconds, isReset); }
    void SetSkillCool(int unitId, float seconds, bool isReset = false) { SetLock(unitId, kSkill, seconds, isReset); }
    void SetAttackCool(int unitId, float seconds, bool isReset = false) { SetLock(unitId, kAttack, seconds, isReset); }
    void SetWaitCool(int unitId, float seconds, bool isReset = false) { SetLock(unitId, kWait, seconds, isReset); }
    void SetAICool(int unitId, float seconds, bool isReset = false) { SetLock(unitId, kAi, seconds, isReset); }
    void ResetWaitCool(int unitId) { SetWaitCool(unitId, 0, true); }
    void ResetActionCool(int unitId) { SetActionCool(unitId, 0, true); }
    void ResetAICool(int unitId) { SetAICool(unitId, 0, true); }

    bool CanAction(int unitId) const { return IsFree(unitId, kAction); }
    bool CanMove(int unitId) const { return IsFree(unitId, kWait); }
    bool CanRotate(int unitId) const { return IsFree(unitId, kWait); }
    bool CanAI(int unitId) const { return IsFree(unitId, kAi); }
    bool CanSkill(int unitId) const { return IsFree(unitId, kSkill); }
    bool CanAttack(int unitId) const { return IsFree(unitId, kAttack); }

    // These replace whatever time is left.
    void SetSkillCDTime(int unitId, std::string_view skillId, float seconds);
    void SetPublicCD(int unitId, std::string_view skillId, float seconds);
    void SetSkillCacheCD(int unitId, std::string_view skillId, float seconds);
    void SetBuffTime(int unitId, std::string_view buffId, float seconds);
    void ResertSkillCool(int unitId, std::string_view skillId) { SetSkillCDTime(unitId, skillId, 0); }
    /// Every unit's.
    void ResertAllSkillCool();

    float GetSkillCDtime(int unitId, std::string_view skillId) const;
    float GetPublicCD(int unitId, std::string_view skillId) const;
    float GetSkillCacheCD(int unitId, std::string_view skillId) const;
    float GetBuffTime(int unitId, std::string_view buffId) const;
    bool CanClickSkillUI(int unitId, std::string_view skillId) const { return !(GetSkillCacheCD(unitId, skillId) > 0); }

    int frameOrder() const override { return frame_order::kCooldownTable; }

protected:
    void OnCreation() override;

private:
    enum Lock { kAction, kSkill, kAttack, kWait, kAi, kLockCount };
    enum class Cooldown { Skill, Public, Cache, Buff };
    struct NamedTimer {
        Cooldown kind;
        std::string id;
        float left;
    };
    struct UnitTimers {
        std::array<float, kLockCount> locks{};
        std::vector<NamedTimer> cooldowns;

        /// Tells whether any is still running.
        bool RunDown(float seconds);
    };

    void OnFrame() override;
    void SetLock(int unitId, Lock lock, float seconds, bool isReset);
    bool IsFree(int unitId, Lock lock) const;
    void SetCooldown(int unitId, Cooldown kind, std::string_view id, float seconds);
    float GetCooldown(int unitId, Cooldown kind, std::string_view id) const;

    /// Only the units with a running timer, so that the frame's walk does not grow with the battle's dead.
    std::unordered_map<int, UnitTimers> timers_;
};

}  // namespace vuror
