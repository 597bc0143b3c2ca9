// The game's named colours.
#pragma once

#include "platform/base/Math.h"

namespace vuror {

// Turns channel values from 0 to 255 into the 0 to 1 range of Color, always with full alpha: 100
// becomes about 0.392. Nothing is clamped. It stands outside MyColor because a class's own
// constexpr functions cannot be used to initialise its static constexpr members while the class is
// still incomplete.
constexpr Color ColorFromBytes(float red, float green, float blue) {
    return {red / 255, green / 255, blue / 255, 1};
}

struct MyColor {
    static constexpr Color Red = ColorFromBytes(255, 0, 0);
    static constexpr Color Red2 = ColorFromBytes(255, 100, 100);
    static constexpr Color Green = ColorFromBytes(0, 222, 15);
    static constexpr Color Blue = ColorFromBytes(1, 176, 233);
    static constexpr Color Purple = ColorFromBytes(194, 24, 253);
    static constexpr Color Orange = ColorFromBytes(255, 122, 0);
    static constexpr Color Golden = ColorFromBytes(255, 213, 24);
    static constexpr Color Yellow = ColorFromBytes(255, 228, 0);
    static constexpr Color White = ColorFromBytes(255, 255, 255);
    static constexpr Color Green_JiBan = ColorFromBytes(49, 232, 0);
    static constexpr Color White2 = ColorFromBytes(255, 218, 179);
    static constexpr Color Lock_JiBan = ColorFromBytes(247, 231, 206);
    static constexpr Color Coffee_JiBan = ColorFromBytes(192, 144, 96);
    static constexpr Color DARKGREEN = ColorFromBytes(0, 51, 0);
    // Case matters in these names: BLUE is this dark blue, while Blue above is a light one.
    static constexpr Color BLUE = ColorFromBytes(0, 0, 153);
    static constexpr Color GREY = ColorFromBytes(153, 153, 153);
    static constexpr Color DARKGREY = ColorFromBytes(51, 51, 51);
    static constexpr Color Black = ColorFromBytes(0, 0, 0);
    static constexpr Color BROWN = ColorFromBytes(100, 60, 10);
    // These four follow the colours they name, so changing Green changes cGreen as well. They must
    // stay below them.
    static constexpr Color cGreen = Green;
    static constexpr Color cPurple = Purple;
    static constexpr Color cBlue = Blue;
    static constexpr Color cOrange = Orange;
};

}  // namespace vuror
