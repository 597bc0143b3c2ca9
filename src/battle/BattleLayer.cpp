/*
 * Registers the battle layer's types with one shared registry by calling each module's own
 * registration function in a fixed sequence, starting with units and their animation, body and
 * effect types, and ending with the battle types.
 */
#include "battle/BattleLayer.h"

#include "ai/AITypes.h"
#include "battle/BattleTypes.h"
#include "effect/AreaTypes.h"
#include "effect/high/HighEffectTypes.h"
#include "presentation/effect/UnitEffectTypes.h"
#include "skill/SkillTypes.h"
#include "unit/UnitTypes.h"
#include "unit/animation/UnitAnimationTypes.h"
#include "unit/body/UnitBodyTypes.h"

namespace vuror {

void RegisterBattleLayerTypes(TypeRegistry& types) {
    RegisterUnitTypes(types);
    RegisterUnitAnimationTypes(types);
    RegisterUnitBodyTypes(types);
    RegisterUnitEffectTypes(types);
    RegisterSkillTypes(types);
    RegisterAreaTypes(types);
    RegisterHighEffectTypes(types);
    RegisterAITypes(types);
    RegisterBattleTypes(types);
}

}  // namespace vuror
