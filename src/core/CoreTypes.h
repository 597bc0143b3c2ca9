// Describes the core's classes to the type registry.
#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// After the platform's types.
void RegisterCoreTypes(TypeRegistry& types);

}  // namespace vuror
