#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// The battle's head-up display. After the cameras' types.
void RegisterHudTypes(TypeRegistry& types);

}  // namespace vuror
