/*
 * Declares the call that registers the high effects' types.
 */
#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

void RegisterHighEffectTypes(TypeRegistry& types);

}  // namespace vuror
