#pragma once
// Reads a ".glb" or ".gltf" file as a template (docs/formats/animation.md).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Template.h"

namespace vuror::platform {

struct ImportedModel {
    /// Its root, which has the model's name, holds the file's scene, and an `Animator` when there are clips.
    AssetRef<Template> tree;
    /// Its clips, meshes, materials and textures, in that order.
    std::vector<AssetRef<Asset>> parts;
};

/// `readNeighbour` gives the bytes of a file that the model refers to, by its relative address, or throws. Throws
/// std::exception, with the reason, for a file that is malformed.
ImportedModel ImportModel(const std::string& name, std::string_view bytes,
                          const std::function<std::string(const std::string&)>& readNeighbour);

}  // namespace vuror::platform
