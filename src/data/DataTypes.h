#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// The perform rows, which are filled through their descriptions, and the records that scripts see.
void RegisterDataTypes(TypeRegistry& types);

}  // namespace vuror
