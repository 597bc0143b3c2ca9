/*
 * Turns sight sources into the texel values of a fog texture. World positions or screen points are
 * first scaled to texel coordinates, and `WriteMist` then asks `GetNear` for the clearing of each
 * texel and stores it directly or inverted. It only sets pixels; the overlays send them on with a
 * separate `Upload`.
 */
#include "camera/fog/MistTex.h"

#include <algorithm>

#include "camera/fog/PostEffectX.h"
#include "camera/fog/PostMist3.h"
#include "platform/os/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"

namespace vuror {

float MistTex::GetNear(int texIndexX, int texIndexY, std::span<const MistTex> points) {
    float best = maxDist;
    float result = 0;
    const Vec2 texel(static_cast<float>(texIndexX), static_cast<float>(texIndexY));
    for (const MistTex& point : points) {
        const float d = Distance(Vec2(point.scrX, point.scrY), texel);
        // The comparison with `best` is strict, so of two equally near sources the earlier one
        // decides. With sight 7 and fade 5 the reach is 12 texels: at distance 9 the result is 1 -
        // 2/5 = 0.6, at 12 it is 0.
        if (d < best && d <= point.sight + fade) {
            result = 1 - std::max(0.0f, d - point.sight) / fade;
            best = d;
        }
    }
    return result;
}

MistTex MistTex::ConvertEntityight(const Entityight& u, Handle<Camera> cam) {
    if (!cam) cam = PostEffectX::BattleCamera();
    // Without a camera the source lies out of every texel's reach.
    if (!cam) return {maxDist, maxDist, u.sight};
    // Pixels of the camera's target: the screen, or the grey screen's texture while that runs.
    const Vec3 screen = cam->WorldToScreen(u.worldPos);
    // At least 1, so that a target without a size cannot cause a division by zero.
    const float width = static_cast<float>(std::max(cam->pixelWidth(), 1));
    const float height = static_cast<float>(std::max(cam->pixelHeight(), 1));
    return {screen.x * PostMist3::texW / width, screen.y * PostMist3::texH / height, u.sight};
}

MistTex MistTex::AtScreenPoint(Vec2 point, float sight, int width, int height) {
    // Pointer positions are in screen pixels, so the screen's size is the divisor here, not a
    // camera's. On a screen 1920 wide, x = 480 becomes column 8 of a texture 32 wide.
    const float screenWidth = static_cast<float>(std::max(Screen::width(), 1));
    const float screenHeight = static_cast<float>(std::max(Screen::height(), 1));
    return {width * point.x / screenWidth, point.y / screenHeight * height, sight};
}

void WriteMist(Texture& texture, std::span<const MistTex> sources, bool fogIsOpaque) {
    for (int i = 0; i < texture.width(); ++i) {
        for (int j = 0; j < texture.height(); ++j) {
            const float clearing = MistTex::GetNear(i, j, sources);
            texture.SetPixel(i, j, kWhite * (fogIsOpaque ? 1 - clearing : clearing));
        }
    }
}

}  // namespace vuror
