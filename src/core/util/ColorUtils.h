// Colours as the texts that labels understand. Channels must lie between 0 and 1; alpha is dropped.
#pragma once

#include <string>

#include "platform/base/Math.h"

namespace vuror {

class ColorUtils {
public:
    /// "FF6464".
    static std::string EncodeColor(Color color);
    /// "[FF6464]".
    static std::string GetColorString(Color color) { return "[" + EncodeColor(color) + "]"; }
};

}  // namespace vuror
