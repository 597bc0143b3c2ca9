#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// `CharacterEffect`, the effect players, the speed components and the effect action that the scripts may hold.
void RegisterUnitEffectTypes(TypeRegistry& types);

}  // namespace vuror
