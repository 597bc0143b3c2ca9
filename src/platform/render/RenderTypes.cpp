/*
 * Describes the rendering classes to the type registry, under the names by which data and scripts
 * know them, and adds the asset loaders. `RegisterRenderTypes` is the way in: it goes through the
 * enums, assets, renderers, camera and lighting in turn, then the few classes left over. Within a
 * group, a base class comes before the classes derived from it. Where a getter and setter are
 * given, access through the registry runs the same code as a call from C++; a bare member is read
 * and written directly.
 */
#include "platform/base/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/FpsOverlay.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderLoaders.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace vuror::platform {
namespace {

/// A mask may be given as its bits, signed or not, or as a list of layer names.
LayerMask ReadMask(const Value& value) {
    // The cast keeps the low bits, so -1 and 4294967295 both mean a mask of all 32 layers.
    if (value.isNumber()) return static_cast<LayerMask>(value.integer());
    LayerMask mask = 0;
    // Names add up: if two layers have the masks 8 and 32, the result is 40. A name given twice
    // changes nothing, and an empty list gives 0, a mask without layers.
    for (const std::string& layer : value.As<std::vector<std::string>>()) mask |= Layers::Mask(layer);
    return mask;
}

// Adds the `cullingMask` field for `Camera` and `Light`, which both have such a member. It takes
// the builder that a chain of calls ends in, so it wraps the whole description of the class.
template <class T>
void AddCullingMask(ClassBuilder<T> builder) {
    // Read as a signed number, so a mask with all 32 bits set comes out as -1. `ReadMask` takes
    // that form back, so a value that was read can be written again. The list of names is only for
    // writing.
    builder.Field(
        "cullingMask", [](const T& self) { return Value(static_cast<int32_t>(self.cullingMask)); },
        [](T& self, const Value& value) { self.cullingMask = ReadMask(value); });
}

// Pairs each enum value with its name. A value added to one of these enums needs a line here too,
// or it has no name in the registry.
void RegisterEnums(TypeRegistry& types) {
    // `LoadTexture` reads this enum and the next from a texture's settings. Neither is marked as
    // visible to scripts.
    types.Enum<TextureFilter>("Engine.TextureFilter", {{"Point", TextureFilter::Point},
                                                       {"Bilinear", TextureFilter::Bilinear},
                                                       {"Trilinear", TextureFilter::Trilinear}});
    types.Enum<TextureWrap>("Engine.TextureWrap", {{"Repeat", TextureWrap::Repeat}, {"Clamp", TextureWrap::Clamp}});
    types.Enum<LightmapMode>("Engine.LightmapMode", {{"NonDirectional", LightmapMode::NonDirectional},
                                                     {"Directional", LightmapMode::Directional}});
    // `None` is an ordinary entry, since the `shape` field of `MeshFilter` reads as `None` and
    // ignores it when written.
    types
        .Enum<Shape>("Engine.Shape", {{"None", Shape::None},
                                      {"Quad", Shape::Quad},
                                      {"Plane", Shape::Plane},
                                      {"Cube", Shape::Cube},
                                      {"Sphere", Shape::Sphere}})
        .VisibleToScripts();
    types
        .Enum<ClearMode>("Engine.ClearMode", {{"SolidColor", ClearMode::SolidColor},
                                              {"DepthOnly", ClearMode::DepthOnly},
                                              {"Nothing", ClearMode::Nothing}})
        .VisibleToScripts();
    types.Enum<LightKind>("Engine.LightKind", {{"Directional", LightKind::Directional}, {"Point", LightKind::Point}})
        .VisibleToScripts();
    // The values of `FogMode` start at 1, so 0 has no name here.
    types
        .Enum<FogMode>("Engine.FogMode", {{"Linear", FogMode::Linear},
                                          {"Exponential", FogMode::Exponential},
                                          {"ExponentialSquared", FogMode::ExponentialSquared}})
        .VisibleToScripts();
}

// Assets that can be made at run time have a factory, which gives them an empty name; the others
// come from files or from static methods such as `Mesh::Stock` and `Shader::Find`.
void RegisterAssets(TypeRegistry& types) {
    types.Class<Texture, Asset>("Engine.Texture")
        .Property("width", &Texture::width)
        .Property("height", &Texture::height)
        .VisibleToScripts();
    // The factory takes just a size, so these are always of the default kind, with color and
    // depth. The constructor clamps the size, so zero or negative numbers still give a texture of
    // at least 1 by 1.
    types.Class<RenderTexture, Texture>("Engine.RenderTexture")
        .Factory([](int width, int height) { return MakeAsset<RenderTexture>("", width, height); })
        .VisibleToScripts();
    // Only the texture can be read here. Area, pivot and scale are given when the sprite is made,
    // as `LoadSprite` does.
    types.Class<SpriteImage, Asset>("Engine.SpriteImage").Property("texture", &SpriteImage::texture);
    types.Class<Mesh, Asset>("Engine.Mesh").StaticMethod("Stock", &Mesh::Stock).VisibleToScripts();
    types.Class<Font, Asset>("Engine.Font");
    types.Class<Shader, Asset>("Engine.Shader").StaticMethod("Find", &Shader::Find).VisibleToScripts();
    // `SetColor` has two overloads, one for the main color and one that takes a property name. The
    // lambdas pick between them, as a plain member pointer would be ambiguous without a cast.
    types.Class<Material, Asset>("Engine.Material")
        .Factory([](AssetRef<Shader> shader) { return MakeAsset<Material>("", shader); })
        .Property("shader", &Material::shader, &Material::SetShader)
        .Property("renderQueue", &Material::renderQueue, &Material::SetRenderQueue)
        .Property("color", &Material::color, [](Material& self, Color color) { self.SetColor(color); })
        .Property("mainTexture", &Material::mainTexture, &Material::SetMainTexture)
        .Method("Copy", &Material::Copy)
        .Method("HasProperty", &Material::HasProperty)
        .Method("GetFloat", &Material::GetFloat)
        .Method("SetFloat", &Material::SetFloat)
        .Method("GetVector", &Material::GetVector)
        .Method("SetVector", &Material::SetVector)
        .Method("GetColor", &Material::GetColor)
        .Method("SetColor", [](Material& self, std::string_view name, Color color) { self.SetColor(name, color); })
        .Method("GetTexture", &Material::GetTexture)
        .Method("SetTexture", &Material::SetTexture)
        .Method("SetTextureScale", &Material::SetTextureScale)
        .Method("SetTextureOffset", &Material::SetTextureOffset)
        .VisibleToScripts();
}

// Describes `Renderer` first and then the kinds of renderer, which build on its materials,
// sorting, shadow and lightmap fields.
void RegisterRenderers(TypeRegistry& types) {
    // The shared materials are fields and the renderer's own are properties, because reading
    // `materials` has a side effect: it copies each shared material that has no copy yet. The
    // order of the two shared fields matters to whoever writes both: A and B as the list and then
    // C as the single one leaves C and B, whereas the list written last replaces everything.
    // `bounds` has no setter.
    types.Class<Renderer, Component>("Engine.Renderer")
        .Field("sharedMaterials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials)
        .Field("sharedMaterial", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial)
        .Field("sortingOrder", &Renderer::sortingOrder, &Renderer::SetSortingOrder)
        .Field("castsShadows", &Renderer::castsShadows, &Renderer::SetCastsShadows)
        .Field("receivesShadows", &Renderer::receivesShadows, &Renderer::SetReceivesShadows)
        .Field("lightmapIndex", &Renderer::lightmapIndex, &Renderer::SetLightmapIndex)
        .Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset, &Renderer::SetLightmapScaleOffset)
        .Property("material", &Renderer::material, &Renderer::SetMaterial)
        .Property("materials", &Renderer::materials, &Renderer::SetMaterials)
        .Property("bounds", &Renderer::bounds)
        .VisibleToScripts();
    // `mesh` and `shape` are two ways to set the same thing, and whichever is written last wins.
    // The shape itself is not kept: it turns into a stock mesh at once, and reads as `None` ever
    // after.
    types.Class<MeshFilter, Component>("Engine.MeshFilter")
        .Field("mesh", &MeshFilter::mesh, &MeshFilter::SetMesh)
        .Field(
            "shape", [](const MeshFilter&) { return Shape::None; },
            [](MeshFilter& self, Shape shape) {
                // Without this check, writing back the `None` that was read would replace a mesh
                // set through `mesh`.
                if (shape != Shape::None) self.SetMesh(Mesh::Stock(shape));
            })
        .VisibleToScripts();
    types.Class<MeshRenderer, Renderer>("Engine.MeshRenderer")
        .StaticMethod("CombineIntoStaticBatch", &MeshRenderer::CombineIntoStaticBatch)
        .VisibleToScripts();
    // Unlike the read-only `bounds` of `Renderer`, `localBounds` can be set here.
    types.Class<SkinnedMeshRenderer, Renderer>("Engine.SkinnedMeshRenderer")
        .Field("mesh", &SkinnedMeshRenderer::mesh, &SkinnedMeshRenderer::SetMesh)
        .Field("bones", &SkinnedMeshRenderer::bones, &SkinnedMeshRenderer::SetBones)
        .Field("localBounds", &SkinnedMeshRenderer::localBounds, &SkinnedMeshRenderer::SetLocalBounds)
        .VisibleToScripts();
    types.Class<SpriteRenderer, Renderer>("Engine.SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite, &SpriteRenderer::SetSprite)
        .Field("color", &SpriteRenderer::color, &SpriteRenderer::SetColor)
        .VisibleToScripts();
    // The points go through setters, while widths, colors and `inWorldSpace` are plain members.
    // `pointCount` is a property, as the `points` field already carries the number.
    types.Class<LineRenderer, Renderer>("Engine.LineRenderer")
        .Field("points", &LineRenderer::points, &LineRenderer::SetPoints)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("inWorldSpace", &LineRenderer::inWorldSpace)
        .Property("pointCount", &LineRenderer::pointCount, &LineRenderer::SetPointCount)
        .Method("SetPoint", &LineRenderer::SetPoint)
        .VisibleToScripts();
}

void RegisterCamera(TypeRegistry& types) {
    // The chain is the argument of `AddCullingMask`, so `cullingMask` is added after everything
    // listed here. `main` has no setter and can be null, which callers must check for, as
    // `OverlayCanvas::BuildLines` does. `pixelRect` can be set, but `aspect` can only be read.
    AddCullingMask(types.Class<Camera, Component>("Engine.Camera")
                       .Field("fieldOfView", &Camera::fieldOfView)
                       .Field("orthographic", &Camera::orthographic)
                       .Field("orthographicSize", &Camera::orthographicSize)
                       .Field("nearClip", &Camera::nearClip)
                       .Field("farClip", &Camera::farClip)
                       .Field("viewport", &Camera::viewport)
                       .Field("targetTexture", &Camera::targetTexture)
                       .Field("depth", &Camera::depth)
                       .Field("clearMode", &Camera::clearMode)
                       .Field("backgroundColor", &Camera::backgroundColor)
                       .StaticProperty("main", &Camera::Main)
                       .StaticMethod("All", &Camera::All)
                       .Property("pixelRect", &Camera::pixelRect, &Camera::SetPixelRect)
                       .Property("aspect", &Camera::aspect)
                       .Method("CopyFrom", &Camera::CopyFrom)
                       .Method("WorldToScreen", &Camera::WorldToScreen)
                       .Method("ScreenToWorld", &Camera::ScreenToWorld)
                       .Method("WorldToViewport", &Camera::WorldToViewport)
                       .Method("ViewportToWorld", &Camera::ViewportToWorld)
                       .Method("ScreenToViewport", &Camera::ScreenToViewport)
                       .Method("ScreenRay", &Camera::ScreenRay)
                       .Method("RenderNow", &Camera::RenderNow)
                       .VisibleToScripts());
    // Registered without members, so that classes derived from it have a known base.
    types.Class<CameraEffect, Behaviour>("Engine.CameraEffect");
}

// Describes lights and the settings of the scene. `Lightmap` comes before `RenderSettings`, which
// holds a list of them, and that before `SceneLighting`, which holds the settings.
void RegisterLighting(TypeRegistry& types) {
    AddCullingMask(types.Class<Light, Component>("Engine.Light")
                       .Field("kind", &Light::kind)
                       .Field("color", &Light::color)
                       .Field("intensity", &Light::intensity)
                       .Field("range", &Light::range)
                       .Field("castsShadows", &Light::castsShadows)
                       .Field("shadowStrength", &Light::shadowStrength)
                       .Field("bakedIndex", &Light::bakedIndex)
                       .VisibleToScripts());
    types.Class<Lightmap>("Engine.Lightmap").Field("color", &Lightmap::color).Field("direction", &Lightmap::direction);
    // `current` has no setter: its fields are changed one by one, or all at once by a
    // `SceneLighting`. Changes last until the scene is cleared.
    types.Class<RenderSettings>("Engine.RenderSettings")
        .Field("fog", &RenderSettings::fog)
        .Field("fogMode", &RenderSettings::fogMode)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogStartDistance", &RenderSettings::fogStartDistance)
        .Field("fogEndDistance", &RenderSettings::fogEndDistance)
        .Field("fogDensity", &RenderSettings::fogDensity)
        .Field("ambientSky", &RenderSettings::ambientSky)
        .Field("ambientGround", &RenderSettings::ambientGround)
        .Field("shadowDistance", &RenderSettings::shadowDistance)
        .Field("lightmaps", &RenderSettings::lightmaps)
        .Field("lightmapMode", &RenderSettings::lightmapMode)
        .StaticProperty("current", &RenderSettings::current)
        .VisibleToScripts();
    // `settings` must be filled in before `OnCreation` runs. They are copied into the current ones
    // there, so later changes to this component have no effect on the picture.
    types.Class<SceneLighting, Component>("Engine.SceneLighting").Field("settings", &SceneLighting::settings);
}

}  // namespace

// One call sets up both the types and the loaders of this directory.
void RegisterRenderTypes(TypeRegistry& types) {
    RegisterEnums(types);
    RegisterAssets(types);
    RegisterRenderers(types);
    RegisterCamera(types);
    RegisterLighting(types);
    types.Class<FpsOverlay, Component>("Engine.FpsOverlay")
        .Field("memoryCounter", &FpsOverlay::memoryCounter)
        .Field("deviceCounter", &FpsOverlay::deviceCounter);
    // Has only static members, so there is no factory and no base. `drawCalls` needs a lambda
    // because it is a member of the statistics, not a function of `Graphics`.
    types.Class<Graphics>("Engine.Graphics")
        .StaticProperty("qualityLevel", &Graphics::qualityLevel, &Graphics::SetQualityLevel)
        .StaticProperty("drawCalls", [] { return Graphics::statistics().drawCalls; })
        .VisibleToScripts();
    AddRenderLoaders();
}

}  // namespace vuror::platform
