/*
 * Turns typed C++ calls into calls of named script functions through Util::CallMethod, and turns
 * the first result back into a table, a boolean or an integer. Module and function names are plain
 * text, so a mismatch with the scripts shows only when the call runs, not when this is built.
 * Nothing is cached: each query that passes its argument check runs the script again. Callers must
 * test tables and optionals before use, since a script may give no answer.
 */
#include "scripting/ScriptFacades.h"

#include "core/util/StringUtils.h"
#include "platform/base/Log.h"

namespace vuror {
namespace {

constexpr std::string_view kGameManager = "GameManager";
constexpr std::string_view kModelTools = "ModelTools";
constexpr std::string_view kDataManager = "DataManager";
constexpr std::string_view kPrefsSettings = "PrefsSettings";

// Just the first result is looked at; a script that returns more loses the rest here.
ScriptTableRef AskForTable(std::string_view module, std::string_view func, ScriptArguments args = {}) {
    return FirstResult(Util::CallMethod(module, func, args)).table();
}

/// Anything but a boolean counts as false.
bool AskWhether(std::string_view module, std::string_view func, ScriptArguments args) {
    // This is stricter than Lua's own test, where everything but nil and false counts as true. A
    // script that answers 1 gives false here.
    const Value answer = FirstResult(Util::CallMethod(module, func, args));
    return answer.isBoolean() && answer.boolean();
}

}  // namespace

// False stands both for a role whose state is off and for a script that gave no boolean, so
// callers can't tell the two apart.
bool LuaGameManager::GetAutoState(int roleId) {
    return AskWhether(kGameManager, "GetAutoState", {roleId});
}

// The state goes over as an integer, whereas GetAutoState accepts just a boolean: a script that
// answers there with the stored 1 reads as false.
void LuaGameManager::SetAutoState(int roleId, int state) {
    Util::CallMethod(kGameManager, "SetAutoState", {roleId, state});
}

void LuaGameManager::SetGameSpeed(int roleId, int state) {
    Util::CallMethod(kGameManager, "SetGameSpeed", {roleId, state});
}

void LuaGameManager::SetGameState(int state) {
    Util::CallMethod(kGameManager, "SetGameState", {state});
}

void LuaGameManager::EndGame() {
    Util::CallMethod(kGameManager, "EndGame");
}

// This and the calls below pass on a change of phase and drop whatever the script returns. No
// order is enforced here, for instance that a resume follows a pause; that is left to the callers
// and the script.
void LuaGameManager::doGameStart() {
    Util::CallMethod(kGameManager, "doGameStart");
}

void LuaGameManager::doGamePreparing() {
    Util::CallMethod(kGameManager, "doGamePreparing");
}

void LuaGameManager::doGamePlaying() {
    Util::CallMethod(kGameManager, "doGamePlaying");
}

void LuaGameManager::doGamePausing() {
    Util::CallMethod(kGameManager, "doGamePausing");
}

void LuaGameManager::doGameResume() {
    Util::CallMethod(kGameManager, "doGameResume");
}

void LuaGameManager::doGameStop() {
    Util::CallMethod(kGameManager, "doGameStop");
}

void LuaGameManager::doGameOver() {
    Util::CallMethod(kGameManager, "doGameOver");
}

void LuaGameManager::doGameRestart() {
    Util::CallMethod(kGameManager, "doGameRestart");
}

void LuaGameManager::doGameExit() {
    Util::CallMethod(kGameManager, "doGameExit");
}

ScriptTableRef LuaModelTools::Get_roleData_X() {
    return AskForTable(kModelTools, "Get_roleData_X");
}

ScriptTableRef LuaModelTools::Get_heroData_byHeroId(int heroId) {
    return AskForTable(kModelTools, "Get_heroData_byHeroId", {heroId});
}

ScriptTableRef LuaModelTools::Get_heroData_ByTeamIndex(int teamIndex) {
    return AskForTable(kModelTools, "Get_heroData_ByTeamIndex", {teamIndex});
}

ScriptTableRef LuaModelTools::Get_targetHero_by_teamindex(int targetRoleId, int teamIndex) {
    return AskForTable(kModelTools, "Get_targetHero_by_teamindex", {targetRoleId, teamIndex});
}

ScriptTableRef LuaModelTools::Get_targetHeroData_By_heroId_X(int heroId) {
    return AskForTable(kModelTools, "Get_targetHeroData_By_heroId_X", {heroId});
}

ScriptTableRef LuaModelTools::Get_bossData_X() {
    ScriptTableRef boss = AskForTable(kModelTools, "Get_bossData_X");
    // Of the table getters, this one alone logs an empty answer. It still returns null, so the
    // caller has to check as with the others.
    if (!boss) Log::Error("Get_bossData_X Cannot Find!");
    return boss;
}

void LuaModelTools::ClearFakeHeroData() {
    Util::CallMethod(kModelTools, "ClearFakeHeroData");
}

// Gives nullopt for an invalid key, without asking the script, and for a row that isn't found. A
// row that exists but has no cells gives an empty list instead. The key is passed as text, and in
// Lua "101" and 101 are different keys, so the script's GetItem has to settle which one is meant.
std::optional<LuaDataManager::Row> LuaDataManager::GetDataById(std::string_view table, std::string_view unikey) {
    if (!StringUtils::CheckValid(unikey)) return std::nullopt;
    const ScriptTableRef row = AskForTable(kDataManager, "GetItem", {table, unikey});
    if (!row) return std::nullopt;
    return row->Entries();
}

// Only the keys are kept: a table with rows under 101 and 102 gives those two values and not the
// rows. They come in the order of Entries, so sort them if the order matters. An empty table gives
// an empty list, not nullopt.
std::optional<ValueList> LuaDataManager::GetDicByType(std::string_view table) {
    if (!StringUtils::CheckValid(table)) return std::nullopt;
    const ScriptTableRef rows = AskForTable(kDataManager, "GetTable", {table});
    if (!rows) return std::nullopt;
    ValueList keys;
    for (const auto& [key, row] : rows->Entries()) keys.push_back(key);
    return keys;
}

// The caller picks the script function by name and gets no result back, so a reply has to come by
// another way.
void LuaNetworkHelper::SendRequest(std::string_view funcName, ScriptArguments args) {
    Util::CallMethod("NetworkHelper", funcName, args);
}

bool PrefsSettings::isShowBlood(int roleId) {
    return AskWhether(kPrefsSettings, "isShowBlood", {roleId});
}

// A script that returns nothing reads as 0, the same as a role whose state really is 0.
int PrefsSettings::GetControlState(int roleId) {
    return Util::LuaInt(FirstResult(Util::CallMethod(kPrefsSettings, "GetControlState", {roleId})));
}

}  // namespace vuror
