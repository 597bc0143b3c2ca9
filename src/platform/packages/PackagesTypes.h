#pragma once

namespace vuror::platform {

class TypeRegistry;

/// `Pool`, `DetectableBody`, `Vehicle`, `Radar` and `ValueTween`. After the physics types.
void RegisterPackagesTypes(TypeRegistry& types);

}  // namespace vuror::platform
