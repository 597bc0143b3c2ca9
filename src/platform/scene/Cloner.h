#pragma once
// Copies object trees, for `Instantiate`, scene loads and templates. It lives for one copy.

#include <vector>

#include "platform/scene/SceneObject.h"

namespace vuror::platform {

class Cloner {
public:
    /// Makes the objects and components of a copy. Nothing of it is active until `Activate`.
    SceneObject& AddTree(const SceneObject& source, Transform* parent, Handle<Asset> owningTemplate = nullptr);
    /// Makes `copy`, which is empty, into a copy of `source` in all but its name and parent.
    void Fill(SceneObject& copy, const SceneObject& source);
    /// Copies the stored fields, once all trees that refer to each other have been added.
    void CopyFields();

    /// Reparents a copy that is not yet active, running no hook.
    static void Move(SceneObject& copy, Transform& parent);
    static void Activate(SceneObject& copy) { copy.SyncActive(); }

private:
    CloneMap map_;
    std::vector<std::pair<Component*, Component*>> sourcesAndCopies_;
};

}  // namespace vuror::platform
