#include "battle/BattleLayer.h"

#include "ai/AITypes.h"
#include "skill/SkillTypes.h"

namespace vuror {

void RegisterBattleLayerTypes(TypeRegistry& types) {
    RegisterSkillTypes(types);
    RegisterAITypes(types);
}

}  // namespace vuror
