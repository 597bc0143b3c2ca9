#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// The small widgets, the page registry and the skeleton player. After the UI package's types.
void RegisterWidgetTypes(TypeRegistry& types);

}  // namespace vuror
