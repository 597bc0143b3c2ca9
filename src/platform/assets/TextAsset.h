#pragma once
// The contents of a ".txt", ".json", ".xml", ".lua" or ".bytes" file. The asset store owns it.

#include <string_view>

#include "platform/base/Asset.h"
#include "platform/os/Files.h"

namespace vuror::platform {

class TextAsset final : public Asset {
public:
    explicit TextAsset(Bytes bytes) : bytes_(std::move(bytes)) {}

    const Bytes& bytes() const { return bytes_; }
    std::string_view text() const { return WithoutByteOrderMark(bytes_); }

private:
    Bytes bytes_;
};

}  // namespace vuror::platform
