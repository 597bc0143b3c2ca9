#pragma once
// What the drag cameras of the town and the mode scenes share: the test whether a touch came down on the UI, and the
// rays that a tap casts.

#include <optional>

#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace vuror {

/// The drag cameras' touch phase.
enum class eOperatePhase { SingleFinger = 0, MultiTouch = 1, None = 2 };

namespace scene_touch {

/// Hits of the UI camera's ray when a touch begins.
inline constexpr float kUiReach = 999;
/// Hits of the UI camera's ray at a tap.
inline constexpr float kUiTapReach = 9999;
inline constexpr float kSceneReach = 999;
/// The drag threshold is given for a screen this many pixels high.
inline constexpr float kReferenceHeight = 800;

/// The first collider that a ray from the camera through the screen point meets within the reach.
std::optional<RayHit> CastThrough(const Handle<Camera>& camera, Vec3 screenPoint, float reach);
/// Whether a touch that came down in this frame lies on something the UI camera's ray meets.
bool TouchBeganOnUi(const Handle<Camera>& uiCamera);
Vec3 TouchPoint(int index);

}  // namespace scene_touch
}  // namespace vuror
