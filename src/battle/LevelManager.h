#pragma once
// An index of the battle configurations: which there are for each battle mode, and which levels each contains.

#include "core/Singleton.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Value.h"

namespace vuror {

/// A battle mode. Its numbers, 0 to 25, are the configuration's.
enum class BattleType : int {};

class LevelManager : public Singleton<LevelManager> {
public:
    using Ids = std::vector<std::string>;

    void SingletonCreate() override;

    /// Reads "SysBattleConfigVo"; once it has, later calls do nothing.
    void InitBattlesConfig();
    // Null when there are none.
    const Ids* GetConfigBattles(BattleType type) const { return battleList.Find(type); }
    const Ids* GetConfigLevels(std::string_view battleId) const { return sceneList.Find(battleId); }
    /// The first configuration of that mode with the level. A miss is logged.
    std::optional<std::string> GetBattleIdByLevelId(std::string_view levelId, BattleType type) const;
    /// Enemy heroes come with the battle's description, so this has nothing to do.
    void SetEnemyHeroWithHeroDataList(const ScriptTableRef& /*heroes*/) {}

private:
    OrderedMap<BattleType, Ids> battleList;
    OrderedMap<std::string, Ids> sceneList;
    bool isInitLevel = false;
};

}  // namespace vuror
