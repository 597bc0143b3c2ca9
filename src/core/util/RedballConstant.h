// Names of the server pushes that light a notification dot.
#pragma once

namespace vuror {

// Holds the push names as C strings, so code that receives a name has to compare the characters,
// not the addresses.
struct RedballConstant {
    static constexpr const char* C_PUSH_MSG_MAIL = "mail";
    static constexpr const char* C_PUSH_MSG_JOINGANG = "join_gang";
    // The value lacks the "gang" that the constant's name has; "friend_confirmed" is a different
    // push.
    static constexpr const char* C_PUSH_MSG_JOIN_CONFIRMED_GANG = "join_confirmed";
    // The spelling varies between the values: this one has capitals, "join_gang" has none and
    // "redPoint_jjc" mixes both. Copy a value exactly, since it can't be derived from the
    // constant's name.
    static constexpr const char* C_PUSH_MSG_GangEnergyGive = "GangEnergyGive";
    static constexpr const char* C_PUSH_MSG_REDPOINT_JJC = "redPoint_jjc";
    static constexpr const char* C_PUSH_MSG_REDPOINT_FABAO = "redPoint_fabao";
    static constexpr const char* C_PUSH_MSG_KICK = "kick";
    static constexpr const char* C_PUSH_MSG_HOTFIX = "hotfix";
    static constexpr const char* C_PUSH_MSG_NETWORK_ERROR = "network_error";
    static constexpr const char* C_PUSH_MSG_GANG_BOSS_DEAD = "gang_boss_dead";
    static constexpr const char* C_PUSH_MSG_RESET = "reset";
    static constexpr const char* C_PUSH_MSG_FRIEND_ADD = "friend_add";
    static constexpr const char* C_PUSH_MSG_FRIEND_DEL = "friend_del";
    static constexpr const char* C_PUSH_MSG_POWER_GIVE = "power_give";
    static constexpr const char* C_PUSH_MSG_FRIEND_CONFIRMED = "friend_confirmed";
    static constexpr const char* C_PUSH_MSG_GM_ADD = "gm_add";
};

}  // namespace vuror
