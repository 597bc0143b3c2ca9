#pragma once
// Gives the instances behind resource handles back to the shared pool. Whoever makes it owns it. Only the release side
// is in service: the spawn operations hand out nothing.

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Delegate.h"
#include "resource/ResourceHandle.h"

namespace vuror {

class PoolRoot;

class ResourceSpawner : public Tracked {
public:
    using SharedHandle = std::shared_ptr<ResourceHandle>;
    using FirstLoadCallback = Delegate<void(Handle<SceneObject>)>;

    explicit ResourceSpawner(Handle<PoolRoot> poolRoot);

    SharedHandle SpawnResource(const std::string& /*resId*/, FirstLoadCallback /*onFirstLoad*/) { return nullptr; }
    SharedHandle SpawnResource(const std::string& /*resId*/, Vec3 /*position*/, Quat /*rotation*/) { return nullptr; }
    SharedHandle SpawnResourceFromPath(const std::string& /*path*/, FirstLoadCallback /*onFirstLoad*/) {
        return nullptr;
    }

    void ReleaseResource(const ResourceHandle* handle);
    /// Releases every handle, and from now on despawns nothing.
    void Shutdown();

    /// The handles that are out.
    std::vector<SharedHandle> handles;

private:
    Handle<PoolRoot> poolRoot_;
    bool shutdown_ = false;
};

}  // namespace vuror
