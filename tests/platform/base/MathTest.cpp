/*
 * Pins down the conventions of the math library: axes, rotation order, rounding, curves and random
 * streams. Expected values are worked out by hand, and many cases sit where a plain formula breaks
 * down, such as zero vectors, opposite directions and NaN.
 */
#include <limits>

#include "platform/base/Curve.h"
#include "platform/base/Random.h"
#include "support/PlatformTest.h"

namespace vuror::platform {
namespace {

TEST(MathTest, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsAt(1, 0, 0));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsAt(0, -1, 0));
    // Z turns right to up, X turns up to forward, and Y turns forward to right again. Another
    // order would end on a different axis.
    EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsAt(1, 0, 0));
}

TEST(MathTest, EulerAnglesReadBackWithinAFullTurn) {
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{0, 135, 0}, {0, 135, 0}}, {{-20, -90, 0}, {340, 270, 0}},
        {{45, 0, 0}, {45, 0, 0}},     {{90, 40, 0}, {90, 40, 0}},
    };
    for (const auto& [given, read] : cases) EXPECT_THAT(ToEuler(FromEuler(given)), IsNear(read, 0.05f));
}

TEST(MathTest, DegenerateDirectionsAreHarmless) {
    EXPECT_EQ(Normalized(kZero), kZero);
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
    EXPECT_EQ(Angle(kZero, -kOne), 0);
    // Looking straight up or down leaves no sideways axis to derive from up, and exactly opposite
    // vectors don't determine a rotation axis.
    for (Vec3 direction : {kUp, -kUp, -kForward, Normalized(Vec3(1, -2, 3))}) {
        EXPECT_THAT(LookRotation(direction) * kForward, IsNear(direction, 1e-4f));
        EXPECT_THAT(RotationBetween(-direction, direction) * -direction, IsNear(direction, 1e-4f));
    }
}

TEST(MathTest, BlendsClampAndTakeTheShortWay) {
    EXPECT_EQ(Lerp(2.0f, 4.0f, 7), 4);
    // From 350 to 30 the short way is 40 degrees through zero, so the middle is 10 and not 190.
    EXPECT_NEAR(ToEuler(Lerp(FromEuler({0, 350, 0}), FromEuler({0, 30, 0}), 0.5f)).y, 10, 1e-2);
    // Direction and length blend separately: halfway between lengths 1 and 3 is 2, at 45 degrees,
    // so each component is 2 * 0.7071.
    EXPECT_THAT(Slerp(kForward, kRight * 3.0f, 0.5f), IsAt(1.4142f, 0, 1.4142f));
    EXPECT_NEAR(Angle(kNoRotation, RotateTowards(kNoRotation, FromEuler({0, 90, 0}), 30)), 30, 1e-2);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(MathTest, ConversionToIntegerIsDefinedForEveryNumber) {
    EXPECT_EQ(ToInt(-1.9), -1);
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt64(-1e30), std::numeric_limits<int64_t>::min());
    // Ties go to the even neighbour, hence 2 here and 4 for 3.5.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(CurveTest, IsCubicBetweenKeysAndHeldBeyondThem) {
    const Curve ease = Curve::EaseInOut(1, 0, 3, 10);
    // At a quarter of the way the ease is 3 * 0.25² - 2 * 0.25³ = 0.15625, times the height of 10.
    EXPECT_FLOAT_EQ(ease.Evaluate(1.5f), 1.5625f);
    EXPECT_EQ(ease.Evaluate(0), 0);
    EXPECT_EQ(ease.Evaluate(9), 10);
    EXPECT_FLOAT_EQ(Curve::Linear(1, 0, 3, 10).Evaluate(1.5f), 2.5f);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(RandomTest, TheGameStreamDependsOnTheSeedAlone) {
    const auto draw = [](uint64_t seed, int cosmeticDraws) {
        Random::SeedAll(seed);
        // Making GUIDs must not consume numbers from the game stream.
        for (int i = 0; i < cosmeticDraws; ++i) Random::NewGuid();
        return Random::Game().NextBits();
    };
    EXPECT_EQ(draw(7, 0), draw(7, 5));
    EXPECT_NE(draw(7, 0), draw(8, 0));
}

TEST(RandomTest, IntegerRangeExcludesItsEnd) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its start.
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace vuror::platform
