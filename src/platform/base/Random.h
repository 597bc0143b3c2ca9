#pragma once
// Seeded random numbers in two streams, so that what is drawn or heard never changes how a battle plays.

#include <cstdint>
#include <string>

#include "platform/base/Math.h"

namespace vuror::platform {

class Random {
public:
    /// For whatever affects play, the scripts' `math.random` included.
    static Random& Game();
    /// For particles, sound and GUIDs.
    static Random& Cosmetic();
    static void SeedAll(uint64_t seed);
    /// Lower-case, in the 8-4-4-4-12 form.
    static std::string NewGuid();

    explicit Random(uint64_t seed = 0) : state_(seed) {}

    uint64_t NextBits();
    /// From 0 up to, but never, 1.
    double NextDouble();
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    /// Both ends are included.
    float Range(float min, float max);
    Vec2 InUnitDisc();
    Vec3 InUnitBall();

private:
    uint64_t state_;
};

}  // namespace vuror::platform
