// The part of `RegisterCoreTypes` that gives the scripts the text, time and file utilities.
#pragma once

#include "core/CoreTypes.h"

namespace vuror {

void RegisterUtilityTypes(TypeRegistry& types);

}  // namespace vuror
