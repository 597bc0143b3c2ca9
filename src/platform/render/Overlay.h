#pragma once

#include <string_view>

#include "platform/render/Texture.h"

namespace vuror::platform {

/// Immediate-mode drawing over the finished picture, for `OnOverlay` hooks: what is asked for in a frame shows in that
/// frame only. Rectangles are pixels from the TOP left. Buttons and toggles work on the null device too.
class Overlay {
public:
    static void Box(Rect area, std::string_view text = {});
    static void Label(Rect area, std::string_view text, Color color = kWhite);
    /// Wraps the text, and cuts off what does not fit.
    static void TextArea(Rect area, std::string_view text);
    /// True in the frame in which a press that began on it is released on it.
    static bool Button(Rect area, std::string_view text);
    /// Gives the value after this frame's click.
    static bool Toggle(Rect area, bool value, std::string_view text);
    /// Stretches it over the area. A lower depth is further in front; everything else has depth 0.
    static void DrawTexture(Rect area, const AssetRef<Texture>& texture, Color color = kWhite, int depth = 0);

    // The same, each laid out below the one before, from the top left of the screen.
    static void Label(std::string_view text);
    static bool Button(std::string_view text);
    static bool Toggle(bool value, std::string_view text);

    /// The size that a label needs for this text.
    static Vec2 Measure(std::string_view text);
    /// A thin line in the world as the main camera sees it, over everything. It may be asked for anywhere in a frame.
    static void DebugLine(Vec3 from, Vec3 to, Color color = kWhite);
};

}  // namespace vuror::platform
