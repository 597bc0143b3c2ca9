#pragma once
// Gives its scene a navigation mesh. The mesh is baked from the scene's colliders, when the scene is packed or by
// `Bake`; triggers, and whatever moves or carves (rigid bodies, controllers, agents, obstacles), are left out.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Asset.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/scene/SceneObject.h"

namespace vuror::platform {

class NavMesh;

/// Baked ground as an asset, which the scene's template and its surface share.
class NavGround final : public Asset {
public:
    /// Throws `std::runtime_error` when no polygons can be made of the data.
    explicit NavGround(NavMeshData data);
    ~NavGround() override;

    NavMesh& mesh() const { return *mesh_; }

private:
    std::unique_ptr<NavMesh> mesh_;
};

class NavSurface final : public Component {
public:
    /// Bakes the running scene as it is now, and uses the result.
    void Bake();
    /// Bakes those trees, which may belong to a template. Throws `std::runtime_error` when it cannot be done.
    NavMeshData BakeFrom(std::span<const Handle<SceneObject>> roots) const;

    const AssetRef<NavGround>& ground() const { return ground_; }
    void SetGround(AssetRef<NavGround> ground);

    NavSettings settings;
    /// The layers whose colliders can be walked on; those of the others only stand in the way. Empty for all.
    std::vector<std::string> groundLayers;
    /// The layers whose colliders are left out.
    std::vector<std::string> ignoredLayers;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    AssetRef<NavGround> ground_;
};

}  // namespace vuror::platform
