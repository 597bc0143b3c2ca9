#pragma once
// Names and codes that the scripts' login and connection use, for compiled code that has to agree with them.

#include <string_view>

namespace vuror {

/// The keys of stored account and server values.
struct TempData {
    static constexpr std::string_view accountName = "accountname";
    static constexpr std::string_view accountPassword = "accountpassword";
    static constexpr std::string_view accountId = "accountid";
    static constexpr std::string_view roleId = "roleid";
    static constexpr std::string_view serverId = "serverid";
    static constexpr std::string_view serverName = "servername";
    static constexpr std::string_view serverIndex = "serverindex";
};

/// The codes of connection events.
struct Protocal {
    static constexpr int Connect = 101;
    static constexpr int Exception = 102;
    static constexpr int Disconnect = 103;
};

}  // namespace vuror
