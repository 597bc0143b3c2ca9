#include "presentation/PresentationTypes.h"

#include "platform/base/TypeRegistry.h"

namespace vuror {

void RegisterEnvironmentTypes(TypeRegistry& /*types*/) {}

}  // namespace vuror
