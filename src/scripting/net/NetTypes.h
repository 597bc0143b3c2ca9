#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// `LuaSocket`, `IOTools` and `CommonSDKManager`.
void RegisterNetTypes(TypeRegistry& types);

}  // namespace vuror
