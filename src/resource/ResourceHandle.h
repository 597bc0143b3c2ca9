#pragma once
// Stands for one spawned instance until it is released. It is shared between its holder and its spawner's list.

#include <memory>
#include <string>

#include "platform/scene/Transform.h"

namespace vuror {

class ResourceSpawner;

class ResourceHandle : public std::enable_shared_from_this<ResourceHandle> {
public:
    /// Whether `resId` is a path rather than an id makes no difference once the instance exists.
    ResourceHandle(std::string resId, Handle<Transform> trans, Handle<ResourceSpawner> spawner, bool usePool,
                   bool /*resIdIsPath*/ = false)
        : ResId(std::move(resId)), UsePool(usePool), trans_(trans), spawner_(spawner) {}

    /// Null once released.
    Handle<Transform> Raw() const { return IsVaid ? trans_ : nullptr; }

    /// A second release does nothing.
    void Release();
    /// Releases at once.
    void DelayRelease(float /*t*/) { Release(); }
    static void SafeRelease(std::shared_ptr<ResourceHandle>& handle);

    std::string ResId;
    bool UsePool;
    bool IsVaid = true;

private:
    Handle<Transform> trans_;
    Handle<ResourceSpawner> spawner_;
};

}  // namespace vuror
