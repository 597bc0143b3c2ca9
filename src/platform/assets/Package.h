#pragma once
// The folder the client runs from: "player.json", the built-in resources and "StreamingAssets".

#include <filesystem>
#include <string_view>

#include "platform/assets/PlayerSettings.h"

namespace vuror::platform {

class Package {
public:
    static constexpr std::string_view kBuiltinFile = "builtin.zip";

    /// Applies its settings, mounts its built-in resources and makes it the application's data path. Throws
    /// ContentError, in one line fit for the player, when it is missing or broken.
    static void Open(const std::filesystem::path& folder);

    static const PlayerSettings& settings();
    /// Also names the layers and tells the application its package identifier and device model.
    static void Apply(PlayerSettings settings);
};

}  // namespace vuror::platform
