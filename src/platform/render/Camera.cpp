/*
 * Keeps enabled cameras in the shared render lists and converts points between world, viewport and
 * screen. Enabling adds a camera to the list that `Main` and `All` read, and disabling takes it
 * out. Conversions go through the viewport: the pixel rectangle links it to the screen, and the
 * view and projection matrices link it to the world. They are worked out anew on each call, so a
 * changed setting or transform counts at once.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/os/Screen.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderLists.h"

namespace vuror::platform {
namespace {

// Limits that keep the projection invertible whatever is set.
constexpr float kLeastExtent = 1e-4f;
constexpr float kLeastFieldOfView = 0.01f;
constexpr float kGreatestFieldOfView = 179;

}  // namespace

Handle<Camera> Camera::Main() {
    for (const Handle<Camera> camera : Global<RenderLists>().cameras) {
        if (camera->object().tag() == kMainTag) return camera;
    }
    return nullptr;
}

std::vector<Handle<Camera>> Camera::All() {
    // Sorts a copy, which leaves the shared list in the order of enabling. The stable sort keeps
    // that order among cameras of equal depth.
    std::vector<Handle<Camera>> cameras = Global<RenderLists>().cameras;
    std::stable_sort(cameras.begin(), cameras.end(), [](auto a, auto b) { return a->depth < b->depth; });
    return cameras;
}

Vec2 Camera::targetSize() const {
    if (targetTexture) return {targetTexture->width(), targetTexture->height()};
    return {Screen::width(), Screen::height()};
}

// A viewport of {0.5, 0, 0.5, 1} on an 800 by 600 target gives {400, 0, 400, 600}.
Rect Camera::pixelRect() const {
    const Vec2 size = targetSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

void Camera::SetPixelRect(Rect pixels) {
    const Vec2 size = targetSize();
    viewport = {pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // An empty rectangle counts as square, which keeps zero and infinity out of the projection.
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Mat4 Camera::viewMatrix() const {
    const Mat4 turn = glm::mat4_cast(glm::conjugate(transform().rotation()));
    // Read from right to left: move the camera to the origin, undo its rotation, then flip z,
    // since the camera looks along +z and view space along -z. With an unturned camera at z = 2, a
    // point at z = 5 lands at -3.
    return glm::translate(glm::scale(Mat4(1), {1, 1, -1}) * turn, -transform().position());
}

Mat4 Camera::projectionMatrix() const {
    if (projection) return *projection;
    // A perspective view divides by depth, so its near plane must lie in front of the camera; an
    // orthographic one may start at zero or behind.
    const float near = orthographic ? nearClip : std::max(nearClip, kLeastExtent);
    const float far = std::max(farClip, near + kLeastExtent);
    if (!orthographic) {
        const float angle = Clamp(fieldOfView, kLeastFieldOfView, kGreatestFieldOfView) * kDegToRad;
        return glm::perspectiveRH_NO(angle, aspect(), near, far);
    }
    const float top = std::max(orthographicSize, kLeastExtent), right = top * aspect();
    return glm::orthoRH_NO(-right, right, -top, top, near, far);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec4 seen = viewMatrix() * Vec4(world, 1);
    const Vec4 clip = projectionMatrix() * seen;
    // A point in the camera's own plane has no place in a perspective view, so only its depth is
    // meaningful.
    if (clip.w == 0) return {0, 0, -seen.z};
    return {Vec2(clip) / clip.w * 0.5f + 0.5f, -seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // Solves the projection's x and y rows at the known depth, which stays exact where inverting its z row would not.
    const Mat4 matrix = projectionMatrix();
    // `fixed` is what depth alone adds to the clip position. The step after it relies on x and y
    // adding nothing to w, as in the projections built here. With a 90 degree view and an aspect
    // of 1, depth 10 gives a w of 10, so viewport x = 1 asks for 10 across.
    const Vec4 fixed = matrix[3] - matrix[2] * point.z;
    const Vec2 wanted = (Vec2(point) * 2.0f - 1.0f) * fixed.w - Vec2(fixed);
    const Vec2 across = glm::inverse(glm::mat2(matrix)) * wanted;
    return transform().position() + transform().rotation() * Vec3(across, point.z);
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
    const Rect pixels = pixelRect();
    // The lower limit avoids a division by zero when the viewport is empty.
    return {(point.x - pixels.x) / std::max(pixels.width, kLeastExtent),
            (point.y - pixels.y) / std::max(pixels.height, kLeastExtent), point.z};
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
    const Rect pixels = pixelRect();
    return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Ray Camera::ScreenRay(Vec2 point) const {
    // Far enough apart that rounding does not bend the direction.
    constexpr float kBaseline = 100;
    const Vec3 origin = ScreenToWorld({point, nearClip});
    // Taking the difference of two points serves both kinds of projection: perspective rays fan
    // out, orthographic ones stay parallel.
    return {origin, Normalized(ScreenToWorld({point, nearClip + kBaseline}) - origin)};
}

void Camera::RenderNow() {
    Global<FrameDrawer>().DrawCamera(*this);
}

void Camera::OnEnabled() {
    Graphics::Start();
    Global<RenderLists>().cameras.emplace_back(this);
}

void Camera::OnDisabled() {
    std::erase(Global<RenderLists>().cameras, Handle<Camera>(this));
}

}  // namespace vuror::platform
