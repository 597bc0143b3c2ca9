/*
 * Returns released instances to the shared pool and drops their handles from the list.
 */
#include "resource/ResourceSpawner.h"

#include "resource/PoolRoot.h"

namespace vuror {
namespace {

constexpr size_t kUsualHandleCount = 60;

}  // namespace

ResourceSpawner::ResourceSpawner(Handle<PoolRoot> poolRoot) : poolRoot_(poolRoot) {
    handles.reserve(kUsualHandleCount);
}

void ResourceSpawner::ReleaseResource(const ResourceHandle* handle) {
    if (!handle || !handle->IsVaid) return;
    const Handle<Pool> pool = poolRoot_ ? poolRoot_->GetResourcePool() : nullptr;
    if (!shutdown_ && pool && handle->Raw()) pool->Despawn(handle->Raw()->object(), pool->transform());
    std::erase_if(handles, [handle](const SharedHandle& other) { return other.get() == handle; });
}

void ResourceSpawner::Shutdown() {
    // Set first, so that the releases below leave the pool alone.
    shutdown_ = true;
    // Each Release erases its handle from the list through ReleaseResource, so the loop walks a
    // copy.
    for (const SharedHandle& handle : std::vector(handles)) handle->Release();
    handles.clear();
}

}  // namespace vuror
