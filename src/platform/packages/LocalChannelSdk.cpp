/*
 * A stand-alone channel that posts its answers to the main thread's queue, so LogIn returns before
 * onLogin runs.
 */
#include "platform/packages/LocalChannelSdk.h"

#include "platform/assets/Package.h"
#include "platform/os/MainThreadQueue.h"

namespace vuror::platform {

void LocalChannelSdk::Initialise() {
    MainThreadQueue::Post(Callback(this, [this] { onInitialised(); }));
}

void LocalChannelSdk::LogIn() {
    // Read now and copied into the callback, so later changes to the settings do not affect this
    // login.
    const ChannelLogin login{Package::settings().channelUid, Package::settings().channelToken};
    MainThreadQueue::Post(Callback(this, [this, login] { onLogin(login); }));
}

bool LocalChannelSdk::Exit(const std::optional<ChannelRole>& role) {
    // Without a role the one kept earlier stays.
    if (role) role_ = role;
    return false;
}

int LocalChannelSdk::channelNumber() const {
    return Package::settings().channelNumber;
}

}  // namespace vuror::platform
