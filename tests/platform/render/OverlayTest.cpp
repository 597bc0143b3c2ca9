/*
 * Checks what is drawn over the scene: textures, lines, controls, text areas, the frame rate
 * display and the glyphs beneath them. Calls made straight from a test show in the next picture,
 * while controls are issued again in every frame through a Painter. Pointer events are injected
 * between frames, and the tests then look at pixels or at variables that the painted lambda
 * writes. The font test reads glyph texels directly and draws no frame.
 */
#include "platform/render/Overlay.h"

#include "platform/input/Input.h"
#include "platform/render/DrawingTest.h"
#include "platform/render/Font.h"
#include "platform/render/FpsOverlay.h"

namespace vuror::platform {
namespace {

// Forwards the overlay callback to a function that a test supplies. It must be set before the next
// frame, since calling an empty std::function throws.
struct Painter : Component {
    void OnOverlay() override { paint(); }
    std::function<void()> paint;
};

struct OverlayTest : DrawingTest {
    void OnEveryFrame(std::function<void()> paint) { camera->object().AddComponent<Painter>()->paint = paint; }

    /// The points count from the top left.
    void Press(Vec2 down, Vec2 up) {
        // Injected positions count from the bottom, hence the flip. The frame drawn after each
        // event lets the controls see the press and the release separately.
        Input::InjectPointerDown({down.x, kHeight - down.y});
        Draw();
        Input::InjectPointerUp({up.x, kHeight - up.y});
        Draw();
    }
};

TEST_F(OverlayTest, ItCountsFromTheTopLeftAndLowerDepthsAreInFront) {
    // Half a unit in front of the camera and filling the view, this quad is nearer than the
    // visible part of the line, yet the overlay must cover it.
    Put(Paint(kBlue), {0, 0, -9.5f}, 10);
    // Issued first, but its depth of -100 puts it over the green: where they overlap, the result
    // is half red and half green.
    Overlay::DrawTexture({0, 0, 20, 20}, Texture::Stock("white"), kRed.WithAlpha(0.5f), -100);
    Overlay::DrawTexture({10, 10, 20, 20}, Stripes({kGreen}));
    // The line passes the camera's z of -10 at x = 0, so x = 2 lies in front at z = -5 and x = -2
    // behind at z = -15.
    Overlay::DebugLine({-4, -2, -20}, {4, -2, 0});

    const Image picture = Draw();
    EXPECT_THAT(picture.Pixel(5, kHeight - 5), LooksLike({0.5f, 0, 0.5f}));
    EXPECT_THAT(picture.Pixel(15, kHeight - 15), LooksLike({0.5f, 0.5f, 0}));
    EXPECT_THAT(At(picture, {2, -2, 0}), LooksLike(kWhite));
    EXPECT_THAT(At(picture, {-2, -2, 0}), LooksLike(kBlue)) << "that half of the line is behind the camera";
    // Nothing was issued again, so the overlay must be gone from the second picture.
    EXPECT_EQ(CountPixels(Draw(), LooksLike(kBlue)), kWidth * kHeight);
}

TEST_F(OverlayTest, ControlsAnswerAPressThatBeginsAndEndsOnThem) {
    bool started = false;
    int reports = 0;
    OnEveryFrame([&] {
        started = Overlay::Toggle(started, started ? "stop" : "start");
        // Adds one for each frame in which the button answers, so a press reported twice would
        // show.
        reports += Overlay::Button("report");
        Overlay::Label("路径： 最大数量");
    });
    const Vec2 toggle(12, 12), button(20, 38), nowhere(200, 200);

    Press(toggle, toggle);
    Press(button, nowhere);
    Press(nowhere, button);
    EXPECT_TRUE(started);
    EXPECT_EQ(reports, 0);
    Press(button, button);
    // A further frame without input must not report the same press again.
    Draw();
    EXPECT_EQ(reports, 1);
}

TEST_F(OverlayTest, ATextAreaWrapsAndStaysInsideItsBox) {
    camera->backgroundColor = kBlue;
    Overlay::TextArea({100, 50, 90, 50}, "英雄战斗 hero battle, 英雄战斗英雄战斗英雄战斗");
    const Image picture = Draw();
    // The box must cover all of its 90 by 50 pixels and no text may spill out, or the count of
    // blue pixels would differ.
    EXPECT_EQ(CountPixels(picture, LooksLike(kBlue)), kWidth * kHeight - 90 * 50);
    // Bright pixels prove that there is text and not just an empty box.
    EXPECT_GT(CountPixels(picture, testing::Field(&Color::r, testing::Gt(0.5f))), 400);
}

TEST_F(OverlayTest, TheFpsOverlayReportsTheFrameRateAndWhatWasAskedFor) {
    const Handle<FpsOverlay> counter = camera->object().AddComponent<FpsOverlay>();
    counter->memoryCounter = true;
    // At 30 frames a second, 35 frames last a little over one second.
    for (int i = 0; i < 35; ++i) Draw();
    EXPECT_THAT(counter->text(), testing::MatchesRegex("30 FPS, 2 draws, [0-9]+ triangles\n[1-9][0-9]* MB, .* assets"));
}

using FontTest = PlatformTest;

// Sums the alpha of a glyph's texels. The uv holds fractions of the texture's size, so the glyph
// must have been fetched since the texture last changed.
float InkOf(Font& font, const Glyph& glyph) {
    const Texture& texture = *font.texture();
    const int left = RoundToInt(glyph.uv.x * texture.width()), bottom = RoundToInt(glyph.uv.y * texture.height());
    float ink = 0;
    for (int y = 0; y < glyph.box.height; ++y) {
        for (int x = 0; x < glyph.box.width; ++x) ink += texture.Pixel(left + x, bottom + y).a;
    }
    return ink;
}

TEST_F(FontTest, GlyphsStandOnTheBaselineAndSurviveAFullTexture) {
    Font& font = *Font::Default();
    const Glyph one = font.GetGlyph(U'一', 32), three = font.GetGlyph(U'三', 32);
    EXPECT_EQ(three.advance, 32);
    EXPECT_EQ(font.Advance(U'三', 32), 32);
    EXPECT_LT(one.box.height, three.box.height / 3);
    EXPECT_LT(font.GetGlyph('g', 32).box.y, font.GetGlyph('a', 32).box.y - 4);
    EXPECT_EQ(font.GetGlyph(' ', 32).box.width, 0);
    const float ink = InkOf(font, three);
    EXPECT_GT(ink, 2 * InkOf(font, one));

    // Big glyphs are requested until the texture overflows and the revision leaves 0. The glyph is
    // then fetched anew, because its old uv may no longer hold, and must have the very same ink.
    for (char32_t character = U'丁'; font.revision() == 0; ++character) font.GetGlyph(character, Font::kMaxSize);
    EXPECT_EQ(InkOf(font, font.GetGlyph(U'三', 32)), ink);
}

}  // namespace
}  // namespace vuror::platform
