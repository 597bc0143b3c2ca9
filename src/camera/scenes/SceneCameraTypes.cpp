#include "camera/CameraTypes.h"

#include "platform/base/TypeRegistry.h"

namespace vuror {

void RegisterSceneCameraTypes(TypeRegistry& /*types*/) {}

}  // namespace vuror
