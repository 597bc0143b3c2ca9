#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/base/Math.h"
#include "platform/render/DrawCall.h"
#include "platform/render/Image.h"
#include "platform/render/ShaderSource.h"

namespace vuror::platform {

class RenderTexture;
class Shader;

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct PointLight {
    Vec3 position{};
    float range = 1;
    Vec3 color{};

    bool operator==(const PointLight&) const = default;
};

/// The lights that reach one draw.
struct DrawLights {
    static constexpr int kMaxPoints = 4;

    Vec3 towardsSun{0, 1, 0};
    Vec3 sunColor{};
    bool shadowed = false;
    std::array<PointLight, kMaxPoints> points{};
    int pointCount = 0;

    bool operator==(const DrawLights&) const = default;
};

struct ViewShadows {
    const RenderTexture* map = nullptr;
    /// To the map's texture coordinates and depth, all in 0…1.
    Mat4 worldToMap{1};
    float strength = 1;
    float normalOffset = 0;
};

struct ViewFog {
    Vec3 color{};
    /// clearness = (x + y * depth) * 2^(z * depth + w * depth^2)
    Vec4 terms{};
};

/// What the draws of one camera, or of one shadow map, have in common.
struct ViewSetup {
    const RenderTexture* target = nullptr;
    PixelRect viewport;
    std::optional<Color> clearColor;
    bool clearDepth = false;
    Mat4 view{1};
    Mat4 projection{1};
    Vec3 ambientSky{1};
    Vec3 ambientGround{1};
    std::optional<ViewFog> fog;
    ViewShadows shadows;
};

/// All that the renderer asks of the graphics hardware. `Graphics` owns the one in use.
class GraphicsDevice {
public:
    /// A skeleton with more is skinned on the CPU. 3 vectors each, of the 256 that GL ES 3 promises a vertex stage.
    static constexpr int kMaxBones = 64;

    virtual ~GraphicsDevice() = default;

    /// False for the null device, for which nothing is culled, posed or built.
    virtual bool producesPixels() const = 0;
    virtual std::string description() const = 0;

    virtual void BeginView(const ViewSetup& view) = 0;
    /// Into a depth-only target this draws the shadow of the call.
    virtual void Draw(const DrawCall& call, const Shader& shader, size_t pass, const DrawLights& lights) = 0;
    virtual void Copy(const RenderTexture& from, PixelRect fromArea, const RenderTexture& to, PixelRect toArea) = 0;
    virtual Image Read(const RenderTexture& texture) = 0;
    /// Shows the finished picture, and frees the copies of whatever is gone.
    virtual void EndFrame(const RenderTexture& picture) = 0;
    /// Blocks until everything asked for so far has been drawn.
    virtual void Finish() = 0;
};

std::unique_ptr<GraphicsDevice> MakeNullDevice();
/// Draws with the context of the current `Window`, which must outlive it.
std::unique_ptr<GraphicsDevice> MakeGlDevice();

}  // namespace vuror::platform
