#include "presentation/PresentationTypes.h"

#include "platform/base/TypeRegistry.h"

namespace vuror {

void RegisterEffectComponentTypes(TypeRegistry& /*types*/) {}

}  // namespace vuror
