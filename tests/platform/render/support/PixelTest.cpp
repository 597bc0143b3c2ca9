/*
 * Runs tests against an off-screen window and turns what was drawn into images that can be
 * compared. SetUp registers the render types and opens the window, Draw runs the scene and reads
 * the picture back, and TearDown can save the last picture before closing the window. LooksLike
 * and CountPixels do the comparing.
 */
#include "platform/render/support/PixelTest.h"

#include <cstdlib>

#include "platform/base/Text.h"

namespace vuror::platform {

// Alpha is not compared, so colours that differ only in alpha look alike.
testing::Matcher<Color> LooksLike(Color expected, float tolerance) {
    using testing::Field;
    using testing::FloatNear;
    return testing::AllOf(Field("r", &Color::r, FloatNear(expected.r, tolerance)),
                          Field("g", &Color::g, FloatNear(expected.g, tolerance)),
                          Field("b", &Color::b, FloatNear(expected.b, tolerance)));
}

int CountPixels(const Image& image, const testing::Matcher<Color>& matcher) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += matcher.Matches(image.Pixel(x, y));
    }
    return count;
}

void PixelTest::SetUp() {
    PlatformTest::SetUp();
    RegisterRenderTypes(types());
    display_.emplace(WindowOptions{.width = kWidth, .height = kHeight, .offScreen = true});
}

void PixelTest::TearDown() {
    // The window may be absent if the set-up failed, as GoogleTest runs TearDown even then.
    if (const char* folder = std::getenv("VUROR_SCREENSHOTS"); folder && display_) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        // Names of parameterised tests contain a slash, as in "Name/0", which would otherwise be
        // taken for a folder.
        Graphics::SaveScreenshot(std::filesystem::path(folder) / (ReplaceAll(test.name(), "/", "-") + ".png"));
    }
    // The window goes only after the screenshot, which needs it, and before the base class cleans
    // up, in the reverse order of SetUp.
    display_.reset();
    PlatformTest::TearDown();
}

Image PixelTest::Draw() {
    RunFrames();
    return Graphics::Screenshot();
}

Handle<Camera> PixelTest::MakeCamera(Vec3 position) {
    const Handle<SceneObject> object = SceneObject::Create("Camera");
    object->SetTag(std::string(Camera::kMainTag));
    object->transform().SetPosition(position);
    // The position must differ from the origin, or there is no direction to look in.
    object->transform().LookAt(kZero);
    const Handle<Camera> camera = object->AddComponent<Camera>();
    // Tests rely on black wherever nothing is drawn.
    camera->backgroundColor = kBlack;
    return camera;
}

}  // namespace vuror::platform
