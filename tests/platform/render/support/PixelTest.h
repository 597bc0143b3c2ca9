#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "support/PlatformTest.h"

namespace vuror::platform {

/// Matches a `Color` whose red, green and blue are each within the tolerance.
testing::Matcher<Color> LooksLike(Color expected, float tolerance = 0.03f);
int CountPixels(const Image& image, const testing::Matcher<Color>& matcher);

/// The platform with an off-screen display, for tests of what is drawn. With VUROR_SCREENSHOTS set to a folder, each
/// test leaves its last picture there.
class PixelTest : public virtual PlatformTest {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;
    static constexpr Color kRed{1, 0, 0, 1};
    static constexpr Color kGreen{0, 1, 0, 1};
    static constexpr Color kBlue{0, 0, 1, 1};

    void SetUp() override;
    void TearDown() override;

    /// Runs one frame and gives its picture, in which (0, 0) is the bottom left.
    Image Draw();
    /// The main camera, at `position`, looking at the origin over a black background.
    Handle<Camera> MakeCamera(Vec3 position = {0, 0, -10});

private:
    std::optional<Display> display_;
};

}  // namespace vuror::platform
