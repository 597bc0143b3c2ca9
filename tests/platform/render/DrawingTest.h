/*
 * Gives the rendering tests a fixed camera and short helpers that fill a scene, so that a test
 * reads as put, draw, compare. Materials and textures made here go into objects through Put,
 * lights come from Sun and SetAmbient, and Draw of the base class renders the result. At then
 * turns a world point back into a pixel, which lets the tests state their expectations in world
 * units.
 */
#pragma once

#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/support/PixelTest.h"

namespace vuror::platform {

/// An orthographic camera at z = -10 that shows x from -4 to 4 and y from -3 to 3, and things to put before it.
class DrawingTest : public PixelTest {
protected:
    void SetUp() override {
        PixelTest::SetUp();
        camera = MakeCamera();
        camera->orthographic = true;
        camera->orthographicSize = 3;
    }

    static Color Grey(float level) { return {level, level, level, 1}; }

    // The default shader takes no light, so a test sees the plain colour unless it asks for a lit
    // one.
    static AssetRef<Material> Paint(Color color, std::string_view shader = ShaderNames::kUnlit) {
        AssetRef<Material> material = MakeAsset<Material>("paint", Shader::Find(shader));
        material->SetColor(color);
        return material;
    }

    /// One texel for each colour, from left to right.
    static AssetRef<Texture> Stripes(std::vector<Color> colors, PixelFormat format = PixelFormat::Rgba) {
        Image image(static_cast<int>(colors.size()), 1, format);
        for (int x = 0; x < image.width(); ++x) image.SetPixel(x, 0, colors[x]);
        // Point filtering keeps neighbouring texels from mixing, so each stripe can be compared as
        // a flat colour.
        return MakeAsset<Texture>("stripes", image, TextureSampling{.filter = TextureFilter::Point});
    }

    static Handle<MeshRenderer> Put(AssetRef<Material> material, Vec3 position = kZero, float size = 2,
                                    Shape shape = Shape::Quad) {
        const Handle<MeshRenderer> renderer = MeshRenderer::Create("thing", shape, std::move(material));
        renderer->transform().SetLocalPose(position, kNoRotation, Vec3(size));
        return renderer;
    }

    static Handle<Light> Sun(Vec3 direction = kForward) {
        const Handle<Light> light = SceneObject::Create("Sun")->AddComponent<Light>();
        light->transform().SetForward(direction);
        return light;
    }

    static void SetAmbient(float level) {
        // Sky and ground get the same grey, so the ambient light does not depend on which way a
        // surface faces.
        RenderSettings::current().ambientSky = RenderSettings::current().ambientGround = Grey(level);
    }

    /// The pixel at which the camera shows a point.
    Color At(const Image& picture, Vec3 point = kZero) const {
        const Vec3 pixel = camera->WorldToScreen(point);
        return picture.Pixel(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }

    Handle<Camera> camera;
};

}  // namespace vuror::platform
