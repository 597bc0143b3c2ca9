#pragma once

namespace vuror::platform {

class TypeRegistry;

/// `Application`, `PlatformId`, `Screen`, `KeyValueStore`, `DateTime` and `FileRecord`.
void RegisterOsTypes(TypeRegistry& types);

}  // namespace vuror::platform
