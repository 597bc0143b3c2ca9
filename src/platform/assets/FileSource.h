#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Platform.h"

namespace vuror::platform {

/// A read-only set of files named by content path: a zip archive, or loose folders. Owned by the bundle that reads it.
class FileSource {
public:
    virtual ~FileSource() = default;

    /// Every file, in the source's own order.
    virtual std::vector<std::string> Paths() const = 0;
    virtual bool Contains(std::string_view path) const = 0;
    /// Throws ContentError when the file is missing or cannot be read whole.
    virtual Bytes Read(std::string_view path) const = 0;
    /// Whether the packer made it, so that whatever can be worked out ahead of time is already there.
    virtual bool isPacked() const { return false; }
};

}  // namespace vuror::platform
