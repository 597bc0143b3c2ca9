#pragma once
// Replaces the scene with one named by its file: "Town" for "scenes/Town.scene", in any letter case. The file must be
// in an open bundle or among the built-in resources.

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/AssetRequests.h"

namespace vuror::platform {

class SceneLoader {
public:
    /// Reads the scene now and puts it in place at the end of this frame. False, with an error line, when it is
    /// missing or malformed; the old scene then stays.
    static bool Load(std::string_view name);
    /// The same without waiting for the frame's end, for the first scene. Not for use from inside a frame.
    static bool LoadNow(std::string_view name);
    /// Reads the scene in a later frame. The request is done when the scene is in place or has failed to load.
    static std::shared_ptr<LoadRequest> LoadAsync(std::string name);
};

}  // namespace vuror::platform
