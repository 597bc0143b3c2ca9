#pragma once
// Keeps an object at an offset from a model, for the scripts, and destroys it when the model is gone. It plays from
// `FollowEffect` on, so its maker need not keep it.

#include "skill/action/BaseAction.h"

namespace vuror {

class PlayModelEffectAction : public BaseAction {
public:
    /// The offset is along the world's axes. A second call starts over with the new pair.
    void FollowEffect(Handle<SceneObject> effect, Handle<SceneObject> model, Vec3 offset);
    /// Destroys the follower and ends.
    void Clear();

private:
    Routine Follow(Handle<SceneObject> model, Vec3 offset);

    Handle<SceneObject> objEffect;
};

}  // namespace vuror
