// Random codes for a player to read and type. They are not secrets.
#pragma once

#include <string>

namespace vuror {

class GetRandomStr {
public:
    /// Five capital letters and digits, never I or 0.
    static std::string CreateCheckCode();
    /// Nine digits, never 0.
    static std::string CreateCheckNumber();
};

}  // namespace vuror
