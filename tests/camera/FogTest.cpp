/*
 * Checks the fog from the clearing formula of one texel up to the drawn picture. GetNear turns a
 * list of sources into a clearing from 0 to 1; PostMist3 keeps such sources in texs, answers
 * MaskBy from them and holds two textures, tex for the mist and mask for what has been explored.
 * MapRuler holds the explored grid of the map: the mask shows a window of it round the camera, and
 * FlushPixel writes the mist back into it. FogTest draws a battle view, while FogOverlayTest sets
 * sources and pixels by hand and reads the textures directly.
 */
#include <limits>

#include "ScreenEffectTest.h"
#include "camera/fog/MapRuler.h"
#include "camera/fog/MistTex.h"
#include "camera/fog/PostEffectX.h"
#include "camera/fog/PostMist.h"
#include "camera/fog/PostMist3.h"
#include "camera/fog/UseLight.h"
#include "core/settings/GlobalSettings.h"
#include "platform/input/Input.h"
#include "platform/os/Screen.h"

namespace vuror {
namespace {

// The clearing is 1 up to the source's sight, then falls by 0.2 for each texel beyond it and stays
// 0 from five texels on. With a sight of 7, a distance of 9.6 gives 1 - 2.6 / 5 = 0.48.
TEST(MistTexTest, OneSourceClearsWithinItsSightAndFadesOverFiveTexels) {
    struct Case {
        float distance;
        float clearing;
    };
    for (const Case& c : {Case{7, 1}, Case{9.5f, 0.5f}, Case{9.6f, 0.48f}, Case{12, 0}, Case{13, 0}}) {
        SCOPED_TRACE(c.distance);
        const MistTex source{10 - c.distance, 0, 7};
        EXPECT_NEAR(MistTex::GetNear(10, 0, {&source, 1}), c.clearing, 1e-5f);
    }
}

// The point lies 3 texels from the first source and 4 from the second. The first decides with 1 -
// (3 - 1) / 5 = 0.6, although the second, with its sight of 7, would clear the point fully. An
// empty list gives 0, which is full fog.
TEST(MistTexTest, TheNearestSourceDecidesEvenWithTheSmallerSight) {
    const MistTex sources[] = {{13, 5, 1}, {10, 1, 7}};
    EXPECT_NEAR(MistTex::GetNear(10, 5, sources), 0.6f, 1e-5f);
    EXPECT_EQ(MistTex::GetNear(10, 5, {}), 0);
}

class FogTest : public ScreenEffectTest {};

TEST_F(FogTest, OwnUnitsClearTheFogRoundThemAndTheRestStaysFogged) {
    ShowField();
    SpawnHero("knight", {0, 0, 0});
    const Vec3 nearHero = battleCamera->WorldToScreen({2, 0, -1});
    const Vec3 far{5, 5, 0};
    ASSERT_THAT(At(Draw(), far), LooksLike(kWhite));

    PostMist3::SetMistPerspect(battleCamera);
    // Long enough for both textures to reach the picture: the mask is uploaded at the overlay's
    // sixth frame and the mist at its tenth.
    RunFrames(20);
    const Image picture = Draw();
    EXPECT_THAT(At(picture, nearHero), LooksLike(kWhite));
    // Never explored: the map's own picture at a fifth of its light.
    EXPECT_THAT(At(picture, far), LooksLike({0.2f, 0.2f, 0.2f, 1}, 0.05f));

    // MaskBy takes screen pixels and returns true for fog, so its answers must agree with the two
    // points just read from the picture.
    const Handle<PostMist3> fog = PostMist3::Instance;
    EXPECT_FALSE(fog->MaskBy(ToInt(nearHero.x), ToInt(nearHero.y)));
    EXPECT_TRUE(fog->MaskBy(5, 5));
    // A second call while the overlay lives changes nothing.
    PostMist3::SetMistPerspect(battleCamera);
    EXPECT_EQ(PostMist3::Instance, fog);
}

TEST_F(FogTest, UnderTheGreyScreenTheSightsStayWhereTheUnitsAre) {
    ShowField();
    SpawnHero("knight", {6, 0, 0});
    // Taken before the grey starts, while the camera still projects to full-screen pixels; later
    // the same call would give half these values. The hero stands off the centre so that its
    // mirrored point is a different one.
    const Vec3 hero = battleCamera->WorldToScreen({6, 0, 0});
    const Vec3 mirrored{kWidth - hero.x, hero.y, 0};
    PostMist3::SetMistPerspect(battleCamera);
    PostEffectX::DoGray();
    RunFrames(20);
    // The camera draws into half the screen's pixels, yet the sources lie on the screen's own grid.
    ASSERT_EQ(battleCamera->pixelWidth(), kWidth / 2);
    EXPECT_FALSE(PostMist3::Instance->MaskBy(ToInt(hero.x), ToInt(hero.y)));
    EXPECT_TRUE(PostMist3::Instance->MaskBy(ToInt(mirrored.x), ToInt(mirrored.y)));
}

// A monster adds no source to texs, so the point that a knight at the same place would clear keeps
// a fifth of its light.
TEST_F(FogTest, WithoutOwnUnitsTheFogStaysWhole) {
    ShowField();
    SpawnMonster("wolf", {0, 0, 0});
    PostMist3::SetMistPerspect(battleCamera);
    RunFrames(20);
    EXPECT_TRUE(PostMist3::Instance->texs.empty());
    EXPECT_THAT(At(Draw(), battleCamera->WorldToScreen({2, 0, -1})), LooksLike({0.2f, 0.2f, 0.2f, 1}, 0.05f));
}

TEST_F(FogTest, TheEarlierOverlaysDimTheViewSaveRoundWhereThePointerWasLifted) {
    ShowField();
    const Vec2 lifted(kWidth / 2, kHeight / 2);
    const Vec3 far{5, 5, 0};
    for (const bool quad : {false, true}) {
        SCOPED_TRACE(quad ? "quad" : "full screen");
        if (quad) {
            // A scene puts the quad before its camera through the adapter.
            battleCamera->object().AddComponent<Mist2Adapter>();
        } else {
            battleCamera->object().AddComponent<PostMist>();
        }
        Image picture;
        for (int i = 0; i < 10; ++i) picture = Draw();
        EXPECT_LT(At(picture, Vec3(lifted, 0)).g, 0.5f);

        Input::InjectPointerDown(lifted);
        Input::InjectPointerUp(lifted);
        for (int i = 0; i < 10; ++i) picture = Draw();
        EXPECT_THAT(At(picture, Vec3(lifted + Vec2(40, 0), 0)), LooksLike(kWhite));
        EXPECT_LT(At(picture, far).g, 0.5f);

        // The quad is an object of its own and goes as a whole. PostMist is a component on the
        // shared battle camera, so only the component is removed, and the clear mode is set again
        // for the quad pass that follows.
        if (quad) {
            DestroyImmediate(&PostMist2::Instance->object());
        } else {
            DestroyImmediate(battleCamera->object().GetComponent<PostMist>());
            battleCamera->clearMode = ClearMode::SolidColor;
        }
    }
}

class FogOverlayTest : public BattleTest {
protected:
    FogOverlayTest() {
        Screen::SetResolution(1920, 1080, false);
        fog = Make<PostMist3>("Overlay");
        // This counts as the overlay's first frame, which matters to the test of the upload
        // frames.
        RunFrames(1);
    }

