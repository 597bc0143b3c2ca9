#include "presentation/PresentationTypes.h"

#include "platform/base/TypeRegistry.h"

namespace vuror {

void RegisterPresentationToolTypes(TypeRegistry& /*types*/) {}

}  // namespace vuror
