// How compiled code asks for a server request: each operation calls the function of its own name in the script module
// "NetworkHelper", which composes it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Singleton.h"

namespace vuror {

struct NightExplorData {
    int id = 0;
    std::string configid;
    int64_t hp = 0;
};

class NetworkHelper : public Singleton<NetworkHelper> {
public:
    void InsertGuide(std::string_view guide_id, int test_mode);
    void SendGuideProgress(int guideListId);
    void DYTPassLevel(std::string_view battleid, bool ispass);
    void DYT_ResetLevel(std::string_view battleid);
    void PassLevel(std::string_view battleid, std::string_view sceneid, bool ispass, int star);
    void NightExplorFight(int hero01, int hero02, int hero03, float hp01, float hp02, float hp03, int is_win);
    void NightmareAttack(int slot, int attackType, int cost, int monsterId, int alldamage, int hp);
    void Tour_DefeatEnd();
    void XueZhanPassRound(std::string_view battleid, std::string_view sceneid);
    void GMAddItem(std::string_view itemId, int count);
    /// The server needs no word of this.
    void XueZhanEndCombat(std::string_view /*battleId*/, std::string_view /*sceneId*/) {}
};

}  // namespace vuror
