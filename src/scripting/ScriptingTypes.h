#pragma once
// Describes the Lua host, its timers and its listeners to the type registry.

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// After the core's types and the binding layer's. `Util` and `LuaHelper` get more members from `scripting/api`,
/// through `TypeRegistry::Extend`.
void RegisterScriptingTypes(TypeRegistry& types);

}  // namespace vuror
