#pragma once

#include "platform/packages/ChannelSdk.h"

namespace vuror::platform {

/// The channel of a build that has none. It answers in the next frame, logs in whom the package's "player.json" names,
/// keeps the last role it was told about and has no screens of its own.
class LocalChannelSdk : public ChannelSdk, public Tracked {
public:
    void Initialise() override;
    void LogIn() override;
    void LogInAs(const std::string&) override { LogIn(); }
    bool LogOut() override { return true; }
    bool ShowAccountCentre() override { return false; }
    bool Exit(const std::optional<ChannelRole>& role) override;
    void SubmitRole(const ChannelRole& role) override { role_ = role; }
    int channelNumber() const override;

    const std::optional<ChannelRole>& role() const { return role_; }

private:
    std::optional<ChannelRole> role_;
};

}  // namespace vuror::platform
