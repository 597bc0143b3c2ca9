// A named child object or built-in resource is missing.
#pragma once

#include <stdexcept>
#include <string>

namespace vuror {

class NotFoundException : public std::runtime_error {
public:
    explicit NotFoundException(const std::string& msg) : std::runtime_error(msg), errInfo(msg) {}

    std::string errInfo;
};

}  // namespace vuror
