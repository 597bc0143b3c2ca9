#pragma once
// The place of a scene object, and its links to parent and children. Every object has exactly one.

#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace vuror::platform {

enum class Space { Local, World };
/// What a change of parent preserves.
enum class Keep { WorldPose, LocalPose };

class Transform final : public Component {
public:
    Vec3 localPosition() const { return Local().position; }
    Quat localRotation() const { return Local().rotation; }
    Vec3 localScale() const { return Local().scale; }
    Vec3 localEulerAngles() const { return ToEuler(localRotation()); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);
    void ResetLocalPose() { SetLocalPose(kZero, kNoRotation, kOne); }

    Vec3 position() const { return World().position; }
    Quat rotation() const { return World().rotation; }
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    /// The product of the scales down the chain: exact unless a rotated child sits under an uneven scale.
    Vec3 worldScale() const { return World().scale; }
    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }

    void Translate(Vec3 offset, Space space = Space::Local);
    void Rotate(Vec3 eulerDegrees, Space space = Space::Local);
    void RotateAbout(Vec3 axis, float degrees, Space space = Space::Local);
    void RotateAround(Vec3 pivot, Vec3 axis, float degrees);
    /// Does nothing when the point is its own position.
    void LookAt(Vec3 point, Vec3 up = kUp);

    Vec3 PointToWorld(Vec3 local) const;
    /// An axis scaled to nothing gives 0.
    Vec3 PointToLocal(Vec3 world) const;
    Vec3 DirectionToWorld(Vec3 local) const { return rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return glm::conjugate(rotation()) * world; }

    Handle<Transform> parent() const { return parent_; }
    /// Makes it the parent's last child, or a root. It refuses, with an error line, its own descendants, a move into
    /// or out of a template, and a parent that is being destroyed.
    void SetParent(Handle<Transform> parent, Keep keep = Keep::WorldPose);
    Transform& root();
    /// True for the transform itself too.
    bool IsUnder(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    /// Null when out of range.
    Handle<Transform> child(int index) const;
    /// A copy, so the walker may reparent and destroy.
    std::vector<Handle<Transform>> children() const { return {children_.begin(), children_.end()}; }
    /// By a "/" path of names; it reaches inactive children too.
    Handle<Transform> Find(std::string_view path) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);

    /// Rises whenever the world pose has been worked out anew, so a cache can tell that it is stale.
    uint32_t poseVersion() const { return World().version; }

    // Lazy posing, for bones. The driver calls `InvalidatePose` when its pose has moved on; it gets `OnPoseNeeded` when
    // anyone reads or writes this transform or reads the world pose of a descendant, and answers with `SetDrivenPose`.
    void SetDriver(Handle<Component> driver) { driver_ = driver; }
    void InvalidatePose();
    void SetDrivenPose(Vec3 position, Quat rotation, Vec3 scale) { local_ = {position, rotation, scale}; }

private:
    friend class Cloner;
    friend class Component;
    friend class Scene;
    friend class SceneObject;

    struct LocalPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale = kOne;
    };
    /// A root's matrix is made only when it is asked for; most readers want no more than the position.
    struct WorldPose {
        Mat4 matrix;
        Vec3 position;
        Quat rotation;
        Vec3 scale = kOne;
        uint32_t version = 0;
    };

    Transform() = default;
    void DestroyNow() override;

    const LocalPose& Local() const {
        if (Component* driver = driver_.get()) driver->OnPoseNeeded();
        return local_;
    }
    const WorldPose& World() const {
        if (isStale_) Refresh();
        return world_;
    }
    void Refresh() const;
    /// The new local pose, once the driver has had its say.
    void Pose(const LocalPose& pose);
    bool MayBecomeChildOf(const Transform* parent) const;
    /// The parent's children, or the scene's roots; null for a template's root.
    std::vector<Transform*>* Siblings() const;
    void Link(Transform* parent);
    void Unlink();

    LocalPose local_;
    mutable WorldPose world_;
    mutable bool isStale_ = true;
    mutable bool isMatrixStale_ = true;
    bool isWatched_ = false;
    Handle<Component> driver_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace vuror::platform
