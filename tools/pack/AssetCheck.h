#pragma once

#include <string>

#include "platform/assets/AssetLibrary.h"
#include "resource/ResourcesType.h"

namespace vuror::pack {

/// Loads a file and holds it to what the client would only find out in play: that a JSON text parses, that a
/// template's tags are the package's, and that the asset suits its row's type. Throws ContentError.
AssetRef<Asset> LoadChecked(AssetLibrary& library, const std::string& path, ResourcesType type = ResourcesType::None);

}  // namespace vuror::pack
