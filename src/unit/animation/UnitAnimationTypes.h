#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// The animator driver and the small animation behaviours of models.
void RegisterUnitAnimationTypes(TypeRegistry& types);

}  // namespace vuror
