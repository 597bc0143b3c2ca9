#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/render/ShaderSource.h"

namespace vuror::platform {

/// What one draw needs of a shader. Each combination is compiled on first use, so no pixel pays for what it lacks.
struct ShaderVariant {
    size_t pass = 0;
    size_t clipCount = 0;
    int bonesPerVertex = 0;
    bool mainTexture = false;
    bool lightmap = false;
    bool fog = false;
    bool shadows = false;
    bool pointLights = false;
    bool shadowCaster = false;

    auto operator<=>(const ShaderVariant&) const = default;
};

/// The uniforms that the preludes declare.
enum class Uniform {
    Model,
    NormalMatrix,
    ViewProjection,
    Tint,
    Eye,
    ViewPlane,
    SunDirection,
    SunColor,
    AmbientSky,
    AmbientGround,
    Bones,
    Lightmap,
    LightmapScaleOffset,
    FogColor,
    FogTerms,
    ShadowMap,
    WorldToShadow,
    ShadowStrength,
    ShadowNormalOffset,
    PointLightPlaces,
    PointLightColors,
    WorldToClipRegion,
    ClipSharpness,
    Count
};

/// One compiled variant of a shader. Private to the GL device, which owns it.
class GlProgram {
public:
    struct PropertyLocations {
        GLint value = -1;
        GLint tiling = -1;
    };

    /// A shader that does not compile is logged, and gives a program that is not `valid`.
    GlProgram(const ShaderSource& source, const ShaderVariant& variant);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return valid_; }
    GLuint name() const { return name_; }
    GLint operator[](Uniform uniform) const { return uniforms_[static_cast<size_t>(uniform)]; }
    /// In the order of the source's properties.
    const std::vector<PropertyLocations>& properties() const { return properties_; }

    /// Whether this is the program's first use in the view, which then has to give it the view's uniforms.
    bool EnterView(uint64_t view) { return std::exchange(view_, view) != view; }

private:
    GLuint name_ = 0;
    bool valid_ = false;
    uint64_t view_ = 0;
    std::array<GLint, static_cast<size_t>(Uniform::Count)> uniforms_{};
    std::vector<PropertyLocations> properties_;
};

}  // namespace vuror::platform
