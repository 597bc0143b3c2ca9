#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace vuror::platform {

/// Queues are drawn in rising order: near to far up to `kLastSolid`, far to near above it.
struct DrawQueue {
    static constexpr int kSolid = 2000;
    static constexpr int kLastSolid = 2500;
    static constexpr int kTransparent = 3000;
};

enum class BlendMode { None, Alpha, Additive };
enum class CullMode { Back, Front, None };

struct ShaderProperty {
    enum class Kind { Number, Vector, Texture };

    std::string name;
    Kind kind = Kind::Number;
    /// The default. A number is its x.
    Vec4 value{};
    /// The default of a texture: a name for `Texture::Stock`.
    std::string stockTexture;
};

struct ShaderPass {
    BlendMode blend = BlendMode::None;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    bool depthWrite = true;
    /// A macro by which the code tells this pass from the others.
    std::string define;
    /// A number property; the pass is left out unless it is above 0.
    std::string onlyIf;
};

/// What a ".shader" file says (docs/formats/render.md), as a plain value.
struct ShaderSource {
    std::string name;
    int queue = DrawQueue::kSolid;
    /// Takes lights, lightmaps and shadows.
    bool lit = false;
    bool fog = true;
    /// A solid shader that blends, in the transparent queue, while the alpha of "_Color" is below 1.
    bool fadesWithColor = false;
    /// "_MainTex" is always the first.
    std::vector<ShaderProperty> properties;
    std::vector<ShaderPass> passes;
    std::string vertexCode;
    std::string fragmentCode;

    /// Throws std::runtime_error with the reason.
    static ShaderSource Parse(std::string_view text);
};

}  // namespace vuror::platform
