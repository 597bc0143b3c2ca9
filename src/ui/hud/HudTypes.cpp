#include "ui/hud/HudTypes.h"

#include "platform/base/TypeRegistry.h"

namespace vuror {

void RegisterHudTypes(TypeRegistry& /*types*/) {}

}  // namespace vuror
