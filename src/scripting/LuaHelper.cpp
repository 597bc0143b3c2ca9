/*
 * Turns typed calls from compiled code into script calls by module and function name. Most lookups
 * go through Ask, which reduces the answer to its first value, and then convert that to a table or
 * a truth value. The two factor lookups call the script themselves, because they treat a missing
 * answer differently from nil. Nothing is cached here, so a repeated question runs the script
 * function again.
 */
#include "scripting/LuaHelper.h"

#include "scripting/ScriptListeners.h"
#include "scripting/Util.h"

namespace vuror {
namespace {

constexpr std::string_view kHeroDataTool = "HeroDataTool";
constexpr std::string_view kDataManager = "DataManager";
constexpr std::string_view kBattleManager = "BattleManager";

// After this a call that gave no result can no longer be told from one that gave nil, so use it
// only where both mean the same.
Value Ask(std::string_view module, std::string_view func, ScriptArguments args) {
    return FirstResult(Util::CallMethod(module, func, args));
}

}  // namespace

ScriptTableRef LuaHelper::GetHeroAttr(int hero_id, int playerType, std::string_view npc_id) {
    return Ask(kHeroDataTool, "GetHeroAttr", {hero_id, playerType, npc_id}).table();
}

ScriptTableRef LuaHelper::GetMonsterAttr(std::string_view npc_id) {
    return Ask(kHeroDataTool, "GetMonsterAttr", {npc_id}).table();
}

ScriptTableRef LuaHelper::GetLuaData(std::string_view dataName) {
    return Ask(kDataManager, "GetTable", {dataName}).table();
}

ScriptTableRef LuaHelper::GetLuaDataById(std::string_view dataName, std::string_view dataId) {
    return Ask(kDataManager, "GetItem", {dataName, dataId}).table();
}

ScriptTableRef LuaHelper::GetBattleRoundById(std::string_view dataId) {
    return Ask(kDataManager, "GetBattleRound", {dataId}).table();
}

ScriptTableRef LuaHelper::GetMonster(std::string_view dataId) {
    return Ask(kDataManager, "GetMonster", {dataId}).table();
}

ScriptTableRef LuaHelper::GetHero(std::string_view dataId) {
    return Ask(kDataManager, "GetHero", {dataId}).table();
}

std::optional<std::string> LuaHelper::GetFactor(std::string_view id) {
    const ScriptResults results = Util::CallMethod(kDataManager, "GetFactor", {id});
    // Checked before FirstResult, which would turn the missing answer into an ordinary value and
    // so into a text.
    if (!results) return std::nullopt;
    return Util::LuaString(FirstResult(results));
}

float LuaHelper::GetSpeedFactor(int id) {
    const ScriptResults results = Util::CallMethod(kDataManager, "GetSpeedFactor", {id});
    // The default applies only when the call gave no result at all. An answer of 1.5 is returned
    // as 1.5, and an answer of 0 stays 0.
    return results ? Util::LuaFloat(FirstResult(results)) : 1;
}

bool LuaHelper::CheckLevelPassed(std::string_view scene_id) {
    return Util::LuaBool(Ask("LevelManager", "CheckLevelPassed", {scene_id}));
}

bool LuaHelper::CheckSkillLimit(std::string_view limitid, int jinjie_level) {
    return Util::LuaBool(Ask("GameLimitDataTool", "CheckGameLimit", {limitid, jinjie_level}));
}

void LuaHelper::EndBattle(bool isPass, std::string_view param) {
    Util::CallMethod(kBattleManager, "EndBattle", {isPass, param});
}

void LuaHelper::PassRound(bool isPass, std::string_view param) {
    Util::CallMethod(kBattleManager, "PassRound", {isPass, param});
}

// Runs at every load_script and again in CloseState when a state is open. Another family that has
// to be emptied before a start belongs here.
void LuaHelper::RemoveAllCachedListenMessage() {
    CWebMessageManager::RemoveAllCachedListenMessage();
    CGameMessageManager::RemoveAllCachedListenMessage();
    CBattleMessageManager::RemoveAllCachedListenMessage();
    CUIMessageManager::RemoveAllCachedListenMessage();
}

}  // namespace vuror
