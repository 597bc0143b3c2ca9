#pragma once
// A part of a scene object, which owns it. Subclasses override the hooks they need; a failure in a hook is logged and
// the frame goes on. A constructor only sets defaults: the object and the stored fields are there from `OnCreation`.

#include <cstdint>

#include "platform/base/Object.h"

namespace vuror::platform {

class SceneObject;
class Transform;

class Component : public Object {
public:
    /// Valid from the creation hook for as long as the component's memory is.
    SceneObject& object() const { return *object_; }
    Transform& transform() const;

    /// Its object's name.
    const std::string& name() const override;
    void SetName(std::string name) override;
    std::shared_ptr<void> Share() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True from its enable hook to its disable hook.
    bool isActiveAndEnabled() const { return running_; }
    /// Whether its first-frame hook has run.
    bool hasStarted() const { return started_; }

    /// Where the class comes among the per-frame and late hooks: lower first, then by creation. Negative orders come
    /// before the main-thread queue.
    virtual int frameOrder() const { return 0; }

protected:
    /// Once, when its object is first active: inside `AddComponent`, `Instantiate` or `SetActive`. Disabled components
    /// get it too. When a tree becomes active all its creation hooks run, parents first, and then its enable hooks.
    virtual void OnCreation() {}
    virtual void OnEnabled() {}
    /// Once, before its first per-frame, late or physics hook; never inside the call that made it.
    virtual void OnFirstFrame() {}
    virtual void OnDisabled() {}
    /// Only if the creation hook ran. Handles into the destroyed tree still resolve.
    virtual void OnDestruction() {}
    /// When the application quits, before anything is destroyed.
    virtual void OnQuit() {}

    /// Its object, or an ancestor, has a new parent.
    virtual void OnParentChanged() {}
    /// Its object is on another layer. It comes from inside the write, so it should only take note.
    virtual void OnLayerChanged() {}
    /// After `WatchTransform`: the world pose that was last read is out of date. It comes once until the pose is read
    /// again, from inside the write, so it should only take note.
    virtual void OnTransformChanged() {}
    void WatchTransform();
    /// For the driver of a transform (`Transform::SetDriver`): its pose is about to be read or written.
    virtual void OnPoseNeeded() {}

private:
    friend class Behaviour;
    friend class FrameLoop;
    friend class HookList;
    friend class Scene;
    friend class SceneObject;
    friend class Transform;

    // The recurring hooks, which reach only active and enabled components. Override them freely. They are private
    // because these versions must not be chained to: they take the component off the hook's list for good.
    virtual void OnFrame() { unusedHooks_ |= kFrameHook; }
    virtual void OnLateFrame() { unusedHooks_ |= kLateHook; }
    virtual void OnPhysicsStep() { unusedHooks_ |= kPhysicsHook; }
    /// Immediate-mode drawing over the finished picture.
    virtual void OnOverlay() { unusedHooks_ |= kOverlayHook; }

    enum HookBit : uint8_t { kFrameHook = 1, kLateHook = 2, kPhysicsHook = 4, kOverlayHook = 8, kFirstFrameHook = 16 };

    void DestroyNow() override;
    /// Its object became inactive or it is being destroyed.
    virtual void EndRoutines() {}
    void RunCreation();
    /// Runs the enable or disable hook if the component's state calls for one.
    void SyncRunning();
    void RunDestruction();

    SceneObject* object_ = nullptr;
    uint8_t unusedHooks_ = 0;
    uint8_t listedHooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool creating_ = false;
    bool running_ = false;
    bool started_ = false;
    bool dying_ = false;
    bool destructionRan_ = false;
    bool watchesTransform_ = false;
};

}  // namespace vuror::platform
