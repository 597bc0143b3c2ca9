#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/input/Window.h"
#include "platform/render/Image.h"

namespace vuror::platform {

class GraphicsDevice;
class TypeRegistry;

/// Shadows, filters and the overlay count too.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// The drawing stage of the frame: the cameras in order, then the overlay. Process-wide. It runs on the null device
/// unless a `Display` exists.
class Graphics {
public:
    /// Adds the stage to the frame. A camera or a display does so by itself; overlay hooks alone do not.
    static void Start();
    static GraphicsDevice& device();

    /// Of the last whole frame.
    static DrawStatistics statistics();
    /// The last frame's picture, opaque. Black on the null device.
    static Image Screenshot();
    /// As a PNG. Throws FileError.
    static void SaveScreenshot(const std::filesystem::path& path);

    /// From 0 up, shadows get sharper. Any number is harmless.
    static int qualityLevel();
    static void SetQualityLevel(int level);
};

/// A window, and the GL device drawing into it for as long as this lives. The program or test owns it.
class Display {
public:
    /// Throws std::runtime_error with the reason when there is no display or no GL ES 3.
    explicit Display(const WindowOptions& options = {});
    ~Display();

private:
    Window window_;
    std::unique_ptr<GraphicsDevice> device_;
};

/// The classes of this directory, and the loaders of its files.
void RegisterRenderTypes(TypeRegistry& types);

}  // namespace vuror::platform
