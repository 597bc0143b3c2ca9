#pragma once

#include <string>

namespace vuror::platform {

/// The desktop's clipboard while there is a window, and a private one otherwise.
class Clipboard {
public:
    static std::string text();
    static void SetText(const std::string& text);
};

}  // namespace vuror::platform
