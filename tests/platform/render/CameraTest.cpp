/*
 * Cameras draw simple coloured quads into a picture, and single pixels are compared with the
 * colour that should win there. The shared fixture supplies the main camera and the helpers that
 * place, paint and draw. Between them the tests cover orientation, point conversion, the order and
 * clearing of several cameras, target textures, resizing and image effects. The last test uses the
 * plain platform fixture, where the frame runs without drawing anything.
 */
#include "platform/render/DrawingTest.h"

namespace vuror::platform {
namespace {

using CameraTest = DrawingTest;

TEST_F(CameraTest, RightIsRightUpIsUpAndOnlyFrontFacesShow) {
    camera->orthographic = false;
    Put(Paint(kRed), {4, 0, 0});
    Put(Paint(kGreen), {0, 4, 0});
    // Turned by half a circle, this quad shows the camera its back and must leave the centre
    // black.
    Put(Paint(kBlue))->transform().SetEulerAngles({0, 180, 0});
    // A negative scale reverses the winding of the triangles, so culling has to allow for it or
    // this quad would vanish.
    Put(Paint(kWhite), {-4, 0, 0})->transform().SetLocalScale({-2, 2, 2});

    const Image picture = Draw();
    EXPECT_THAT(picture.Pixel(243, 120), LooksLike(kRed));
    EXPECT_THAT(picture.Pixel(160, 203), LooksLike(kGreen));
    EXPECT_THAT(picture.Pixel(160, 120), LooksLike(kBlack));
    EXPECT_THAT(picture.Pixel(77, 120), LooksLike(kWhite)) << "a mirrored quad still faces the camera";
}

TEST_F(CameraTest, PointsConvertBothWaysUnderEveryProjection) {
    // The tiny scale is there to prove that it does not distort the conversions: the depth checked
    // below is a plain distance in world units along the camera's forward axis.
    camera->transform().SetLocalPose({3, 8, -9}, FromEuler({40, -20, 5}), Vec3(0.01f));
    camera->SetPixelRect({40, 20, 200, 180});
    Mat4 custom(1);
    custom[0][0] = 0.1f, custom[1][1] = 0.2f, custom[2][2] = -0.02f, custom[3][2] = -1;
    // The projections are perspective, orthographic and a matrix of its own, which takes
    // precedence while it is set.
    const std::pair<bool, std::optional<Mat4>> projections[] = {{false, {}}, {true, {}}, {true, custom}};

    for (const auto& [orthographic, matrix] : projections) {
        camera->orthographic = orthographic;
        camera->projection = matrix;
        const Vec3 world(1, 0.5f, 1);
        const Vec3 screen = camera->WorldToScreen(world);
        EXPECT_NEAR(screen.z, glm::dot(world - camera->transform().position(), camera->transform().forward()), 1e-4f);
        EXPECT_LT(Distance(camera->ScreenToWorld(screen), world), 1e-3f);
        const Ray ray = camera->ScreenRay(screen);
        EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, world)), world), 1e-3f);
        EXPECT_LT(
            Distance(Vec2(camera->WorldToScreen(camera->transform().PointToWorld(kForward * 500.0f))), {140, 110}),
            0.01f);
    }
}

TEST_F(CameraTest, CamerasLayerByDepthWithinTheirMasksAndViewports) {
    Put(Paint(kRed), kZero, 20);
    // The green quad lies behind the red one, so it shows only where the red one's depth is not in
    // the way.
    Put(Paint(kGreen), {0, 0, 5})->object().SetLayer(3);
    const Handle<Camera> inset = MakeCamera();
    inset->CopyFrom(*camera);
    inset->viewport = {0.5f, 0, 0.5f, 1};
    inset->cullingMask = Layers::Mask(3);
    // The inset is drawn after the main camera and only over the right half.
    inset->depth = 0.2f;

    const struct {
        ClearMode mode;
        Color center, corner;
    } cases[] = {{ClearMode::SolidColor, kGreen, kBlack},
                 {ClearMode::DepthOnly, kGreen, kRed},
                 {ClearMode::Nothing, kRed, kRed}};
    for (const auto& [mode, center, corner] : cases) {
        // Clearing colour and depth leaves black around the green quad. Clearing depth alone lets
        // green show over the red picture. Clearing nothing keeps red's depth, and green stays
        // hidden.
        inset->clearMode = mode;
        const Image picture = Draw();
        EXPECT_THAT(picture.Pixel(240, 120), LooksLike(center));
        EXPECT_THAT(picture.Pixel(315, 5), LooksLike(corner));
        EXPECT_THAT(picture.Pixel(5, 5), LooksLike(kRed));
    }

    inset->clearMode = ClearMode::SolidColor;
    // Now the inset is drawn first and the main camera paints over it.
    inset->depth = -1;
    EXPECT_THAT(Draw().Pixel(240, 120), LooksLike(kRed));
    camera->SetEnabled(false);
    EXPECT_THAT(Draw().Pixel(5, 5), LooksLike(kBlack)) << "nothing of the last frame remains";
    EXPECT_EQ(Camera::Main(), inset);
}

