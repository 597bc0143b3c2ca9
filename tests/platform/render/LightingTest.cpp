/*
 * Checks lights, shadows, fog and lightmaps by the colour of a few pixels. Each test builds a
 * small scene, draws it, then changes one setting and draws again, so a later expectation rests on
 * the state left by the earlier steps. The expected colours are worked out by hand from angles,
 * distances and texel values.
 */
#include "platform/render/DrawingTest.h"
#include "platform/scene/Scene.h"

namespace vuror::platform {
namespace {

using LightingTest = DrawingTest;

TEST_F(LightingTest, LightsAddToTheAmbientOnTheLayersOfTheirMasks) {
    SetAmbient(0.2f);
    Put(Paint(kWhite, ShaderNames::kLit), kZero, 8);
    // Tilted by 60 degrees, the sun adds cos 60 = 0.5 of its red to the ambient 0.2, which gives
    // the 0.7 below.
    const Handle<Light> sun = Sun(FromEuler({60, 0, 0}) * kForward);
    sun->color = kRed;
    const Handle<Light> lamp = Sun();
    lamp->kind = LightKind::Point;
    lamp->color = kBlue;
    lamp->range = 2;
    // The centre is sqrt(5), about 2.24, from the lamp and so beyond its range of 2. The point (2,
    // 0, 0) is 1 away and gets about 0.56 of blue on top of 0.2.
    lamp->transform().SetPosition({2, 0, -1});

    const Image picture = Draw();
    EXPECT_THAT(At(picture), LooksLike({0.7f, 0.2f, 0.2f}));
    EXPECT_THAT(At(picture, {2, 0, 0}), LooksLike({0.7f, 0.2f, 0.76f}));

    sun->cullingMask = Layers::Mask(5);
    lamp->SetEnabled(false);
    EXPECT_THAT(At(Draw(), {2, 0, 0}), LooksLike(Grey(0.2f)));
}

TEST_F(LightingTest, ShadowsFallFromCastersOnReceiversEvenFromOutOfView) {
    SetAmbient(0.2f);
    camera->orthographic = false;
    camera->transform().SetPosition({0, 6, -6});
    camera->transform().LookAt(kZero);
    const auto ground = Put(Paint(kWhite, ShaderNames::kLit), kZero, 60, Shape::Plane);
    // The sun moves 3 sideways for each 4 down, so from a height of 20 the shadow travels 15 and
    // lands on the origin, while the sphere itself stays out of the picture.
    const auto cloud = Put(Paint(kRed, ShaderNames::kLit), {-15, 20, 0}, 2, Shape::Sphere);
    const Handle<Light> sun = Sun({3, -4, 0});
    sun->castsShadows = true;

    const Image picture = Draw();
    EXPECT_THAT(At(picture), LooksLike(Grey(0.2f)));
    // Lit ground is exactly white: 0.2 of ambient plus 0.8, the cosine between the sun and the
    // ground's normal. Whatever is not white is therefore shadow.
    const int shaded = CountPixels(picture, testing::Not(LooksLike(kWhite)));
    EXPECT_THAT(shaded, testing::AllOf(testing::Gt(1400), testing::Lt(2100))) << "the ground must not shade itself";

    // Each switch alone must be enough to remove the shadow. It is turned on again afterwards so
    // that the next one is tried from the same state.
    const std::function<void(bool)> switches[] = {[&](bool on) { cloud->SetCastsShadows(on); },
                                                  [&](bool on) { ground->SetReceivesShadows(on); },
                                                  [&](bool on) { sun->castsShadows = on; }};
    for (const auto& set : switches) {
        set(false);
        EXPECT_THAT(At(Draw()), LooksLike(kWhite));
        set(true);
    }
    for (const int level : {-7, 0, 2, 99}) {
        Graphics::SetQualityLevel(level);
        EXPECT_THAT(At(Draw()), LooksLike(Grey(0.2f)));
    }
}

TEST_F(LightingTest, FogFollowsItsModeAndGoesWithTheScene) {
    Put(Paint(kWhite));
    RenderSettings& settings = RenderSettings::current();
    // The quad is 10 from the camera: linear fog leaves (25 - 10) / (25 - 5) = 0.75, and the
    // others use 0.05 * 10 = 0.5 as exponent, plain or squared. White paint in black fog shows
    // that share as grey.
    settings = {.fog = true, .fogColor = kBlack, .fogStartDistance = 5, .fogEndDistance = 25, .fogDensity = 0.05f};
    const std::pair<FogMode, float> cases[] = {{FogMode::Linear, 0.75f},
                                               {FogMode::Exponential, std::exp(-0.5f)},
                                               {FogMode::ExponentialSquared, std::exp(-0.25f)}};
    for (const auto& [mode, clearness] : cases) {
        settings.fogMode = mode;
        EXPECT_THAT(At(Draw()), LooksLike(Grey(clearness), 0.01f));
    }
    Scene::Replace("next", nullptr);
    EXPECT_FALSE(settings.fog);
}

TEST_F(LightingTest, ALightmapReplacesBakedLightsAndCanBeSwappedAfterBatching) {
    const auto wall = Put(Paint(kWhite, ShaderNames::kLit));
    wall->SetLightmapIndex(0);
    // Squeezes u into the right half of the lightmap: x = -0.5 has u = 0.25, which becomes 0.625
    // and reads the second texel.
    wall->SetLightmapScaleOffset({0.5f, 1, 0.5f, 0});
    const Handle<Light> sun = Sun();
    sun->color = kBlue;
    std::vector<Lightmap>& lightmaps = RenderSettings::current().lightmaps;
    // A texel counts double, so a red of 0.25 lights the wall with 0.5. The sun is not baked yet
    // and adds its blue.
    lightmaps = {{Stripes({kWhite, kRed * 0.25f})}};
    EXPECT_THAT(At(Draw(), {-0.5f, 0, 0}), LooksLike({0.5f, 0, 1}));

    // Once baked, the sun must no longer add blue to a wall that has a lightmap.
    sun->bakedIndex = 0;
    MeshRenderer::CombineIntoStaticBatch(wall->object());
    lightmaps = {{Stripes({kWhite, kGreen * 0.5f})}, {Stripes({kRed * 0.5f, kWhite})}};
    EXPECT_THAT(At(Draw(), {-0.5f, 0, 0}), LooksLike(kGreen));
    EXPECT_TRUE(wall->isBatched());

    wall->SetLightmapIndex(1);
    // Now x = 0.5 has u = 0.75, which becomes 0.375 and reads the first texel. With the former
    // offset it would read the white one.
    wall->SetLightmapScaleOffset({0.5f, 1, 0, 0});
    EXPECT_THAT(At(Draw(), {0.5f, 0, 0}), LooksLike(kRed));
    // Only 0 and 1 exist, so the wall counts as having no lightmap and the baked sun lights it
    // again. The ambient is zeroed to leave the sun's blue alone.
    wall->SetLightmapIndex(2);
    SetAmbient(0);
    EXPECT_THAT(At(Draw()), LooksLike(kBlue));
}

}  // namespace
}  // namespace vuror::platform
