#include "camera/CameraTypes.h"

#include "platform/base/TypeRegistry.h"

namespace vuror {

void RegisterShowcaseTypes(TypeRegistry& /*types*/) {}

}  // namespace vuror
