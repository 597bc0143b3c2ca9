/*
 * Each stream is a single 64-bit state that NextBits steps and mixes; the other draws only reshape
 * those bits. Both streams sit in one Streams record, so SeedAll restarts them together and the
 * same seed repeats both sequences.
 */
#include "platform/base/Random.h"

#include <fmt/format.h>

#include "platform/base/Global.h"

namespace vuror::platform {
namespace {

struct Streams {
    // The cosmetic seed is the first output for the complemented seed, so one number starts both
    // streams at different points.
    explicit Streams(uint64_t seed = 0) : game(seed), cosmetic(Random(~seed).NextBits()) {}

    Random game;
    Random cosmetic;
};

}  // namespace

Random& Random::Game() {
    return Global<Streams>().game;
}

Random& Random::Cosmetic() {
    return Global<Streams>().cosmetic;
}

void Random::SeedAll(uint64_t seed) {
    Global<Streams>() = Streams(seed);
}

std::string Random::NewGuid() {
    // Drawn from the cosmetic stream, so making a GUID leaves the game's sequence where it was.
    const uint64_t high = Cosmetic().NextBits();
    const uint64_t low = Cosmetic().NextBits();
    // low >> 50 leaves 14 bits, so the fourth group runs from 8000 to bfff, the variant that goes
    // with version 4.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

// SplitMix64.
uint64_t Random::NextBits() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

double Random::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the span from INT_MIN to INT_MAX overflows an int. For -5 and 5 the
    // count is 10 and the results are -5 to 4.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % count));
}

float Random::Range(float min, float max) {
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1 and max can be
    // reached.
    constexpr float kSteps = (1 << 24) - 1;
    return Lerp(min, max, static_cast<float>(NextBits() >> 40) / kSteps);
}

Vec2 Random::InUnitDisc() {
    while (true) {
        // Points outside the circle are redrawn, which keeps the density even but makes the number
        // of draws vary.
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

Vec3 Random::InUnitBall() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

}  // namespace vuror::platform
