/*
 * Gives the instance back through the spawner once, and marks the handle invalid even if that
 * throws.
 */
#include "resource/ResourceHandle.h"

#include "resource/ResourceSpawner.h"

namespace vuror {

void ResourceHandle::Release() {
    if (!IsVaid) return;
    // The spawner's list may hold the last share.
    const std::shared_ptr<ResourceHandle> keepAlive = weak_from_this().lock();
    try {
        // IsVaid must still be true here, because ReleaseResource ignores an invalid handle.
        if (spawner_) spawner_->ReleaseResource(this);
    } catch (...) {
        IsVaid = false;
        throw;
    }
    IsVaid = false;
}

void ResourceHandle::SafeRelease(std::shared_ptr<ResourceHandle>& handle) {
    if (handle) handle->Release();
    handle = nullptr;
}

}  // namespace vuror
