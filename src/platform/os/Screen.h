#pragma once

namespace vuror::platform {

/// The drawing surface and the wishes the game has for it. The window, when there is one, follows these wishes and
/// reports its real size back; without a window they simply hold. Sizes are pixels.
class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int width();
    static int height();
    static bool isFullScreen();

    /// Sizes are clamped to what a window can have.
    static void SetResolution(int width, int height, bool fullScreen);

    static bool isCursorVisible();
    static void SetCursorVisible(bool visible);
    static bool isCursorLocked();
    static void SetCursorLocked(bool locked);

    static bool maySleep();
    static void SetMaySleep(bool may);
};

}  // namespace vuror::platform
