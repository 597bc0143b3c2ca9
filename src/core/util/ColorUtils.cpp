/*
 * Each channel becomes a byte, red highest in one 32-bit number, and the shift by 8 drops alpha
 * before printing.
 */
#include "core/util/ColorUtils.h"

#include <fmt/format.h>

namespace vuror {

std::string ColorUtils::EncodeColor(Color color) {
    const auto byte = [](float channel) { return static_cast<uint32_t>(RoundToInt(channel * 255.0f)); };
    const uint32_t packed = byte(color.r) << 24 | byte(color.g) << 16 | byte(color.b) << 8 | byte(color.a);
    return fmt::format("{:06X}", packed >> 8);
}

}  // namespace vuror
