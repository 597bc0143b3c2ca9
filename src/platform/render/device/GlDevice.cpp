/*
 * Draws through OpenGL ES, keeping a GL copy of each texture, geometry and shader it meets.
 * BeginView binds and clears a target and stores the view; each Draw then picks a shader variant,
 * sends uniforms and pass state and issues the triangles. Later draws rely on the view state, so
 * BeginView has to come before them, and again after a Copy, which changes the bound framebuffer.
 * EndFrame shows the picture and frees copies whose resources are gone.
 */
#include <algorithm>
#include <map>

#include <glm/gtc/type_ptr.hpp>

#include "platform/input/Window.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/device/GlObjects.h"
#include "platform/render/device/GlProgram.h"
#include "platform/render/device/GraphicsDevice.h"

namespace vuror::platform {
namespace {

// The scratch unit takes bindings made only to reach a framebuffer, so they do not displace the
// shadow map, which stays bound for the whole view. Material textures count upwards from the last
// entry.
enum TextureUnit : GLint { kScratchUnit, kShadowUnit, kLightmapUnit, kFirstMaterialUnit };

// Pushes shadow casters away from the light, by their slope and by a fixed amount, so that they do not shade
// themselves.
constexpr float kShadowSlopeBias = 1.5f;
constexpr float kShadowBias = 4;

// Counted in indices, three to a triangle, so a portion is 15000 triangles.
constexpr uint64_t kIndicesPerFlush = 45000;

// The Set overloads write to the program in use. A location of -1, which GL gives for a uniform
// the program lacks, is ignored, so callers need not check for it.
void Set(GLint location, float value) {
    glUniform1f(location, value);
}
void Set(GLint location, const Vec3& value) {
    glUniform3fv(location, 1, glm::value_ptr(value));
}
void Set(GLint location, const Vec4& value) {
    glUniform4fv(location, 1, glm::value_ptr(value));
}
void Set(GLint location, const Mat4& value) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// Transforms normals like the inverse transpose, up to their length, and exists for a flattened matrix too.
glm::mat3 NormalMatrix(const glm::mat3& m) {
    // The cofactor matrix is the inverse transpose times the determinant, so nothing is divided
    // and a zero determinant does no harm. A scale of (2, 1, 1) gives (1, 2, 2), the same
    // direction as (1/2, 1, 1). A mirroring matrix has a negative determinant, which would turn
    // the normals inside out; hence the sign change.
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    return glm::determinant(m) < 0 ? -cofactors : cofactors;
}

void SetPassState(const ShaderPass& pass, bool fading, bool mirrored) {
    // A fading material is blended by alpha whatever its pass asks for, even if the pass is opaque
    // or additive.
    const BlendMode blend = fading ? BlendMode::Alpha : pass.blend;
    Switch(GL_BLEND, blend != BlendMode::None);
    // The target's alpha only ever grows, so that a render texture can be laid over something else.
    glBlendFuncSeparate(GL_SRC_ALPHA, blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(pass.depthTest ? GL_LEQUAL : GL_ALWAYS);
    // GL writes no depth while the depth test is off. A pass that writes without testing therefore
    // keeps the test on, with GL_ALWAYS letting each fragment through.
    Switch(GL_DEPTH_TEST, pass.depthTest || pass.depthWrite);
    glDepthMask(pass.depthWrite);
    Switch(GL_CULL_FACE, pass.cull != CullMode::None);
    glCullFace(pass.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // Front faces are clockwise here. A mirroring matrix reverses the winding on screen, so the
    // rule is reversed with it; otherwise culling would remove the wrong side.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

void SetLights(const GlProgram& program, const DrawLights& lights) {
    Set(program[Uniform::SunDirection], lights.towardsSun);
    Set(program[Uniform::SunColor], lights.sunColor);
    // Without point lights the variant is built without POINT_LIGHTS, so old values left in the
    // program do not matter.
    if (lights.pointCount == 0) return;

    // The whole arrays are sent, with zeros in the unused slots, so that lights from an earlier
    // draw with the same program do not linger.
    Vec4 places[DrawLights::kMaxPoints]{};
    Vec3 colors[DrawLights::kMaxPoints]{};
    for (int i = 0; i < lights.pointCount; ++i) {
        const PointLight& light = lights.points[i];
        // The fourth component is the inverse square of the range: a range of 2 gives 0.25.
        // Reaching admits a point light only if a distance is below its range, so the range is
        // above zero.
        places[i] = Vec4(light.position, 1 / (light.range * light.range));
        colors[i] = light.color;
    }
    glUniform4fv(program[Uniform::PointLightPlaces], DrawLights::kMaxPoints, glm::value_ptr(places[0]));
    glUniform3fv(program[Uniform::PointLightColors], DrawLights::kMaxPoints, glm::value_ptr(colors[0]));
}

// Splits the regions into one array per uniform, as GL wants them. The arrays hold kMaxNested
// entries, so the caller must pass no more than that; Draw cuts the span to the variant's
// clipCount.
void SetClips(const GlProgram& program, std::span<const ClipRegion> clips) {
    if (clips.empty()) return;
    Mat4 matrices[ClipRegion::kMaxNested];
    Vec2 sharpness[ClipRegion::kMaxNested];
    for (size_t i = 0; i < clips.size(); ++i) {
        matrices[i] = clips[i].worldToRegion;
        sharpness[i] = clips[i].sharpness;
    }
    const auto count = static_cast<GLsizei>(clips.size());
    glUniformMatrix4fv(program[Uniform::WorldToClipRegion], count, GL_FALSE, glm::value_ptr(matrices[0]));
    glUniform2fv(program[Uniform::ClipSharpness], count, glm::value_ptr(sharpness[0]));
}

class GlDevice final : public GraphicsDevice {
public:
    bool producesPixels() const override { return true; }
    std::string description() const override { return reinterpret_cast<const char*>(glGetString(GL_RENDERER)); }
    void BeginView(const ViewSetup& view) override;
    void Draw(const DrawCall& call, const Shader& shader, size_t pass, const DrawLights& lights) override;
    void Copy(const RenderTexture& from, PixelRect fromArea, const RenderTexture& to, PixelRect toArea) override;
    Image Read(const RenderTexture& texture) override;
    void EndFrame(const RenderTexture& picture) override;
    void Finish() override { glFinish(); }

private:
    bool castingShadows() const { return view_.target->kind() == TargetKind::ShadowMap; }
    GlTexture& Bind(const Texture& texture, GLint unit);
    // Binding comes first because the framebuffer of a render texture is made when the texture is
    // first bound.
    GLuint FramebufferOf(const RenderTexture& texture) { return Bind(texture, kScratchUnit).framebuffer(); }
    ShaderVariant VariantFor(const DrawCall& call, const ShaderSource& source, const DrawLights& lights) const;
    void SetViewUniforms(const GlProgram& program) const;
    void SetObjectUniforms(const GlProgram& program, const DrawCall& call);
    void SetProperties(const GlProgram& program, const DrawCall& call, const ShaderSource& source);
    void KeepRasteriserBusy(std::span<const IndexRange> drawn);

    GlCopies<GlTexture> textures_;
    GlCopies<GlGeometry> geometries_;
    // Each shader has a program per variant, built when a draw first needs it.
    GlCopies<std::map<ShaderVariant, GlProgram>> programs_;
    ViewSetup view_;
    // Lets a program tell whether it already holds the uniforms of the current view.
    uint64_t viewCount_ = 0;
    uint64_t unflushedIndices_ = 0;
    const bool isSoftware_ = description().starts_with("llvmpipe");
};

GlTexture& GlDevice::Bind(const Texture& texture, GLint unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    GlTexture& copy = textures_.Of(texture.resource());
    copy.Bind(texture);
    return copy;
}

void GlDevice::BeginView(const ViewSetup& view) {
    // Stored before anything else because castingShadows() reads the target from it. The target
    // must stay alive until the view's draws are done.
    view_ = view;
    ++viewCount_;
    const PixelRect& area = view.viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(*view.target));
    glViewport(area.x, area.y, area.width, area.height);
    if (view.shadows.map) Bind(*view.shadows.map, kShadowUnit);
    Switch(GL_POLYGON_OFFSET_FILL, castingShadows());
    glPolygonOffset(kShadowSlopeBias, kShadowBias);

    const Color color = view.clearColor.value_or(Color{});
    glClearColor(color.r, color.g, color.b, color.a);
    // glClear obeys the depth mask, which the last draw may have left off.
    glDepthMask(GL_TRUE);
    // glClear ignores the viewport, so the scissor confines it to the view's area and other views
    // on the same target keep their pixels. It is switched off again below, since it would also
    // cut draws, blits and the first clear of a new target.
    glScissor(area.x, area.y, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
    glClear((view.clearColor ? GL_COLOR_BUFFER_BIT : 0) | (view.clearDepth ? GL_DEPTH_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

ShaderVariant GlDevice::VariantFor(const DrawCall& call, const ShaderSource& source, const DrawLights& lights) const {
    ShaderVariant variant;
    variant.bonesPerVertex = call.bones.empty() ? 0 : call.geometry->bonesPerVertex();
    // The first property plays the part of the main texture, so the source needs at least one
    // property unless the call brings its own texture.
    variant.mainTexture = call.mainTexture || call.material->TextureFor(source.properties.front());
    variant.shadowCaster = castingShadows();
    // A shadow caster leaves the settings below at their defaults, so draws that differ only in
    // those share one program.
    if (variant.shadowCaster) return variant;

    // Regions nested deeper than the limit are dropped from the end of the list.
    variant.clipCount = std::min(call.clips.size(), ClipRegion::kMaxNested);
    variant.fog = source.fog && view_.fog;
    variant.lightmap = source.lit && call.lightmap;
    variant.shadows = source.lit && lights.shadowed && view_.shadows.map;
    variant.pointLights = source.lit && lights.pointCount > 0;
    return variant;
}

void GlDevice::SetViewUniforms(const GlProgram& program) const {
    const Mat4 viewToWorld = glm::inverse(view_.view);
    // This element is the factor by which view depth enters w: zero in an orthographic projection,
    // nonzero in a perspective one.
    const bool isPerspective = view_.projection[2][3] != 0;
    Set(program[Uniform::ViewProjection], view_.projection * view_.view);
    // The fourth component tells the two cases apart: a position with w = 1 for perspective, or
    // the direction back towards the viewer with w = 0 for orthographic.
    Set(program[Uniform::Eye], isPerspective ? viewToWorld[3] : viewToWorld[2]);
    // The negated third row of the view matrix. Its dot product with a world point gives the depth
    // in front of the camera: a point at view z = -5 yields 5.
    Set(program[Uniform::ViewPlane], -glm::transpose(view_.view)[2]);
    Set(program[Uniform::AmbientSky], view_.ambientSky);
    Set(program[Uniform::AmbientGround], view_.ambientGround);
    if (view_.fog) {
        Set(program[Uniform::FogColor], view_.fog->color);
        Set(program[Uniform::FogTerms], view_.fog->terms);
    }
    Set(program[Uniform::WorldToShadow], view_.shadows.worldToMap);
    Set(program[Uniform::ShadowStrength], view_.shadows.strength);
    Set(program[Uniform::ShadowNormalOffset], view_.shadows.normalOffset);
    glUniform1i(program[Uniform::ShadowMap], kShadowUnit);
    glUniform1i(program[Uniform::Lightmap], kLightmapUnit);
}

void GlDevice::SetObjectUniforms(const GlProgram& program, const DrawCall& call) {
    Set(program[Uniform::Model], call.matrix);
    Set(program[Uniform::Tint], Vec4(call.tint.r, call.tint.g, call.tint.b, call.tint.a));
    // A skinned draw sends its bones in place of the normal matrix.
    if (call.bones.empty()) {
        glUniformMatrix3fv(program[Uniform::NormalMatrix], 1, GL_FALSE, glm::value_ptr(NormalMatrix(call.matrix)));
    } else {
        glUniformMatrix3x4fv(program[Uniform::Bones], static_cast<GLsizei>(call.bones.size()), GL_FALSE,
                             glm::value_ptr(call.bones.front()));
    }
    if (call.lightmap) {
        Bind(*call.lightmap, kLightmapUnit);
        Set(program[Uniform::LightmapScaleOffset], call.lightmapScaleOffset);
    }
}

void GlDevice::SetProperties(const GlProgram& program, const DrawCall& call, const ShaderSource& source) {
    // Units are handed out only to samplers the program really has, so a property the compiler
    // dropped does not use one up.
    GLint unit = kFirstMaterialUnit;
    for (size_t i = 0; i < source.properties.size(); ++i) {
        const ShaderProperty& property = source.properties[i];
        // Matched by index: the program stores its locations in the order of source.properties.
        const GlProgram::PropertyLocations& location = program.properties()[i];
        const Vec4 value = call.material->ValueFor(property);
        if (property.kind == ShaderProperty::Kind::Number) Set(location.value, value.x);
        if (property.kind == ShaderProperty::Kind::Vector) Set(location.value, value);
        if (property.kind != ShaderProperty::Kind::Texture) continue;

        // For a texture property the material's value is its tiling.
        Set(location.tiling, value);
        if (location.value < 0) continue;
        const Texture* texture = i == 0 && call.mainTexture ? call.mainTexture : call.material->TextureFor(property);
        // A texture cannot be read while it is drawn into.
        if (!texture || texture == view_.target) texture = Texture::Stock(property.stockTexture).get();
        Bind(*texture, unit);
        glUniform1i(location.value, unit++);
    }
}

void GlDevice::Draw(const DrawCall& call, const Shader& shader, size_t pass, const DrawLights& lights) {
    const ShaderSource& source = shader.source();
    ShaderVariant variant = VariantFor(call, source, lights);
    variant.pass = pass;
    // The arguments after the key are used only when the variant is new. A program that failed to
    // build stays in the map too, so its error is logged once and not at each draw.
    GlProgram& program = programs_.Of(shader.resource()).try_emplace(variant, source, variant).first->second;
    if (!program.valid()) return;

    glUseProgram(program.name());
    // Uniform values stay with their program, so the view's are sent once per program and view,
    // while the object's are sent for each draw.
    if (program.EnterView(viewCount_)) SetViewUniforms(program);
    SetObjectUniforms(program, call);
    SetProperties(program, call, source);
    SetLights(program, lights);
    SetClips(program, call.clips.first(variant.clipCount));
    // Has to follow the texture bindings: meeting a render texture for the first time clears it
    // and turns the depth mask on, which is put right here.
    SetPassState(source.passes[pass], call.material->isFading(), glm::determinant(glm::mat3(call.matrix)) < 0);
    geometries_.Of(call.geometry->resource()).Draw(*call.geometry, call.mergedRanges);
    KeepRasteriserBusy(call.mergedRanges);
}

// The software rasteriser transforms triangles on this thread and fills them on the others, but only once they are
// flushed. Handing them over in portions lets the two overlap.
void GlDevice::KeepRasteriserBusy(std::span<const IndexRange> drawn) {
    // With 30000 indices waiting, a draw of 20000 makes 50000, which passes the limit, flushes and
    // starts again from zero.
    for (const IndexRange& range : drawn) unflushedIndices_ += range.count;
    if (!isSoftware_ || unflushedIndices_ < kIndicesPerFlush) return;
    unflushedIndices_ = 0;
    glFlush();
}

// Leaves both framebuffers bound, so the next draws go to `to` until something else is bound.
void Blit(GLuint from, PixelRect a, GLuint to, PixelRect b) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(a.x, a.y, a.x + a.width, a.y + a.height, b.x, b.y, b.x + b.width, b.y + b.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlDevice::Copy(const RenderTexture& from, PixelRect fromArea, const RenderTexture& to, PixelRect toArea) {
    Blit(FramebufferOf(from), fromArea, FramebufferOf(to), toArea);
}

Image GlDevice::Read(const RenderTexture& texture) {
    Image image(texture.width(), texture.height());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(texture));
    // Waits until the GPU has finished the picture. Row 0 receives the bottom row, as GL counts
    // from below.
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Row(0));
    return image;
}

void GlDevice::EndFrame(const RenderTexture& picture) {
    if (Window* window = Window::current()) {
        const PixelRect whole{0, 0, picture.width(), picture.height()};
        Blit(FramebufferOf(picture), whole, 0, whole);
        window->Present();
    }
    // GL objects have to be deleted on the thread that holds the context. Resources may therefore
    // die at any time, and their copies are collected here once a frame.
    textures_.FreeOrphans();
    geometries_.FreeOrphans();
    programs_.FreeOrphans();
}

}  // namespace

// A GL context must be current on the calling thread, since the constructor already asks for the
// renderer's name.
std::unique_ptr<GraphicsDevice> MakeGlDevice() {
    return std::make_unique<GlDevice>();
}

}  // namespace vuror::platform
