// `LuaHelper`: what a camera sees as a UI texture, and points between the UI, the screen and the ground.

#include "core/log/ClientLogger.h"
#include "platform/base/TypeRegistry.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/events/InputCamera.h"
#include "scripting/LuaHelper.h"
#include "scripting/api/ScriptApiTypes.h"
#include "ui/widget/SmallWidgets.h"

namespace vuror {
namespace {

constexpr float kFarthestGround = 1000;

/// The camera keeps it as its target, and draws into it once at once.
AssetRef<RenderTexture> GetCamRenderTex(Camera& cam, int width, int height) {
    AssetRef<RenderTexture>& target = cam.targetTexture;
    if (target && (target->width() != width || target->height() != height)) DestroyImmediate(target);
    if (!target) {
        target = MakeAsset<RenderTexture>(cam.name(), width, height);
        target->SetSampling({.filter = TextureFilter::Trilinear, .wrap = TextureWrap::Clamp});
    }
    cam.RenderNow();
    return target;
}

void SetTextCamRender(Handle<Camera> cam, Handle<TextureWidget> texture, int width, int height) {
    if (!texture) return ClientLogger::Error("texture is null");
    texture->SetMainTexture(GetCamRenderTex(*cam, width, height));
}

void SetTextCamRenderRotatable(Handle<SceneObject> target, Handle<Camera> cam, Handle<TextureWidget> texture, int width,
                               int height) {
    if (cam || !texture) SetTextCamRender(cam, texture, width, height);
    if (texture) texture->object().GetOrAddComponent<TextureRotatable>()->SetData(target, width, height);
}

/// The point of the ground that a point of the UI covers; nothing over the sky.
std::optional<Vec3> GetGroundPositionFromUIPosition(Vec3 uiPoint) {
    const Vec2 onScreen = InputCamera::mainCamera()->WorldToScreen(uiPoint);
    const auto hit = Physics::CastRay(Camera::Main()->ScreenRay(onScreen), kFarthestGround, Layers::Mask("Ground"));
    return hit ? std::optional(hit->point) : std::nullopt;
}

}  // namespace

void RegisterCameraHelpers(TypeRegistry& types) {
    types.Extend<LuaHelper>()
        .StaticMethod("GetCamRenderTex", &GetCamRenderTex)
        .StaticMethod("SetTextCamRender", &SetTextCamRender)
        .StaticMethod("SetTextCamRenderRotatable", &SetTextCamRenderRotatable)
        .StaticMethod("GetUIPosition", [](Vec3 pos) { return InputCamera::currentCamera()->WorldToScreen(pos); })
        .StaticMethod("GetGroundPositionFromUIPosition", &GetGroundPositionFromUIPosition);
}

}  // namespace vuror
