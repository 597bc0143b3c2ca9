#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// The effect components, the scene environment and the developer tools, each directory's own classes. After the
/// battle's types.
void RegisterEffectComponentTypes(TypeRegistry& types);
void RegisterEnvironmentTypes(TypeRegistry& types);
void RegisterPresentationToolTypes(TypeRegistry& types);

}  // namespace vuror
