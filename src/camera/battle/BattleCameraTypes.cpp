#include "camera/CameraTypes.h"

#include "platform/base/TypeRegistry.h"

namespace vuror {

void RegisterBattleCameraTypes(TypeRegistry& /*types*/) {}

}  // namespace vuror
