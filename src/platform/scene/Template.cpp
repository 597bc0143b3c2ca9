/*
 * Keeps a dormant tree of scene objects as an asset and clones it into a scene on request. A copy
 * goes through one Cloner in two steps, Fill before CopyFields, and unloading destroys the tree
 * through its root.
 */
#include "platform/scene/Template.h"

#include "platform/scene/Cloner.h"

namespace vuror::platform {

AssetRef<Template> Template::Create(std::string name) {
    AssetRef<Template> made = MakeAsset<Template>(name);
    // The name is moved only here, after the asset has been made from it.
    made->root_ = SceneObject::MakeDormant(std::move(name), nullptr, made.handle());
    return made;
}

AssetRef<Template> Template::CopyOf(const SceneObject& source) {
    AssetRef<Template> made = Create(source.name());
    Cloner cloner;
    cloner.Fill(*made->root_, source);
    cloner.CopyFields();
    return made;
}

Tracked* Template::Facet(const TypeInfo& wanted) {
    if (!root_) return nullptr;
    // Type infos are compared by address, so this relies on TypeOf giving one object per type.
    return &wanted == &TypeOf<SceneObject>() ? root_.get() : root_->Facet(wanted);
}

void Template::OnUnload() {
    if (root_) root_->DestroyTree();
}

Handle<SceneObject> Instantiate(const AssetRef<Template>& source, Handle<Transform> parent) {
    return source ? Instantiate(source->root(), parent) : nullptr;
}

Handle<SceneObject> Instantiate(const AssetRef<Template>& source, Vec3 position, Quat rotation,
                                Handle<Transform> parent) {
    return source ? Instantiate(source->root(), position, rotation, parent) : nullptr;
}

}  // namespace vuror::platform