TEST_F(CameraTest, ATargetTextureShowsInTheSameFrameAndSetsThePixelSize) {
    const Handle<Camera> portrait = MakeCamera({100, 0, -10});
    portrait->transform().SetRotation(kNoRotation);
    // Despite its higher depth this camera has to be drawn before the main one, which shows its
    // texture in the same frame.
    portrait->depth = 12;
    portrait->backgroundColor = kClear;
    portrait->targetTexture = MakeAsset<RenderTexture>("portrait", 64, 32);
    // Centred at 3 with a size of 5, the model begins at 0.5 and fills only the upper part of the
    // view. The clear background below lets the main camera's blue through, which also shows that
    // the texture is the right way up.
    const Handle<MeshRenderer> model = Put(Paint(kGreen), {100, 3, 0}, 5);
    const AssetRef<Material> frame = Paint(kWhite, ShaderNames::kUnlitTransparent);
    frame->SetMainTexture(portrait->targetTexture);
    Put(frame, kZero, 4);
    camera->backgroundColor = kBlue;

    const Image picture = Draw();
    EXPECT_THAT(At(picture, {0, 1, 0}), LooksLike(kGreen));
    EXPECT_THAT(At(picture, {0, -1, 0}), LooksLike(kBlue));
    EXPECT_EQ(Vec2(portrait->WorldToScreen({100, 0, 0})), Vec2(32, 16));

    // An explicit RenderNow works on a disabled camera too.
    portrait->SetEnabled(false);
    model->material()->SetColor(kRed);
    portrait->RenderNow();
    EXPECT_THAT(portrait->targetTexture->ReadPixels().Pixel(32, 24), LooksLike(kRed));
}

TEST_F(CameraTest, ThePictureFollowsTheScreenSize) {
    Put(Paint(kRed));
    // Drawing once at the old size makes sure that the next picture has to adapt to a change.
    Draw();
    Screen::SetResolution(400, 300, false);
    const Image picture = Draw();
    EXPECT_EQ(picture.width(), 400);
    EXPECT_EQ(CountPixels(picture, LooksLike(kRed)), 100 * 100);
}

struct Filter : CameraEffect {
    // Until a test sets the material this returns null, which leaves the picture unfiltered while
    // the drawn hook still counts.
    AssetRef<Material> imageFilter() override { return material; }
    void OnCameraDrawn() override { ++drawn; }

    AssetRef<Material> material;
    int drawn = 0;
};

TEST_F(CameraTest, AnEnabledEffectFiltersThePicture) {
    // The quad sits off centre in both directions, so a filter pass that flipped the picture would
    // miss it.
    Put(Paint(kRed), {2, 1, 0});
    const Handle<Filter> filter = camera->object().AddComponent<Filter>();
    EXPECT_THAT(At(Draw(), {2, 1, 0}), LooksLike(kRed));

    filter->material = Paint(kWhite, "MyShader/PostEffects/GrayScrAnd");
    filter->material->SetFloat("amt", 1);
    EXPECT_THAT(At(Draw(), {2, 1, 0}), LooksLike(Grey(0.3f)));

    filter->SetEnabled(false);
    EXPECT_THAT(At(Draw(), {2, 1, 0}), LooksLike(kRed));
    // Of the three pictures the last was drawn with the effect disabled, so it is not counted.
    EXPECT_EQ(filter->drawn, 2);
}

using NullDeviceTest = PlatformTest;

TEST_F(NullDeviceTest, RunsTheCameraHooksButTouchesNoRenderer) {
    const Handle<SceneObject> eye = SceneObject::Create("Camera");
    eye->AddComponent<Camera>();
    const Handle<Filter> filter = eye->AddComponent<Filter>();
    const auto renderer = MeshRenderer::Create("cube", Shape::Cube, Material::Stock(ShaderNames::kLit));
    // The cube stands in front of the camera, so it is the lack of a device, not its position,
    // that keeps its draw hook from being called.
    renderer->transform().SetPosition({0, 0, 5});
    renderer->beforeDraw.Add([](Camera&) { ADD_FAILURE(); });

    RunFrames();
    EXPECT_EQ(filter->drawn, 1);
    EXPECT_EQ(Graphics::statistics().drawCalls, 0);
    EXPECT_EQ(Graphics::Screenshot().width(), Screen::width());
}

}  // namespace
}  // namespace vuror::platform
