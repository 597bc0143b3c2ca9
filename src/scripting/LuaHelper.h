#pragma once
// What compiled code looks up in the scripts (tables, attributes, progress) and the battle reports it hands them. The
// operations that the scripts call under `ScriptFramework.LuaHelper` are added by `scripting/api`.

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/ScriptHandles.h"

namespace vuror {

class LuaHelper {
public:
    // Null unless the script gives a table.
    static ScriptTableRef GetHeroAttr(int hero_id, int playerType, std::string_view npc_id);
    static ScriptTableRef GetMonsterAttr(std::string_view npc_id);
    static ScriptTableRef GetLuaData(std::string_view dataName);
    static ScriptTableRef GetLuaDataById(std::string_view dataName, std::string_view dataId);
    static ScriptTableRef GetBattleRoundById(std::string_view dataId);
    static ScriptTableRef GetMonster(std::string_view dataId);
    static ScriptTableRef GetHero(std::string_view dataId);

    /// Nothing for no result; the empty text for nil.
    static std::optional<std::string> GetFactor(std::string_view id);
    /// 1 for no result; 0 for nil.
    static float GetSpeedFactor(int id);
    static bool CheckLevelPassed(std::string_view scene_id);
    static bool CheckSkillLimit(std::string_view limitid, int jinjie_level);

    static void EndBattle(bool isPass, std::string_view param);
    static void PassRound(bool isPass, std::string_view param);

    /// Drops the scripts' web, game, battle and UI listeners. Those of the unit family stay.
    static void RemoveAllCachedListenMessage();
};

}  // namespace vuror
