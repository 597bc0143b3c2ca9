#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// `AudioManager`, its pools and its players. After the platform's audio types and the core's.
void RegisterSoundTypes(TypeRegistry& types);

}  // namespace vuror
