#pragma once

#include <memory>
#include <string>

#include "platform/os/Screen.h"

namespace vuror::platform {

struct WindowOptions {
    std::string title = "VurorUdidaz";
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    /// Needs no display: framebuffer 0 is an invisible surface that can be read back.
    bool offScreen = false;
    /// The game asks for full screen with every resolution, because phones have nothing else. Unless this is set, such
    /// a request only resizes the window.
    bool allowFullScreen = false;
};

/// The one window and its GL ES 3 context (8-bit colour, 24-bit depth, 8-bit stencil), which is current on the creating
/// thread for the window's whole life. The program or test owns it. While it exists, each frame's input stage feeds its
/// events to `Input`, keeps it in step with `Screen`, and turns the close button into `Application::Quit`.
class Window {
public:
    /// Throws std::runtime_error with the reason when there is no display or no GL ES 3.
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Null when the client runs without a window.
    static Window* current();

    /// Shows what was drawn into framebuffer 0. It does not wait for the display: the frame loop sets the pace.
    void Present();

    /// Follows `Screen` and handles the waiting events. The input stage calls this.
    void PumpEvents();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace vuror::platform
