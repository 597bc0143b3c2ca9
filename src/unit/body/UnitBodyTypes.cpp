/*
 * Enters the two body behaviours in the type registry, with `Behaviour` as their base and their
 * members bound to string names; whoever looks a member up by name depends on the exact spelling
 * here.
 */
#include "unit/body/UnitBodyTypes.h"

#include "platform/base/TypeRegistry.h"
#include "unit/body/BoneAnchor.h"
#include "unit/body/RotationBehavior.h"

namespace vuror {

void RegisterUnitBodyTypes(TypeRegistry& types) {
    types.Class<BoneAnchor, Behaviour>("BoneAnchor").Field("anchor_bone", &BoneAnchor::anchor_bone);
    types.Class<RotationBehavior, Behaviour>("RotationBehavior")
        .Field("followTarget", &RotationBehavior::followTarget)
        .Field("offset", &RotationBehavior::offset)
        .Field("speed", &RotationBehavior::speed)
        .Field("motionDirection", &RotationBehavior::motionDirection)
        .Method("SetFollowObj", &RotationBehavior::SetFollowObj);
}

}  // namespace vuror
