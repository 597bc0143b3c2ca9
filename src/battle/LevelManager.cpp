/*
 * Builds two indexes from one configuration table, mode to row keys and battle id to level ids,
 * and chains them to find the battle for a level. InitBattlesConfig has to succeed before the
 * lookups find anything.
 */
#include "battle/LevelManager.h"

#include "core/log/ClientLogger.h"
#include "data/Model_configData.h"
#include "data/RowReader.h"
#include "platform/base/Log.h"
#include "scripting/Util.h"

namespace vuror {

void LevelManager::SingletonCreate() {
    Log::Error("=========================================>>>LevelManager");
}

void LevelManager::InitBattlesConfig() {
    constexpr std::string_view kTable = "SysBattleConfigVo";
    // A missing table leaves isInitLevel false, so a later call tries again.
    const ScriptTableRef table = isInitLevel ? nullptr : Model_configData::Get_configData_X(kTable);
    if (!table) return;

    for (const auto& [key, cells] : table->Entries()) {
        const std::string id = Util::LuaString(key);
        const RowReader row(kTable, id, cells.table());
        battleList[row.Get<BattleType>("battle_type")].push_back(id);

        Ids levels;
        // Scene numbers are kept as text because lookups compare them with a string: 101 is stored
        // as "101".
        for (int sceneId : row.Get<std::vector<int>>("scene_id")) levels.push_back(std::to_string(sceneId));
        if (!sceneList.Add(row.Get<std::string>("battle_id"), std::move(levels))) {
            row.Complain("battle_id", "another row has the same");
        }
    }
    isInitLevel = true;
}

std::optional<std::string> LevelManager::GetBattleIdByLevelId(std::string_view levelId, BattleType type) const {
    // Configurations are tried in table order, and one without a level list is passed over.
    for (const std::string& battleId : battleList.ValueOr(type)) {
        const Ids* levels = GetConfigLevels(battleId);
        if (levels && std::ranges::count(*levels, levelId) > 0) return battleId;
    }
    ClientLogger::Error("关卡{}, 类型{}没有对应的battleconfig", levelId, static_cast<int>(type));
    return std::nullopt;
}

}  // namespace vuror
