#pragma once
// Describes the behaviours of damage nodes, areas and heroes' skill objects to templates.

#include "platform/base/TypeRegistry.h"

namespace vuror {

void RegisterAreaTypes(TypeRegistry& types);

}  // namespace vuror
