#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// The cooldown table, which scenes carry.
void RegisterSkillTypes(TypeRegistry& types);

}  // namespace vuror
