// The battle's tunables, in world units and seconds. `GlobalSettings` owns them; the scripts' tables "BattleSetting"
// and "SeatSetting" overwrite them at start-up.
#pragma once

#include <array>

#include "platform/base/Math.h"

namespace vuror {

struct BattleSetting {
    using Seats = std::array<Vec3, 11>;

    /// A missing number reads as 0. Any other bad global is logged and its field gets the default.
    void Init();

    // The floating numbers. The scripts have no say in the two times.
    float waitBeforeFadeOut = 0.1f;
    float fadeOutDuration = 0.1f;
    float offsetToHeroHeadBlood = 2;

    // The battle camera.
    float CAmFOLLOW_DOUBLE_SPD = 6;
    float maxScale = 1.5f;
    float minScale = 0.5f;
    float doubleDis = 1.5f;
    Vec3 movement;

    /// The battle timer turns red with this many seconds left.
    int warningPlayerTime = 30;
    float playerWarningAddition = 3;
    float tankHeroBoostDistance = 5;
    Seats seatsConfig = {{{1, 0, 4},
                          {3, 0, 2},
                          {4, 0, 0},
                          {3, 0, -2},
                          {1, 0, -4},
                          {-1, 0, -4},
                          {-3, 0, -2},
                          {-4, 0, 0},
                          {-3, 0, 2},
                          {-1, 0, 4},
                          {-5, 0, 0}}};
};

}  // namespace vuror
