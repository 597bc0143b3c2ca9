#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// Units, skills, effects, AI and the battle's flow. After the platform's, core and data types.
void RegisterBattleLayerTypes(TypeRegistry& types);

}  // namespace vuror
