#pragma once

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace vuror::platform {

/// A content file that is missing or malformed. The message starts with the file's name.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view file, std::string_view problem)
        : std::runtime_error(fmt::format("{}: {}", file, problem)) {}
};

}  // namespace vuror::platform
