#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {

class TypeRegistry;

/// The classes of the UI package, in the module "UI". After the scene, drawing, physics and sound types.
void RegisterUiTypes(TypeRegistry& types);

}  // namespace vuror::platform
