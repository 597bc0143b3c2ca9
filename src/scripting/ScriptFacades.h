#pragma once
// Typed calls into five script modules. Each gives null, false or 0 when the script returns nothing.

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "scripting/Util.h"

namespace vuror {

/// The script module "GameManager".
class LuaGameManager {
public:
    static bool GetAutoState(int roleId);
    static void SetAutoState(int roleId, int state);
    static void SetGameSpeed(int roleId, int state);
    static void SetGameState(int state);
    static void EndGame();

    static void doGameStart();
    static void doGamePreparing();
    static void doGamePlaying();
    static void doGamePausing();
    static void doGameResume();
    static void doGameStop();
    static void doGameOver();
    static void doGameRestart();
    static void doGameExit();
};

/// The script module "ModelTools": the player's role and hero records.
class LuaModelTools {
public:
    static ScriptTableRef Get_roleData_X();
    static ScriptTableRef Get_heroData_byHeroId(int heroId);
    static ScriptTableRef Get_heroData_ByTeamIndex(int teamIndex);
    static ScriptTableRef Get_targetHero_by_teamindex(int targetRoleId, int teamIndex);
    static ScriptTableRef Get_targetHeroData_By_heroId_X(int heroId);
    static ScriptTableRef Get_bossData_X();
    static void ClearFakeHeroData();
};

/// The script module "DataManager": configuration rows.
class LuaDataManager {
public:
    /// A copy of a row's keys and cells.
    using Row = std::vector<std::pair<Value, Value>>;

    static std::optional<Row> GetDataById(std::string_view table, std::string_view unikey);
    /// The keys of the table.
    static std::optional<ValueList> GetDicByType(std::string_view table);
};

/// The script module "NetworkHelper".
class LuaNetworkHelper {
public:
    static void SendRequest(std::string_view funcName, ScriptArguments args = {});
};

/// The script module "PrefsSettings": a role's display and control preferences.
class PrefsSettings {
public:
    static bool isShowBlood(int roleId);
    static int GetControlState(int roleId);
};

}  // namespace vuror
