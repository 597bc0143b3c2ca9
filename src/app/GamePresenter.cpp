/*
 * Passes the battle's requests to the camera manager or fog that exists at that moment. The
 * instance is looked up on every call, because the presenter outlives a single scene. Without a
 * camera manager the camera calls do nothing or return a null handle.
 */
#include "app/GamePresenter.h"

#include "camera/battle/BattleCameraMgr.h"
#include "camera/fog/Gray.h"
#include "camera/fog/PostEffectX.h"
#include "camera/fog/PostMist3.h"
#include "camera/scenes/MapPointsTool.h"
#include "platform/render/Camera.h"

namespace vuror {

void GamePresenter::FollowHero(UnitHandle hero, bool immediately) {
    if (const Handle<BattleCameraMgr> camera = BattleCameraMgr::Instance()) camera->SetRoleObj(hero, immediately);
}

void GamePresenter::InitCamera(const std::string& sceneId) {
    if (const Handle<BattleCameraMgr> camera = BattleCameraMgr::Instance()) camera->InitCamera(sceneId);
}

Handle<Transform> GamePresenter::BattleCamera() {
    const Handle<BattleCameraMgr> camera = BattleCameraMgr::Instance();
    const Handle<Camera> battleCamera = camera ? camera->BattleCamera() : nullptr;
    return battleCamera ? battleCamera->transform() : Handle<Transform>();
}

// A handler offered while there is no camera manager is dropped, not kept for later. To stop
// listening, pass a handler equal to the one added.
void GamePresenter::SetTouchUpListening(Delegate<void(Vec3)> handler, bool listening) {
    const Handle<BattleCameraMgr> camera = BattleCameraMgr::Instance();
    if (!camera) return;
    if (listening) {
        camera->OnTouchUp.Add(std::move(handler));
    } else {
        camera->OnTouchUp.Remove(handler);
    }
}

void GamePresenter::FinishGray() {
    PostEffectX::FinishGray();
}

void GamePresenter::InitNightExploration() {
    MapPointsTool::InitNightExplortion();
}

float GamePresenter::HeadUpScreenScale() {
    return Gray::HeadUpScreenScale();
}

// Nothing means that there is no fog at all, whereas false means that the fog leaves this place
// unmasked.
std::optional<bool> GamePresenter::IsMaskedByFog(int x, int y) {
    if (!PostMist3::Instance) return std::nullopt;
    return PostMist3::Instance->MaskBy(x, y);
}

}  // namespace vuror