    Handle<PostMist3> fog;
};

TEST_F(FogOverlayTest, TheFogTestTruncatesTheScreenPointToATexel) {
    // One source just out of reach of the second texel on each side: the answer shows which texel was tested.
    struct Case {
        MistTex source;
        int sx, sy;
        bool fogged;
    };
    // The 33 by 19 texels cover 1920 by 1080 pixels. At x = 960 the point falls at 16.5 and
    // truncates to texel 16, 2.5 from the source at 13.5: a clearing of 0.5, not fogged. At x =
    // 990 it falls at 17.02, so texel 17 is 3.5 away: a clearing of 0.3, fogged. The last two
    // cases would be fogged if the point were rounded up past texel 32 or 18.
    const Case cases[] = {
        {{13.5f, 9, 0}, 960, 540, false}, {{13.5f, 9, 0}, 990, 540, true},     {{16, 6.5f, 0}, 960, 540, false},
        {{16, 6.5f, 0}, 960, 569, true},  {{29.5f, 18, 0}, 1919, 1079, false}, {{32, 15.5f, 0}, 1919, 1079, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sx << "," << c.sy);
        fog->texs = {c.source};
        EXPECT_EQ(fog->MaskBy(c.sx, c.sy), c.fogged);
    }
    fog->texs.clear();
    EXPECT_TRUE(fog->MaskBy(960, 540));
}

TEST_F(FogOverlayTest, APointFarOffTheScreenLiesInFog) {
    // A sight of 40 reaches across the whole grid, whose corners lie about 18 texels from (16, 9),
    // so no texel on the screen could answer fog here.
    fog->texs = {{16, 9, 40}};
    const int far = std::numeric_limits<int>::max();
    EXPECT_TRUE(fog->MaskBy(far, -far));
    EXPECT_FALSE(fog->MaskBy(960, 540));
}

TEST_F(FogOverlayTest, TheTexturesStartAllFogAndAllUnexplored) {
    for (const AssetRef<Texture>& texture : {fog->tex, fog->mask}) {
        EXPECT_EQ(texture->width(), 33);
        EXPECT_EQ(texture->height(), 19);
        EXPECT_EQ(texture->Pixel(0, 0).a, 1);
        EXPECT_EQ(texture->Pixel(32, 18).a, 1);
    }
}

TEST_F(FogOverlayTest, TheMaskIsUploadedAtTheSixthFrameAndTheMistAtTheTenth) {
    fog->tex->SetPixel(0, 0, kClear);
    fog->mask->SetPixel(0, 0, kClear);
    // With the fixture's frame these four end at the fifth, the next is the sixth, and the last
    // four reach the tenth. SetPixel alone does not change uploadedImage, which is how the two
    // uploads are told apart.
    RunFrames(4);
    EXPECT_EQ(fog->mask->uploadedImage()->Pixel(0, 0).a, 1);
    RunFrames(1);
    EXPECT_EQ(fog->mask->uploadedImage()->Pixel(0, 0).a, 0);
    EXPECT_EQ(fog->tex->uploadedImage()->Pixel(0, 0).a, 1);
    RunFrames(4);
    EXPECT_EQ(fog->tex->uploadedImage()->Pixel(0, 0).a, 0);
}

TEST_F(FogOverlayTest, ARewriteShowsTheExploredWindowRoundTheCompanionCamera) {
    const Handle<MapRuler> ruler = Make<MapRuler>("Ruler");
    fog->bgCam = SceneObject::Create("CompanyCamera");
    fog->bgCam->transform().SetPosition({0, 10, -5.5f});
    RunFrames(1);
    int cx = 0, cy = 0;
    ruler->GetCamXY(fog->bgCam->transform().position(), cx, cy);
    EXPECT_EQ(cx, 72);
    EXPECT_EQ(cy, 10);

    // Texel (16, 9) stands for the camera's cell (72, 10), so texel (0, 0) is cell (56, 1) and
    // texel (15, 9) the unexplored neighbour (71, 10). PassEntityight is what makes the overlay
    // rewrite the mask.
    ruler->SetPoint(72, 10, 0.25f);
    fog->PassEntityight(std::vector<Entityight>{{{0, 0, 0}, 7}});
    // The window is centred on the camera's cell by halves of 16 and 9, clamped to the grid's edge.
    EXPECT_NEAR(fog->mask->Pixel(16, 9).a, 0.25f, 0.01f);
    EXPECT_EQ(fog->mask->Pixel(15, 9).a, 1);
}

TEST_F(FogOverlayTest, ACameraFarBeyondTheMapSeesAndExploresItsEdgeCells) {
    const Handle<MapRuler> ruler = Make<MapRuler>("Ruler");
    fog->bgCam = SceneObject::Create("CompanyCamera");
    fog->bgCam->transform().SetPosition({1e12f, 10, -1e12f});
    RunFrames(1);
    // Both corners of the window read cell (143, 0), because the clamp applies to each texel's
    // cell. If the camera's cell were clamped first, texel (0, 0) would show column 143 - 16 =
    // 127, which is still unexplored.
    ruler->SetPoint(143, 0, 0.25f);
    fog->PassEntityight(std::vector<Entityight>{{{0, 0, 0}, 7}});
    EXPECT_NEAR(fog->mask->Pixel(0, 0).a, 0.25f, 0.01f);
    EXPECT_NEAR(fog->mask->Pixel(32, 18).a, 0.25f, 0.01f);

    // The way back clamps alike: texel (5, 5) also lands in cell (143, 0), and its 0.1 replaces
    // the 0.25 because it is lower.
    fog->tex->SetPixel(5, 5, kWhite.WithAlpha(0.1f));
    ruler->FlushPixel(fog->bgCam->transform().position(), *fog->tex);
    EXPECT_NEAR(ruler->ReadMask(143, 0), 0.1f, 1 / 255.0f);
    EXPECT_EQ(ruler->ReadMask(0, 0), 1);
}

TEST_F(FogOverlayTest, TheExploredMaskOnlyEverFallsAndFlushesFromTheWrittenMist) {
    const Handle<MapRuler> ruler = Make<MapRuler>("Ruler");
    RunFrames(1);
    // A cell keeps the lowest value it was given, so the later 0.8 is dropped; a cell never
    // written reads 1.
    ruler->SetPoint(3, 4, 0.5f);
    ruler->SetPoint(3, 4, 0.8f);
    EXPECT_EQ(ruler->ReadMask(3, 4), 0.5f);
    EXPECT_EQ(ruler->ReadMask(4, 4), 1);

    fog->tex->SetPixel(16, 9, kWhite.WithAlpha(0.2f));
    // Flushing uses the same window as reading, so texel (16, 9) goes to the camera's cell (72,
    // 10). The tolerance below is one step of an 8-bit channel.
    ruler->FlushPixel({0, 0, -5.5f}, *fog->tex);
    EXPECT_NEAR(ruler->ReadMask(72, 10), 0.2f, 1 / 255.0f);
    EXPECT_EQ(ruler->ReadMask(73, 10), 1);
}

TEST_F(FogOverlayTest, AMapOfNoExtentPutsEverythingInCellZero) {
    const Handle<MapRuler> ruler = Make<MapRuler>("Ruler");
    // Left equals right and bottom equals top, so there is no width or depth to divide by. The
    // results start at -1 to show that the zeros were really written.
    ruler->left = ruler->right = {5, 0, 0};
    ruler->bottom = ruler->top = {0, 0, 5};
    RunFrames(1);
    int x = -1, y = -1;
    ruler->GetCamXY({100, 0, -100}, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST_F(FogOverlayTest, TheEarlierOverlaysClearWhereThePointerIsReleased) {
    const Handle<Camera> camera = Make<Camera>("Camera");
    const Handle<PostMist> screen = camera->object().AddComponent<PostMist>();
    PostMist2::SetMist(camera);
    RunFrames(1);
    ASSERT_TRUE(PostMist2::Instance);
    // Before any source the full-screen pass holds no clearing and the quad all fog.
    EXPECT_EQ(screen->tex->Pixel(0, 0).a, 0);
    EXPECT_EQ(PostMist2::Instance->tex->Pixel(0, 0).a, 1);
    EXPECT_EQ(PostMist2::Instance->tex->uploadedImage()->Pixel(31, 17).a, 1);
    // The release at pixel (0, 0) falls in texel (0, 0); the opposite corner of each texture must
    // keep its first value.
    Input::InjectPointerDown({0, 0});
    Input::InjectPointerUp({0, 0});
    RunFrames(1);
    // The full-screen pass holds the clearing, the quad the fog.
    EXPECT_EQ(screen->tex->Pixel(0, 0).a, 1);
    EXPECT_EQ(screen->tex->Pixel(32, 18).a, 0);
    EXPECT_EQ(PostMist2::Instance->tex->Pixel(0, 0).a, 0);
    EXPECT_EQ(PostMist2::Instance->tex->Pixel(31, 17).a, 1);
    EXPECT_EQ(camera->clearMode, ClearMode::Nothing);
}

TEST_F(FogOverlayTest, ALightThatNeedsShadowsGoesWhenTheSettingsTurnThemOff) {
    for (const bool shadows : {true, false}) {
        SCOPED_TRACE(shadows);
        // Set before the light is made, so that its first frame already finds the setting. With
        // shadows off, the light's whole object becomes inactive.
        GlobalSettings::Instance()->gameSetting.isShowShadow = shadows;
        const Handle<UseLight> light = Make<UseLight>("ShadowLight");
        RunFrames(1);
        EXPECT_EQ(light->object().activeSelf(), shadows);
    }
}

}  // namespace
}  // namespace vuror
