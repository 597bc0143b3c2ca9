/*
 * Moves the follower to the model's position plus the offset about thirty times a second, in one
 * routine that ends in `Clear`.
 */
#include "presentation/effect/PlayModelEffectAction.h"

#include "platform/scene/SceneObject.h"

namespace vuror {
namespace {

constexpr float kFollowInterval = 0.033f;

}  // namespace

void PlayModelEffectAction::FollowEffect(Handle<SceneObject> effect, Handle<SceneObject> model, Vec3 offset) {
    // Stopped first, so that two routines never pull at the follower.
    mCoroutineManager().StopAllCoroutine();
    if (!IsPlaying()) Play();
    objEffect = effect;
    StartRoutine(Follow(model, offset));
}

void PlayModelEffectAction::Clear() {
    platform::Destroy(objEffect);
    // With nothing left to do, it would otherwise stay among the live actions.
    Destroy();
}

Routine PlayModelEffectAction::Follow(Handle<SceneObject> model, Vec3 offset) {
    while (model) {
        // While the model is hidden the follower stays where it was last put.
        if (objEffect && model->activeInHierarchy()) {
            objEffect->transform().SetPosition(model->transform().position() + offset);
        }
        co_await Seconds{kFollowInterval};
    }
    Clear();
}

}  // namespace vuror
