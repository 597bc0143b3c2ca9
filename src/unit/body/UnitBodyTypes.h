#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// `BoneAnchor` and `RotationBehavior`.
void RegisterUnitBodyTypes(TypeRegistry& types);

}  // namespace vuror
