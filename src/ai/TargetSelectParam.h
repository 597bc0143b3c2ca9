#pragma once
// The thresholds and chances that go with the reasons for preferring a target. One for the process.

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "core/Singleton.h"
#include "core/TeamType.h"

namespace vuror {

enum class TargetPriority {
    First_Monster_Low_Hp = 1,
    Second_Hero_Low_Hp = 2,
    Third_Hero_Assist_League = 3,
    Fourth_State_Stuck_Hero = 4,
    Fifth_State_Speed_Hero = 5,
    Sixth_Attack_Self_Hero = 6,
    Seventh_Attack_League_hero = 7,
    Eighth_Attack_League_Monster = 8,
    Ninth_First_Insight = 9,
    Last_Outsight = 10,
};

class TargetSelectParam : public Singleton<TargetSelectParam> {
public:
    using Rates = std::vector<float>;
    using RatesByStage = std::map<int, Rates>;

    std::optional<float> GetParam(TargetPriority priority) const {
        const auto found = _allParms.find(priority);
        return found == _allParms.end() ? std::nullopt : std::optional(found->second);
    }

    // No stage has rates of its own, so every reason always applies.
    std::optional<Rates> GetRateList(TargetPriority /*priority*/, int /*stage*/) const { return std::nullopt; }
    /// In percent.
    int GetPossibility(TargetPriority /*priority*/, TeamType /*team*/) const { return 100; }
    static RatesByStage GetData(std::span<const float>, std::span<const float>, std::span<const float>) { return {}; }
    static Rates GetList(std::span<const float> values) { return {values.begin(), values.end()}; }

private:
    const std::map<TargetPriority, float> _allParms = {
        {TargetPriority::First_Monster_Low_Hp, 0.05f},
        {TargetPriority::Second_Hero_Low_Hp, 0.2f},
        {TargetPriority::Third_Hero_Assist_League, 0.2f},
        {TargetPriority::Fifth_State_Speed_Hero, 0},
    };
};

}  // namespace vuror
