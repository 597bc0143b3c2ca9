/*
 * Forwards requests from compiled code to the scripts as a function name and an argument list. It
 * keeps no state and returns no result. The compiler checks neither the name nor the order of the
 * arguments, so a change to either must be made in the script function too.
 */
#include "scripting/net/NetworkHelper.h"

#include "scripting/ScriptFacades.h"

namespace vuror {

void NetworkHelper::InsertGuide(std::string_view guide_id, int test_mode) {
    LuaNetworkHelper::SendRequest("InsertGuide", {guide_id, test_mode});
}

void NetworkHelper::SendGuideProgress(int guideListId) {
    LuaNetworkHelper::SendRequest("SendGuideProgress", {guideListId});
}

void NetworkHelper::DYTPassLevel(std::string_view battleid, bool ispass) {
    LuaNetworkHelper::SendRequest("DYTPassLevel", {battleid, ispass});
}

void NetworkHelper::DYT_ResetLevel(std::string_view battleid) {
    LuaNetworkHelper::SendRequest("DYT_ResetLevel", {battleid});
}

void NetworkHelper::PassLevel(std::string_view battleid, std::string_view sceneid, bool ispass, int star) {
    // The star count is sent even when ispass is false.
    LuaNetworkHelper::SendRequest("PassLevel", {battleid, sceneid, ispass, star});
}

void NetworkHelper::NightExplorFight(int hero01, int hero02, int hero03, float hp01, float hp02, float hp03,
                                     int is_win) {
    // The three heroes come first, then their hit points in the same order, so entry 1 belongs
    // with entry 4. is_win goes as a number, and Lua treats 0 as true.
    LuaNetworkHelper::SendRequest("NightExplorFight", {hero01, hero02, hero03, hp01, hp02, hp03, is_win});
}

void NetworkHelper::NightmareAttack(int slot, int attackType, int cost, int monsterId, int alldamage, int hp) {
    LuaNetworkHelper::SendRequest("NightmareAttack", {slot, attackType, cost, monsterId, alldamage, hp});
}

void NetworkHelper::Tour_DefeatEnd() {
    LuaNetworkHelper::SendRequest("Tour_DefeatEnd");
}

void NetworkHelper::XueZhanPassRound(std::string_view battleid, std::string_view sceneid) {
    LuaNetworkHelper::SendRequest("XueZhanPassRound", {battleid, sceneid});
}

void NetworkHelper::GMAddItem(std::string_view itemId, int count) {
    LuaNetworkHelper::SendRequest("GMAddItem", {itemId, count});
}

}  // namespace vuror
