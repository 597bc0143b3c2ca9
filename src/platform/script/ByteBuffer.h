#pragma once
// Binary data on its way to or from the scripts, who know it as `Engine.ByteBuffer`. It crosses as a record:
// `ToValue(ByteBuffer(std::move(bytes)))`, or a `const ByteBuffer&` parameter.

#include <utility>

#include "platform/base/Platform.h"

namespace vuror::platform {

class ByteBuffer {
public:
    explicit ByteBuffer(Bytes bytes) : bytes_(std::move(bytes)) {}

    const Bytes& bytes() const { return bytes_; }
    size_t size() const { return bytes_.size(); }

private:
    Bytes bytes_;
};

}  // namespace vuror::platform
