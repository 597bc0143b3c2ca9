#pragma once

#include "platform/base/Platform.h"

namespace vuror {

namespace platform {
class TypeRegistry;
}

/// `ResourceManager`, `PoolRoot`, `GameStats`, `AppConst` and `QuarnFileUtil`. After the core types.
void RegisterResourceTypes(TypeRegistry& types);

}  // namespace vuror
