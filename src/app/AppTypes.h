#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// The root behaviour, the managers of the start-up and the update, and the loading screens.
void RegisterAppTypes(TypeRegistry& types);

}  // namespace vuror
