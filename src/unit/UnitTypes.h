#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// The unit classes and the small behaviours beside them.
void RegisterUnitTypes(TypeRegistry& types);
/// Its share for `Entity`, which is large enough for a file of its own.
void RegisterEntityType(TypeRegistry& types);

}  // namespace vuror
