#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// The recycling lists, their scroll view and their items. After the UI package's types.
void RegisterListTypes(TypeRegistry& types);

}  // namespace vuror
