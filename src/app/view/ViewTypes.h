#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// The view framework's classes and facades. After the UI package's types and the core's.
void RegisterViewTypes(TypeRegistry& types);

}  // namespace vuror
