#pragma once
// Holds the description of the battle that is about to be fought, or being fought:
// `BattleManager::Instance().battleInfo`.

#include "battle/BattleInfo.h"
#include "core/Singleton.h"
#include "platform/base/Value.h"

namespace vuror {

class BattleManager : public Singleton<BattleManager> {
public:
    static constexpr int kNoHp = -1;

    /// The stored role id of the opponent, and whether the scripts know that role as a robot.
    static int TargetRoleId();
    static bool IsTargetRobot();

    /// Throws std::invalid_argument, leaving the record as it was, for a description without "info" or "sceneId".
    void InitBattleInfo(const ScriptTableRef& table);

    /// The HP that the hero carries over, or `kNoHp`.
    int GetHeroHp(int heroId) const;
    /// Dropped unless the description gave a table of them.
    void SetHeroHp(int heroId, int hp);
    std::optional<std::string> GetHeroSkill(int heroId) const;
    void SetRoundIndex(int index) { battleInfo.roundIndex = index; }
    void SetHeroIndex(int index) { battleInfo.heroIndex = index; }

    /// The enemy hero's place in its formation, from 1. It is 0 for a hero that is not in the line-up, and -1 for a
    /// robot without a row.
    int Get_enemyHeroTeamIndex(int heroId, std::string_view npcId);

    BattleInfo battleInfo;

private:
    void HandleScene();
    void HandleExtra(const Value& extra);
    void HandleHero(const Value& param);

    ScriptTableRef robotInfos;
};

}  // namespace vuror
