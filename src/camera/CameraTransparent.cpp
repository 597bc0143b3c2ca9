/*
 * Casts a ray from the camera point toward the middle of the player's hero and fades the obstacle
 * it hits. last_obj carries the state from one frame to the next, and SetAlpha works on whatever
 * it holds, so an obstacle has to be restored before last_obj is replaced or cleared. FollowCamera
 * is separate and just picks up the main camera on its first frame.
 */
#include "camera/CameraTransparent.h"

#include "battle/MapManager.h"
#include "core/log/ClientLogger.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Overlay.h"
#include "platform/render/Renderer.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr float kRayLength = 1000;
constexpr Color kDebugRed{1, 0, 0, 1};

}  // namespace

std::optional<Vec3> CameraTransparent::PlayerPoint() {
    player = MapManager::Instance().GetPlayer();
    if (!player) return std::nullopt;
    return player->position() + kUp * (player->GetHeight() * 0.5f);
}

void CameraTransparent::OnFrame() {
    if (!isActive || !cameraPoint) return;
    const std::optional<Vec3> target = PlayerPoint();
    if (!target) return;
    const Vec3 from = cameraPoint->position();
    if (isDebug) Overlay::DebugLine(from, *target, kDebugRed);

    const Ray ray{from, Normalized(*target - from)};
    if (const std::optional<RayHit> hit = Physics::CastRay(ray, kRayLength, Layers::Mask("TransparentObstacle"))) {
        const Handle<SceneObject> obstacle = hit->collider->object();
        // Measured to the obstacle's own origin, not to the point the ray hit, so a wide obstacle
        // can be hit close by and still lie beyond kFadeReach.
        const float distance = Distance(from, obstacle->transform().position());
        if (isDebug) {
            ClientLogger::Info(" ====> CameraTransparent : last_obj = {} distance = {}", obstacle->name(), distance);
        }
        // The obstacle faded before is restored first, whether or not the new one is faded in its place.
        if (last_obj != obstacle) SetAlpha(1);
        last_obj = obstacle;
        if (distance <= kFadeReach) return SetAlpha(kFadedAlpha);
    }
    SetAlpha(1);
    last_obj = nullptr;
}

void CameraTransparent::SetAlpha(float alpha) {
    const Handle<Renderer> renderer = last_obj ? last_obj->GetComponent<Renderer>() : nullptr;
    if (!renderer) return;
    const AssetRef<Material> material = renderer->material();
    if (!material) return;
    const Color color = material->GetColor("_Color");
    if (isDebug) ClientLogger::Info(" ====> CameraTransparent : name = {} alpha = {}", last_obj->name(), color.a);
    // Writes the colour just read back with a new alpha, so the tint survives fading.
    material->SetColor("_Color", {color.r, color.g, color.b, alpha});
}

void FollowCamera::OnFirstFrame() {
    mainCamera = Camera::Main();
}

}  // namespace vuror
