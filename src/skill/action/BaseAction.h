#pragma once
// Something that a skill, buff or effect does for a while: created, played, perhaps stopped, and destroyed once.
//
// `LiveActions` owns an action from `Play` to the end of the frame of its `Destroy`. So a caller may drop the action
// it is given, and `this` stays valid after an action has destroyed itself or its ancestors. Hold a child as
// `std::shared_ptr`, and a parent or a skill as `Handle` or through a `{this, &Class::Method}` delegate.
//
// To write one: give it public fields for its creator to fill (ActionCreation.h), start the work in `OnPlay`, run
// member routines with `StartRoutine`, release in `OnDestroy` before calling the base's, and call `Destroy` when done.
// Any call that deals damage or ends a child may destroy the action: test `IsDestroyed` before going on.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/UnitHandle.h"
#include "core/task/CoroutineManager.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"

namespace vuror {

class PerformData;

enum class NodeType { None = 0, SkillNode = 1, EffectNode = 2, DamageNode = 3 };

class BaseAction : public Tracked, public std::enable_shared_from_this<BaseAction> {
public:
    static constexpr int ID_SKILLACTION_START = 1000;

    /// A new action whose `OnCreate` has run. It is not playing, and so not yet owned by anyone but the caller.
    template <class Action>
    static std::shared_ptr<Action> CreateAction() {
        auto action = std::make_shared<Action>();
        static_cast<BaseAction&>(*action).OnCreate();
        return action;
    }

    BaseAction();

    /// Also plays an ended action anew. One that destroys itself in `OnPlay` stays destroyed.
    void Play();
    /// Only a playing action stops; it is not yet playing while its first `OnPlay` runs.
    void Stop();
    /// Stops it, runs `OnDestroy` and the end callback, and drops the callbacks. Harmless when repeated or re-entered.
    void Destroy();

    bool IsPlaying() const { return isPlaying; }
    bool IsStopped() const { return isStopped; }
    bool IsDestroyed() const { return isDestroyed; }
    /// True from the start of `Destroy` on.
    bool IsEnding() const { return isDestroyed || isDestroying_; }

    UnitHandle actionUnit() const { return action_unit; }
    bool IsRecordAction() const { return isRecordAction; }
    bool IsC2P() const { return is_c2p; }
    virtual bool IsMaster() const;
    virtual bool IsFree() const;
    bool IsMasterAction() const { return IsMaster() && is_c2p; }
    virtual bool useCollider() const { return IsMasterAction(); }

    /// Gives the action its scene object, unless it has one. Without a node name it is called after the class.
    void CreateNode(NodeType type, std::optional<std::string_view> nodeName = {});
    /// Both are null without a node.
    Handle<SceneObject> gameObject() const { return mgameObject; }
    Handle<Transform> transform() const;

    /// The unit's transform, else the one it last had, else the node's.
    Handle<Transform> mActionTransform();
    /// Where that transform is, or last was.
    std::optional<Vec3> mActionPosition();
    const std::string& mActionName() const;

    /// Its own tasks, which stop with it.
    CoroutineManager& mCoroutineManager() { return mcoroutinue; }

    static bool IsAnchorFollowEffect(const PerformData& row);
    static bool IsDamageColliderFollow(const PerformData& row);
    static bool IsUseSelfCollider(const PerformData& row);
    /// The row's effect delay, shortened by the unit's attack speed for an attack's perform. 0 without a row.
    static float GetPerformEffectDelay(UnitHandle unit, const PerformData* row);

    std::shared_ptr<void> Share() override { return weak_from_this().lock(); }
    std::string Describe() const override { return mActionName(); }

    const int actionId;
    /// The unit that casts or owns the action. It may be null, dead, or gone at any later time.
    UnitHandle action_unit;
    /// A parent that is destroyed stops such an action but does not destroy it.
    bool IsAutoDestroy = false;
    bool isRecordAction = true;
    bool is_c2p = true;

    Event<BaseAction&> OnActionStartCallback;
    Event<BaseAction&> OnActionStopCallback;
    Event<BaseAction&> OnActionEndCallback;

protected:
    /// Before the creator fills the fields.
    virtual void OnCreate() {}
    virtual void OnPlay() {}
    /// Stops the action's routines.
    virtual void OnStop();
    /// Destroys the node.
    virtual void OnDestroy();

    virtual void OnActionPlay() { OnActionStartCallback(*this); }
    virtual void OnActionStop() { OnActionStopCallback(*this); }
    virtual void OnActionEnd() { OnActionEndCallback(*this); }

    // Where a recorder or a peer would hear of the action.
    virtual void OnRecordStart() {}
    virtual void OnRecordEnd() {}
    virtual void OnSendStart() {}
    virtual void OnSendEnd() {}
    void RecordStart() {}
    void RecordEnd() {}
    void SendStart();
    void SendEnd();

    /// The first step comes in the next frame. A destroyed action starts nothing.
    Task StartRoutine(Routine routine);

    Handle<SceneObject> mgameObject;
    /// For the kinds that travel: they set it and loop while it holds. `Stop` clears it.
    bool isActive = false;

private:
    std::shared_ptr<BaseAction> KeepAlive() { return shared_from_this(); }
    bool MaySend() const { return IsMasterAction() && !IsFree(); }

    CoroutineManager mcoroutinue;
    Handle<Transform> actionTransform;
    std::optional<Vec3> actionPosition;
    mutable std::string actionName;
    bool isPlaying = false;
    bool isStopped = false;
    bool isDestroyed = false;
    bool isDestroying_ = false;
    bool isStopping_ = false;
};

using ActionRef = std::shared_ptr<BaseAction>;

}  // namespace vuror
