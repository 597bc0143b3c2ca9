#pragma once

namespace vuror::platform {

class TypeRegistry;

/// `AudioClip` with its loaders, `AudioSource` and `AudioListener`. After the scene types.
void RegisterAudioTypes(TypeRegistry& types);

}  // namespace vuror::platform
