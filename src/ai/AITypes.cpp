/*
 * Makes the AI behaviours known to the type registry, the movement types first and then the AI
 * classes, with the fields of the base class listed once under `AI`.
 */
#include "ai/AITypes.h"

#include "ai/AI_Hero.h"
#include "ai/AI_Monster.h"
#include "ai/movement/MovementTypes.h"
#include "platform/base/TypeRegistry.h"
#include "unit/Entity.h"

namespace vuror {

void RegisterAITypes(TypeRegistry& types) {
    RegisterMovementTypes(types);
    types.Class<AI, Behaviour>("AI")
        .Field("ai_character", &AI::ai_character)
        .Field("ai_obj", &AI::ai_obj)
        .Field("AutoAttack", &AI::AutoAttack)
        .Field("MaxFollowDistance", &AI::MaxFollowDistance);
    types.Class<AI_Hero, AI>("AI_Hero");
    types.Class<AI_Monster, AI>("AI_Monster");
}

}  // namespace vuror
