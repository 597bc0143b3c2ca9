#include "camera/CameraTypes.h"

#include "platform/base/TypeRegistry.h"

namespace vuror {

void RegisterFogTypes(TypeRegistry& /*types*/) {}

}  // namespace vuror
