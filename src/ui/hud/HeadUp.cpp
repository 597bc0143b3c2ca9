/*
 * Finds the two cameras and uses them to carry a point of the battle over to the UI.
 */
#include "ui/hud/HeadUp.h"

#include "battle/BattlePresenter.h"
#include "camera/CameraRoot.h"
#include "camera/battle/BattleCameraMgr.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

namespace vuror {

void HeadUpCameras::Find() {
    if (const Handle<BattleCameraMgr> manager = BattleCameraMgr::Instance()) battle = manager->BattleCamera();
    if (CameraRoot::Instance()) ui = CameraRoot::GetCamera(CameraType::UI);
}

// Call it only when `cameras.ready()` holds, as both handles are used untested.
Vec2 PlaceHeadUp(Transform& element, const HeadUpCameras& cameras, Vec3 anchor) {
    const Vec2 screen = Vec2(cameras.battle->WorldToScreen(anchor)) * BattlePresenter::Instance().HeadUpScreenScale();
    element.SetPosition(cameras.ui->ScreenToWorld({screen, 0}));
    // Read back after the world position is set, so only the depth changes.
    const Vec3 local = element.localPosition();
    element.SetLocalPosition({local.x, local.y, 0});
    return screen;
}

}  // namespace vuror
