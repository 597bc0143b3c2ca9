#pragma once
// The markup of labels. "[RRGGBB]" and "<color=#RRGGBB>" start a colour, "[-]" and "</color>" go back to the one
// before, and a backslash followed by "n" or "r" breaks the line. Anything else stands for itself.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace vuror::platform {

struct StyledCharacter {
    char32_t character = 0;
    /// In place of the label's.
    std::optional<Color> color;
};

using StyledText = std::vector<StyledCharacter>;

StyledText ParseMarkup(std::string_view text);
StyledText PlainText(std::string_view text);

}  // namespace vuror::platform
