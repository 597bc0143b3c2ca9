#include "battle/BattleLayer.h"

#include "ai/AITypes.h"
#include "battle/BattleTypes.h"
#include "effect/high/HighEffectTypes.h"
#include "skill/SkillTypes.h"
#include "unit/UnitTypes.h"

namespace vuror {

void RegisterBattleLayerTypes(TypeRegistry& types) {
    RegisterUnitTypes(types);
    RegisterSkillTypes(types);
    RegisterHighEffectTypes(types);
    RegisterAITypes(types);
    RegisterBattleTypes(types);
}

}  // namespace vuror
