#pragma once
// The debug view of slots and seats.

#include "platform/base/Math.h"

namespace vuror {

inline constexpr Color kTakenColor{1, 0, 0, 1};
inline constexpr Color kFreeColor{1, 1, 0, 1};

/// A small ball of debug lines, for this frame.
void DrawPlaceMarker(Vec3 center, Color color);

}  // namespace vuror
