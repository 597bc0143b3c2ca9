#include "battle/BattleLayer.h"

#include "skill/SkillTypes.h"

namespace vuror {

void RegisterBattleLayerTypes(TypeRegistry& types) {
    RegisterSkillTypes(types);
}

}  // namespace vuror
