#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// The unit classes, their enumerations and the small behaviours beside them.
void RegisterUnitTypes(TypeRegistry& types);

}  // namespace vuror
