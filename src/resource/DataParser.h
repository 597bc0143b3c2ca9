#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Text.h"

namespace vuror {

class DataParser {
public:
    /// Empty pieces are kept.
    static std::vector<std::string> splitCommaStrings(std::string_view raw) { return Split(raw, ","); }
};

}  // namespace vuror
