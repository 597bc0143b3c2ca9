#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/Delegate.h"

namespace vuror::platform {

struct ChannelLogin {
    std::string uid;
    /// Never log it.
    std::string token;
};

/// What a channel is told about the player's role.
struct ChannelRole {
    int dataType = 0;
    std::string roleID;
    std::string roleName;
    std::string roleLevel;
    int serverID = 0;
    std::string serverName;
    int moneyNum = 0;
    std::string roleCreateTime;
    std::string roleLevelUpTime;
};

/// The login service of whoever distributes the game. One is in use for the process: `LocalChannelSdk` unless the
/// program installs another. Results arrive later, on the main thread.
class ChannelSdk {
public:
    static ChannelSdk& Current();
    static void Install(std::unique_ptr<ChannelSdk> sdk);

    virtual ~ChannelSdk() = default;

    virtual void Initialise() = 0;
    virtual void LogIn() = 0;
    virtual void LogInAs(const std::string& kind) = 0;
    virtual bool LogOut() = 0;
    virtual bool ShowAccountCentre() = 0;
    /// True when the channel runs an exit flow of its own; false when the game must ask the player.
    virtual bool Exit(const std::optional<ChannelRole>& role) = 0;
    virtual void SubmitRole(const ChannelRole& role) = 0;
    virtual int channelNumber() const = 0;

    Callback onInitialised;
    Delegate<void(const ChannelLogin&)> onLogin;
    /// The channel ended the login.
    Callback onLogout;
};

}  // namespace vuror::platform
