#pragma once
// What a package's "player.json" says (docs/formats/packages.md). `Package::settings()` holds the ones in force.

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Layers.h"

namespace vuror::platform {

class Value;

struct PlayerSettings {
    static constexpr std::string_view kFileName = "player.json";

    /// Throws ContentError for an unknown member or one of the wrong kind.
    static PlayerSettings FromJson(const Value& json);

    /// The layers that a layer's colliders meet.
    LayerMask CollisionMask(int layer) const { return ~ignoredLayers.at(layer); }

    std::string startScene;
    std::vector<std::string> layers;
    std::vector<std::string> tags;
    /// For each layer, the layers it passes through. Symmetric.
    std::array<LayerMask, Layers::kCount> ignoredLayers{};
    std::string packageIdentifier;
    std::string deviceModel;
    int channelNumber = 0;
    /// Whom the local channel logs in.
    std::string channelUid;

    // These three are never logged.
    std::string channelToken;
    /// Hashed into the signature of every frame sent to the game server.
    std::string clientConstant = "VurorUdidaz-sample-client-01";
    /// The key and the initial vector of the scripts' local files.
    std::string cipherKey = "e7a1f04d2b6c9e3a";
};

}  // namespace vuror::platform
