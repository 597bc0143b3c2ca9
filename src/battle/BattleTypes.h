#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// The game manager and its companions, the map points, and what the scripts drive a battle with.
void RegisterBattleTypes(TypeRegistry& types);

}  // namespace vuror
