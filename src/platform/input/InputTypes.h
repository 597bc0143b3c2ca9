#pragma once

namespace vuror::platform {

class TypeRegistry;

/// `Input` with `Touch`, `TouchPhase` and `Key`, and `Clipboard`.
void RegisterInputTypes(TypeRegistry& types);

}  // namespace vuror::platform
