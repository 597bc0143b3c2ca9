/*
 * Decides whether a character's model can be driven through an animator, and hands back the driver
 * already on its object if there is one.
 */
#include "unit/animation/AnimationBase.h"

#include "platform/animation/ClipPlayer.h"
#include "unit/animation/AnimatorDriver.h"

namespace vuror {

Handle<AnimatorDriver> AnimationBase::AddAnimationBase(Handle<Transform> character) {
    if (!character) return nullptr;
    SceneObject& object = character->object();
    // The search goes down the hierarchy, so a clip player on a child rules the driver out even
    // when an animator is there too.
    if (object.GetComponentInChildren<ClipPlayer>() || !object.GetComponentInChildren<Animator>()) return nullptr;
    return object.GetOrAddComponent<AnimatorDriver>();
}

}  // namespace vuror
