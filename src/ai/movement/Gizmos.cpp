/*
 * Draws a wire ball as three eight-sided rings of radius 0.2, one about each axis, where turning a
 * rim point by 45 degrees gives the next.
 */
#include "ai/movement/Gizmos.h"

#include "platform/render/Overlay.h"

namespace vuror {

void DrawPlaceMarker(Vec3 center, Color color) {
    constexpr float kRadius = 0.2f;
    constexpr int kSegments = 8;
    for (const auto& [axis, spoke] : {std::pair{kUp, kRight}, {kRight, kForward}, {kForward, kUp}}) {
        const Quat turn = AngleAxis(360.0f / kSegments, axis);
        Vec3 rim = spoke * kRadius;
        for (int i = 0; i < kSegments; ++i, rim = turn * rim)
            Overlay::DebugLine(center + rim, center + turn * rim, color);
    }
}

}  // namespace vuror
