#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// The sequencer and the game's own tweens; it also connects all tweeners to the UI messages.
/// After the UI package's types.
void RegisterTweenTypes(TypeRegistry& types);

}  // namespace vuror
