/*
 * Makes three types known to the registry by name, each with its base class. The aura's two fields
 * are bound here because only templates set them.
 */
#include "effect/high/HighEffectTypes.h"

#include "effect/high/GuangHuanBehavior.h"
#include "effect/high/JiTui.h"
#include "effect/high/LifeWatch.h"
#include "platform/base/TypeRegistry.h"
#include "unit/Entity.h"

namespace vuror {

void RegisterHighEffectTypes(TypeRegistry& types) {
    types.Class<GuangHuanBehavior, MobaBehaviour>("GuangHuanBehavior")
        .Field("parent", &GuangHuanBehavior::parent)
        .Field("param2", &GuangHuanBehavior::param2);
    types.Class<JiTui, Behaviour>("JiTui");
    types.Class<LifeWatch, Component>("LifeWatch");
}

}  // namespace vuror
