/*
 * Builds one GL program for a shader source and a variant. The variant becomes a preamble of
 * macros and uniform declarations, which is put before the built-in prelude and the shader's own
 * code in both stages. After linking, the uniform locations are looked up once and kept for the
 * draws. A failed build is logged and leaves the program invalid, without locations, so callers
 * must check valid() before using it.
 */
#include "platform/render/device/GlProgram.h"

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/render/BuiltinShaderFiles.h"
#include "platform/render/device/GraphicsDevice.h"

namespace vuror::platform {
namespace {

// Indexed by Uniform, so the order must match the enum. The assertion below compares only the
// number of entries; two swapped names would go unnoticed.
constexpr const char* kUniformNames[] = {"model",
                                         "normalMatrix",
                                         "viewProjection",
                                         "tint",
                                         "eye",
                                         "viewPlane",
                                         "sunDirection",
                                         "sunColor",
                                         "ambientSky",
                                         "ambientGround",
                                         "bones",
                                         "lightmap",
                                         "lightmapScaleOffset",
                                         "fogColor",
                                         "fogTerms",
                                         "shadowMap",
                                         "worldToShadow",
                                         "shadowStrength",
                                         "shadowNormalOffset",
                                         "pointLightPlaces",
                                         "pointLightColors",
                                         "worldToClipRegion",
                                         "clipSharpness"};
static_assert(std::size(kUniformNames) == static_cast<size_t>(Uniform::Count));

// Each flag that is set defines its macro. A new flag in ShaderVariant has no effect on the code
// until it is listed here.
constexpr std::pair<bool ShaderVariant::*, std::string_view> kFeatureMacros[] = {
    {&ShaderVariant::mainTexture, "MAIN_TEXTURE"},
    {&ShaderVariant::lightmap, "LIGHTMAP"},
    {&ShaderVariant::fog, "FOG"},
    {&ShaderVariant::shadows, "SHADOWS"},
    {&ShaderVariant::pointLights, "POINT_LIGHTS"},
    {&ShaderVariant::shadowCaster, "SHADOW_CASTER"},
};

// Longer messages are cut off by GL.
constexpr size_t kMaxLogLength = 1024;

// Properties are declared here, so shader code must not declare them itself. A texture called
// `name` also brings the vector `name_Tiling`, which the constructor looks up under the same name.
std::string Declaration(const ShaderProperty& property) {
    switch (property.kind) {
        case ShaderProperty::Kind::Number: return fmt::format("uniform float {};\n", property.name);
        case ShaderProperty::Kind::Vector: return fmt::format("uniform vec4 {};\n", property.name);
        default: return fmt::format("uniform sampler2D {0};\nuniform vec4 {0}_Tiling;\n", property.name);
    }
}

std::string Preamble(const ShaderSource& source, const ShaderVariant& variant) {
    // GLSL requires the version directive to come before everything else, so the preamble has to
    // stay at the front of the code.
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
    // Array sizes come from the constants the device fills its arrays by, which keeps both sides
    // equal. The counts are defined even when zero, so shaders can compare them in #if.
    text += fmt::format("#define MAX_BONES {}\n#define MAX_POINT_LIGHTS {}\n#define CLIP_COUNT {}\n",
                        GraphicsDevice::kMaxBones, DrawLights::kMaxPoints, variant.clipCount);
    text += fmt::format("#define BONES_PER_VERTEX {}\n", variant.bonesPerVertex);
    for (const auto& [feature, macro] : kFeatureMacros) {
        if (variant.*feature) text += fmt::format("#define {}\n", macro);
    }
    const std::string& passMacro = source.passes[variant.pass].define;
    if (!passMacro.empty()) text += fmt::format("#define {}\n", passMacro);
    for (const ShaderProperty& property : source.properties) text += Declaration(property);
    return text;
}

/// Gives the compiler's complaint, if it has one.
std::string AttachStage(GLuint program, GLenum kind, const std::string& code) {
    const GLuint stage = glCreateShader(kind);
    const char* text = code.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    // Stays empty when the compiler has nothing to say.
    char log[kMaxLogLength] = "";
    glGetShaderInfoLog(stage, sizeof log, nullptr, log);
    glAttachShader(program, stage);
    // Only marks the stage for deletion; GL keeps it while it is attached and frees it along with
    // the program.
    glDeleteShader(stage);
    return log;
}

}  // namespace

GlProgram::GlProgram(const ShaderSource& source, const ShaderVariant& variant) : name_(glCreateProgram()) {
    const std::string preamble = Preamble(source, variant);
    const auto stageCode = [&](std::string_view prelude, const std::string& code) {
        // Restarts the line count, so that compiler messages refer to lines of the shader's own
        // code and not to the assembled text.
        return fmt::format("{}{}\n#line 1\n{}", preamble, BuiltinShaderText(prelude), code);
    };
    std::string complaints = AttachStage(name_, GL_VERTEX_SHADER, stageCode("Vertex.glsl", source.vertexCode));
    complaints += AttachStage(name_, GL_FRAGMENT_SHADER, stageCode("Fragment.glsl", source.fragmentCode));
    glLinkProgram(name_);

    // The stages are not checked on their own: a stage that did not compile makes linking fail as
    // well. Complaints gathered from a program that links, such as warnings, are dropped.
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    valid_ = linked == GL_TRUE;
    if (!valid_) {
        char log[kMaxLogLength] = "";
        glGetProgramInfoLog(name_, sizeof log, nullptr, log);
        Log::Error(fmt::format("The shader \"{}\" does not compile: {}{}", source.name, complaints, log));
        return;
    }

    // A uniform the variant does not use gets -1, which GL ignores when it is set. For an array
    // the plain name gives its first element.
    for (size_t i = 0; i < uniforms_.size(); ++i) uniforms_[i] = glGetUniformLocation(name_, kUniformNames[i]);
    // One entry per property, in source order, because SetProperties pairs them by index. The
    // tiling location is -1 for numbers and vectors, which declare none.
    for (const ShaderProperty& property : source.properties) {
        properties_.push_back({glGetUniformLocation(name_, property.name.c_str()),
                               glGetUniformLocation(name_, (property.name + "_Tiling").c_str())});
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(name_);
}

}  // namespace vuror::platform
