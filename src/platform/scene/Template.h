#pragma once
// An asset that holds a tree of objects to be cloned. The tree can be read and built like any other, but it is never
// active, so none of its hooks run.

#include "platform/base/Asset.h"
#include "platform/scene/SceneObject.h"

namespace vuror::platform {

class Template final : public Asset {
public:
    /// A template of one empty object of that name.
    static AssetRef<Template> Create(std::string name);
    /// A template holding a copy of the tree.
    static AssetRef<Template> CopyOf(const SceneObject& source);

    Handle<SceneObject> root() const { return root_; }

    /// A template stands for its root object, or one of the root's components.
    Tracked* Facet(const TypeInfo& wanted) override;

private:
    void OnUnload() override;

    Handle<SceneObject> root_;
};

// As for a scene object, with the template's root as the source.
Handle<SceneObject> Instantiate(const AssetRef<Template>& source, Handle<Transform> parent = nullptr);
Handle<SceneObject> Instantiate(const AssetRef<Template>& source, Vec3 position, Quat rotation,
                                Handle<Transform> parent = nullptr);

}  // namespace vuror::platform
