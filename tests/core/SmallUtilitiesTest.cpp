/*
 * Checks small helpers for chance, random points, float comparison, screen margins, codes, colours
 * and lookups with defaults. Random results are tested by counting over many draws or by limits
 * that each draw must meet. Where a single draw matters, the generators are seeded so that the
 * value is known beforehand.
 */
#include "core/support/CoreTest.h"
#include "core/util/ArrayTool.h"
#include "core/util/ColorUtils.h"
#include "core/util/CommonExtension.h"
#include "core/util/Constants.h"
#include "core/util/GetRandomStr.h"
#include "core/util/MathUtils.h"
#include "core/util/MyColor.h"
#include "platform/base/Random.h"
#include "platform/os/Screen.h"
#include "platform/render/Camera.h"

namespace vuror {
namespace {

using SmallUtilitiesTest = CoreTest;

TEST_F(SmallUtilitiesTest, AChancePassesAsOftenAsItSays) {
    const auto passes = [](float percent) {
        int count = 0;
        for (int i = 0; i < 2000; ++i) count += MathUtils::Rand(percent) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(passes(0), 0);
    // A quarter of 2000 draws is 500, with a standard deviation of about 19, so a margin of 100
    // lets chance fail this very rarely.
    EXPECT_NEAR(passes(25), 500, 100);
    EXPECT_EQ(passes(100), 2000);
}

TEST_F(SmallUtilitiesTest, NoChanceNeverPassesEvenOnTheTopDraw) {
    // This seed makes the game stream's first draw exactly 100.
    constexpr uint64_t kTopDrawSeed = 1252319804544721972;
    platform::Random::SeedAll(kTopDrawSeed);
    ASSERT_EQ(platform::Random::Game().Range(0.0f, 100.0f), 100.0f);
    // A draw of 100 passes even a chance of 0.001, so high draws are the passing ones, and 0 or
    // less needs to be refused whatever is drawn. Seeding again before each call gives each
    // percentage that same draw.
    for (const float percent : {0.0f, -1.0f, 0.001f, 100.0f}) {
        platform::Random::SeedAll(kTopDrawSeed);
        EXPECT_EQ(MathUtils::Rand(percent), percent > 0) << percent;
    }
}

TEST_F(SmallUtilitiesTest, RandomPointsKeepToTheirShapes) {
    const Vec3 center(1, 2, 3);
    std::set<int> angles;
    for (int i = 0; i < 1000; ++i) {
        const Vec3 onCircle = MathUtils::RadomCirclePoint(center, 5) - center;
        ASSERT_NEAR(Length(Flat(onCircle)), 5, 1e-4);
        // The angle is rounded to whole degrees and moved into 0 to 359, so -10 is counted as 350.
        angles.insert((RoundToInt(std::atan2(onCircle.x, onCircle.z) * kRadToDeg) + 360) % 360);
        const Vec3 inDisc = MathUtils::RadomInsideCirclePoint(center, 5);
        ASSERT_TRUE(inDisc.y == 2 && MathUtils::DistanceIgnoreY(inDisc, center) <= 5.001f);
        ASSERT_LE(Distance(MathUtils::RadomOnSpherePoint(center, 5), center), 5.001f);
    }
    // Points on the circle use only 36 directions, and 1000 draws are plenty to meet each of them.
    EXPECT_EQ(angles.size(), 36u);
}

TEST_F(SmallUtilitiesTest, FloatsAreEqualWithinARelativeTolerance) {
    EXPECT_TRUE(MathUtils::CheckFloatEqual(1, 1.000001f));
    EXPECT_FALSE(MathUtils::CheckFloatEqual(1, 1.0001f));
    // The tolerance scales with the values and has no fixed minimum, so near zero even 1e-30
    // counts as different.
    EXPECT_FALSE(MathUtils::CheckFloatEqual(0, 1e-30f));
}

TEST_F(SmallUtilitiesTest, APointIsOnScreenOnlyInsideTheMargin) {
    const auto camera = Make<Camera>();
    const float width = Screen::width(), height = Screen::height();
    // A point 20 pixels in from each edge in turn.
    for (const Vec2& nearTheEdge :
         {Vec2(20, height / 2), Vec2(width - 20, height / 2), Vec2(width / 2, 20), Vec2(width / 2, height - 20)}) {
        const Vec3 point = camera->ScreenToWorld({nearTheEdge.x, nearTheEdge.y, 10});
        // The point lies 20 pixels in, so a margin of 19 keeps it and one of 21 excludes it. The
        // pixel to either side absorbs rounding in the trip through world space.
        EXPECT_TRUE(MathUtils::InCameraScreen(*camera, point, 19)) << nearTheEdge.x << ", " << nearTheEdge.y;
        EXPECT_FALSE(MathUtils::InCameraScreen(*camera, point, 21)) << nearTheEdge.x << ", " << nearTheEdge.y;
    }
}

TEST_F(SmallUtilitiesTest, CodesMadeAtOneInstantDiffer) {
    std::set<std::string> codes;
    for (int i = 0; i < 100; ++i) {
        EXPECT_THAT(*codes.insert(GetRandomStr::CreateCheckCode()).first, testing::MatchesRegex("[A-HJ-Z1-9]{5}"));
        EXPECT_THAT(GetRandomStr::CreateCheckNumber(), testing::MatchesRegex("[1-9]{9}"));
    }
    EXPECT_EQ(codes.size(), 100u);
}

TEST_F(SmallUtilitiesTest, ColoursRoundHalvesToEven) {
    EXPECT_EQ(ColorUtils::GetColorString(MyColor::Blue), "[01B0E9]");
    // 0.3 * 255 is 76.5, which goes to the even 76, or 4C; rounding up would give 4D.
    EXPECT_EQ(ColorUtils::GetColorString({0.3f, 0, 0, 1}), "[4C0000]");
    EXPECT_EQ(ColorUtils::EncodeColor(MyColor::Black), "000000");
}

TEST_F(SmallUtilitiesTest, MissingThingsCountAsTheirDefaults) {
    const OrderedMap<int, Value> parameters{{1, 5}, {2, 1.5f}, {3, {}}};
    EXPECT_EQ(CommonExtension::GetDictValue(parameters, 1, 0), 5);
    EXPECT_EQ(CommonExtension::GetDictValue(parameters, 9, 4.0f), 4);
    // The default is for a missing key only. Key 3 exists with a null value, which reads as an
    // empty text.
    EXPECT_EQ(CommonExtension::GetDictValue<std::string>(parameters, 3, "default"), "");
    // A present value of another type is an error and does not fall back to the default.
    EXPECT_THROW(CommonExtension::GetDictValue(parameters, 2, 0), ConversionError);
    EXPECT_THROW(CommonExtension::GetDictValue<std::string>(parameters, 1, ""), ConversionError);

    // The absent array counts as 0, so the total is 2 + 0 + 1.
    EXPECT_EQ(ArrayTool::getTotalSize<int>({std::vector{1, 2}, std::nullopt, std::vector{3}}), 3);
    EXPECT_EQ(Constants::LAYER_EntityelectObj(), 0u);
}

}  // namespace
}  // namespace vuror
