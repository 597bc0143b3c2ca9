#pragma once
// What the scripts may call. `Util` and `LuaHelper` are registered by the Lua host with the members that compiled code
// uses too; each file of this directory adds one family of the members that only scripts use.

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// All of the directory. After the types of every layer below the application.
void RegisterScriptApiTypes(TypeRegistry& types);

void RegisterUtilities(TypeRegistry& types);
void RegisterManagerHelpers(TypeRegistry& types);
void RegisterInputHelpers(TypeRegistry& types);
void RegisterTweenHelpers(TypeRegistry& types);
void RegisterChildHelpers(TypeRegistry& types);
void RegisterCameraHelpers(TypeRegistry& types);
void RegisterBattleHelpers(TypeRegistry& types);
void RegisterFileAndTextHelpers(TypeRegistry& types);

}  // namespace vuror
