/*
 * Adds `CrickTime`, paired with `Manager`, to the registry under a string name.
 */
#include "skill/SkillTypes.h"

#include "platform/base/TypeRegistry.h"
#include "skill/CrickTime.h"

namespace vuror {

void RegisterSkillTypes(TypeRegistry& types) {
    types.Class<CrickTime, Manager>("CrickTime");
}

}  // namespace vuror
