#pragma once
// The receivers of a tester's events on an effect object: the detector turns them into callbacks, and a group lets
// several testers act as one.

#include <unordered_set>

#include "core/behaviour/MobaBehaviour.h"
#include "platform/physics/Collider.h"

namespace vuror {

class HitDetector : public MobaBehaviour {
public:
    /// Gets the target's first collider. It is not called for a target without one.
    using ColliderCallback = Delegate<void(Collider&)>;

    void triggerCross(Handle<SceneObject> target) { Pass(onHitTarget, target); }
    void triggerInFunc(Handle<SceneObject> target) { Pass(onTargetIn, target); }
    void triggerOutFunc(Handle<SceneObject> target) { Pass(onTargetOut, target); }

    ColliderCallback onTargetIn;
    ColliderCallback onTargetOut;
    ColliderCallback onHitTarget;

private:
    static void Pass(ColliderCallback callback, Handle<SceneObject> target);
};

/// Until it is disabled, it passes each object's events on at most once, and an out only after an in.
class HitGroup : public MobaBehaviour {
public:
    void triggerCrossFunc(Handle<SceneObject> target);
    void triggerHitIn(Handle<SceneObject> target);
    void triggerHitOut(Handle<SceneObject> target);

    /// By default the one on its object or above.
    Handle<HitDetector> hitDetector;

private:
    void OnCreation() override;
    void OnDisabled() override;

    std::unordered_set<Handle<SceneObject>> crossedObjs_;
    std::unordered_set<Handle<SceneObject>> hitInObjs_;
    std::unordered_set<Handle<SceneObject>> hitOutObjs_;
};

}  // namespace vuror
