/*
 * Copies an object tree in two passes. `AddTree` and `Fill` call each other down the tree to make
 * the objects and components, and record in `map_` which copy belongs to which source.
 * `CopyFields` then copies the stored fields with the help of that map, which has to be complete
 * by then because a field may refer to a later part of the tree. `Instantiate` does both and
 * activates the copy last, so that creation hooks find it finished.
 */
#include "platform/scene/Cloner.h"

#include "platform/base/Log.h"

namespace vuror::platform {
namespace {

SceneObject& CloneDormant(const SceneObject& source, Transform* parent) {
    // A parent inside the source would otherwise be copied again and again as the copy grows under it.
    const bool isInsideSource = parent && parent->IsUnder(source.transform());
    Cloner cloner;
    SceneObject& copy = cloner.AddTree(source, isInsideSource ? nullptr : parent);
    cloner.CopyFields();
    copy.SetName(source.name() + "(Clone)");
    if (isInsideSource) Cloner::Move(copy, *parent);
    return copy;
}

}  // namespace

SceneObject& Cloner::AddTree(const SceneObject& source, Transform* parent, Handle<Asset> owningTemplate) {
    SceneObject& copy = SceneObject::MakeDormant(source.name_, parent, owningTemplate);
    Fill(copy, source);
    return copy;
}

void Cloner::Fill(SceneObject& copy, const SceneObject& source) {
    if (copy.tag_ != source.tag_) copy.tag_ = source.tag_;
    copy.layer_ = source.layer_;
    copy.activeSelf_ = source.activeSelf_;
    copy.pinned_ = source.pinned_;
    // Only the local pose is taken over; the world pose follows from the copy's own parent.
    copy.transform_.local_ = source.transform_.Local();
    map_.Add(source, copy);
    map_.Add(source.transform_, copy.transform_);

    copy.components_.reserve(source.components_.size());
    for (const auto& component : source.components_) {
        const TypeInfo& type = component->type();
        Component& prototype = *component;
        // `typeid` gives the actual class. A subclass that is not registered itself reports the
        // type of its registered base, and without this comparison would be copied as that base.
        if (!type.makeTracked || type.cppType != typeid(prototype)) {
            Log::Warning("{} is not cloned: its class is not registered", prototype.Describe());
            continue;
        }
        Component& made = *copy.AddComponent(type);
        map_.Add(prototype, made);
        sourcesAndCopies_.emplace_back(&prototype, &made);
    }
    copy.transform_.children_.reserve(source.transform_.children_.size());
    for (const Transform* child : source.transform_.children_) AddTree(child->object(), &copy.transform_);
}

void Cloner::CopyFields() {
    for (const auto& pair : sourcesAndCopies_) {
        Tracked* source = pair.first;
        Tracked* copy = pair.second;
        // Guarded one at a time, so that a component whose fields fail to copy does not keep the
        // others from theirs.
        RunGuarded("cloning", source, [&] { source->type().CopyFields(copy, source, map_); });
    }
}

void Cloner::Move(SceneObject& copy, Transform& parent) {
    copy.transform_.Unlink();
    copy.transform_.Link(&parent);
    // The local pose stays as it was under a different parent, so a world pose worked out earlier
    // no longer holds.
    copy.transform_.InvalidatePose();
}

Handle<SceneObject> Instantiate(Handle<SceneObject> source, Handle<Transform> parent) {
    if (!source) return nullptr;
    SceneObject& copy = CloneDormant(*source, parent.get());
    Cloner::Activate(copy);
    return copy;
}

Handle<SceneObject> Instantiate(Handle<SceneObject> source, Vec3 position, Quat rotation, Handle<Transform> parent) {
    if (!source) return nullptr;
    SceneObject& copy = CloneDormant(*source, parent.get());
    // Placed before activation, so that the creation and enable hooks already see the requested
    // pose.
    copy.transform().SetPosition(position);
    copy.transform().SetRotation(rotation);
    Cloner::Activate(copy);
    return copy;
}

}  // namespace vuror::platform
