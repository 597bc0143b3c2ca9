/*
 * Holds the one channel in use: Current installs a LocalChannelSdk if there is none yet, and
 * Install destroys the channel it replaces, so references from Current end there.
 */
#include "platform/packages/ChannelSdk.h"

#include "platform/base/Global.h"
#include "platform/packages/LocalChannelSdk.h"

namespace vuror::platform {

namespace {
struct InstalledChannel {
    std::unique_ptr<ChannelSdk> sdk;
};
}  // namespace

ChannelSdk& ChannelSdk::Current() {
    if (!Global<InstalledChannel>().sdk) Install(std::make_unique<LocalChannelSdk>());
    return *Global<InstalledChannel>().sdk;
}

void ChannelSdk::Install(std::unique_ptr<ChannelSdk> sdk) {
    Global<InstalledChannel>().sdk = std::move(sdk);
}

}  // namespace vuror::platform
