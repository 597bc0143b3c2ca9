/*
 * Holds a pose relative to the parent and derives the world pose from it on demand. The setters
 * end in Pose, which stores the value and marks this transform and its descendants stale; the next
 * world read runs Refresh, which brings the ancestors up to date first. World setters convert into
 * the parent's space and then go the local way. Unlink and Link keep parent_ and the sibling lists
 * in step.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

namespace vuror::platform {
namespace {

// Takes each axis on its own, so one flattened axis leaves the others usable: (6, 4, 2) by (2, 0,
// 1) gives (3, 0, 2).
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    LocalPose pose = Local();
    pose.position = position;
    Pose(pose);
}

void Transform::SetLocalRotation(Quat rotation) {
    LocalPose pose = Local();
    pose.rotation = glm::normalize(rotation);
    Pose(pose);
}

void Transform::SetLocalScale(Vec3 scale) {
    LocalPose pose = Local();
    pose.scale = scale;
    Pose(pose);
}

void Transform::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    // Called for its effect only: a driver brings local_ up to date now, so that Pose compares
    // with the current values.
    Local();
    Pose({position, rotation, scale});
}

void Transform::Pose(const LocalPose& pose) {
    if (pose.position == local_.position && pose.rotation == local_.rotation && pose.scale == local_.scale) return;
    // One bad number would spread to every collider, path and bound that reads this pose.
    if (!IsFinite(pose.position) || !IsFinite(pose.scale) || !std::isfinite(glm::dot(pose.rotation, pose.rotation))) {
        Log::Error("The pose given to \"{}\" is not finite", name());
        return;
    }
    local_ = pose;
    InvalidatePose();
}

Mat4 Transform::worldToLocal() const {
    const Mat4& matrix = localToWorld();
    // A flattened matrix has no inverse; a zero scale in its place sends each point to the origin
    // instead of to infinities.
    return glm::determinant(glm::mat3(matrix)) == 0 ? ComposeMatrix(kZero, kNoRotation, kZero)
                                                    : glm::affineInverse(matrix);
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // Undoes the product in Refresh, parent rotation times local rotation; the conjugate is the
    // inverse of a unit quaternion.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Transform::Translate(Vec3 offset, Space space) {
    SetPosition(position() + (space == Space::Local ? DirectionToWorld(offset) : offset));
}

void Transform::Rotate(Vec3 eulerDegrees, Space space) {
    // A factor on the right turns about the transform's own axes, one on the left about the
    // world's.
    if (space == Space::Local) return SetLocalRotation(localRotation() * FromEuler(eulerDegrees));
    SetRotation(FromEuler(eulerDegrees) * rotation());
}

void Transform::RotateAbout(Vec3 axis, float degrees, Space space) {
    if (space == Space::Local) return SetLocalRotation(localRotation() * AngleAxis(degrees, axis));
    SetRotation(AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(Vec3 pivot, Vec3 axis, float degrees) {
    // Half a turn about the y axis with the pivot at (1, 0, 0) takes (2, 0, 0) to (0, 0, 0); the
    // turn below then adds the same angle to the rotation.
    SetPosition(pivot + AngleAxis(degrees, axis) * (position() - pivot));
    RotateAbout(axis, degrees, Space::World);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - position());
    if (direction != kZero) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::PointToWorld(Vec3 local) const {
    return localToWorld() * Vec4(local, 1);
}

Vec3 Transform::PointToLocal(Vec3 world) const {
    // Undoes one level at a time from the root down, so no matrix has to be inverted. Under a root
    // at (1, 0, 0) with scale 2 and no rotation, the world point (5, 0, 0) becomes (2, 0, 0).
    const Vec3 inParent = parent_ ? parent_->PointToLocal(world) : world;
    const LocalPose& local = Local();
    return DivideOrZero(glm::conjugate(local.rotation) * (inParent - local.position), local.scale);
}

void Transform::SetParent(Handle<Transform> parent, Keep keep) {
    Transform* newParent = parent.get();
    if (newParent == parent_ || object().dying_) return;
    if (!MayBecomeChildOf(newParent)) {
        Log::Error("\"{}\" cannot become a child of \"{}\"", name(), newParent ? newParent->name() : "the scene");
        return;
    }

    // Read while the old links still stand: both the world pose and the root used below depend on
    // them.
    const WorldPose before = keep == Keep::WorldPose ? World() : WorldPose();
    // A survivor that is moved under another root shares that root's fate; one that becomes a root stays a survivor.
    object().survivesLoads_ = !newParent && root().object().survivesLoads_;
    Unlink();
    Link(newParent);
    InvalidatePose();
    if (keep == Keep::WorldPose) {
        SetPosition(before.position);
        SetRotation(before.rotation);
        SetLocalScale(parent_ ? DivideOrZero(before.scale, parent_->worldScale()) : before.scale);
    }

    object().SyncActive();
    for (Handle<Component> handle : object().GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        // An earlier hook may have destroyed this component, so the handle is resolved just before
        // its own call.
        Component* component = handle.get();
        if (!component || !component->created_) continue;
        RunGuarded("parent hook", component, [component] { component->OnParentChanged(); });
    }
}

bool Transform::MayBecomeChildOf(const Transform* parent) const {
    if (!parent) return !object().isInTemplate();
    // IsUnder counts the transform itself, so it cannot become its own parent. Equal template_
    // values keep a move inside one template, or outside them all.
    return !parent->IsUnder(*this) && !parent->object().dying_ && parent->object().template_ == object().template_;
}

Transform& Transform::root() {
    return parent_ ? parent_->root() : *this;
}

bool Transform::IsUnder(const Transform& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

Handle<Transform> Transform::child(int index) const {
    return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

Handle<Transform> Transform::Find(std::string_view path) const {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    for (const Transform* child : children_) {
        if (child->name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name: if the rest of the path is not found under this one, the loop
        // goes on to the next.
        if (Handle<Transform> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::siblingIndex() const {
    const std::vector<Transform*>* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>* siblings = Siblings();
    if (!siblings || object().dying_) return;
    // Taken out first, so the index counts the other siblings: among four, index 10 is clamped to
    // 3, the last place.
    std::erase(*siblings, this);
    siblings->insert(siblings->begin() + Clamp(index, 0, static_cast<int>(siblings->size())), this);
}

// A stale transform's descendants are all stale, so the walk stops at the first one it meets.
void Transform::InvalidatePose() {
    if (std::exchange(isStale_, true)) return;
    for (Transform* child : children_) child->InvalidatePose();
    // A transform that was already stale has returned above, so watchers hear of one change and
    // then nothing until the world pose is read again.
    if (!isWatched_) return;
    for (const auto& component : object().components_) {
        if (component->watchesTransform_) component->OnTransformChanged();
    }
}

void Transform::Refresh() const {
    const LocalPose local = Local();
    if (parent_) {
        // Brings the parent up to date first, and through it the whole chain, so no fresh
        // transform sits under a stale one; InvalidatePose relies on that.
        const WorldPose& above = parent_->World();
        world_.matrix = parent_->localToWorld() * ComposeMatrix(local.position, local.rotation, local.scale);
        world_.position = world_.matrix[3];
        world_.rotation = above.rotation * local.rotation;
        world_.scale = above.scale * local.scale;
        isMatrixStale_ = false;
    } else {
        world_.position = local.position;
        world_.rotation = local.rotation;
        world_.scale = local.scale;
        isMatrixStale_ = true;
    }
    ++world_.version;
    isStale_ = false;
}

const Mat4& Transform::localToWorld() const {
    // World() has to come first, because Refresh decides whether the matrix is stale.
    const WorldPose& pose = World();
    if (isMatrixStale_) {
        world_.matrix = ComposeMatrix(pose.position, pose.rotation, pose.scale);
        isMatrixStale_ = false;
    }
    return world_.matrix;
}

void Transform::DestroyNow() {
    Log::Error("The transform of \"{}\" cannot be destroyed without its object", name());
}

std::vector<Transform*>* Transform::Siblings() const {
    if (parent_) return &parent_->children_;
    return object().isInTemplate() ? nullptr : &Scene::rootList();
}

void Transform::Link(Transform* parent) {
    // Siblings() picks the list by parent_, so it is set before the call; Unlink clears it after
    // the call for the same reason.
    parent_ = parent;
    if (std::vector<Transform*>* siblings = Siblings()) siblings->push_back(this);
}

void Transform::Unlink() {
    if (std::vector<Transform*>* siblings = Siblings()) std::erase(*siblings, this);
    parent_ = nullptr;
}

}  // namespace vuror::platform
