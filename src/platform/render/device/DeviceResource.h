#pragma once

#include <cstdint>
#include <memory>

namespace vuror::platform {

/// The member through which a texture, geometry or shader is known to the graphics device. The device keeps its own
/// copy of the data, renews it when the revision has moved and frees it once this object is gone, so neither has to
/// outlive the other.
class DeviceResource {
public:
    DeviceResource() = default;
    DeviceResource(const DeviceResource&) = delete;
    DeviceResource& operator=(const DeviceResource&) = delete;

    void MarkChanged() { ++*revision_; }
    uint64_t revision() const { return *revision_; }
    const std::shared_ptr<uint64_t>& identity() const { return revision_; }

private:
    std::shared_ptr<uint64_t> revision_ = std::make_shared<uint64_t>(1);
};

}  // namespace vuror::platform
