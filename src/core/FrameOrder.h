// The order in which the per-frame hooks of the game's central components run. All of them come before ordinary
// components, whose order is 0.
#pragma once

namespace vuror::frame_order {

inline constexpr int kGameManager = -600;
inline constexpr int kSpawner = -500;
inline constexpr int kUnits = -400;
inline constexpr int kCooldownTable = -300;
inline constexpr int kMessageBus = -200;
inline constexpr int kSocketPump = -100;

}  // namespace vuror::frame_order
