#pragma once

namespace vuror::platform {

class TypeRegistry;

/// The animator, the clip players and their assets, and the loaders of ".glb", ".gltf", ".controller" and ".clip"
/// files.
void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace vuror::platform
