#include "ui/hud/HudTest.h"

#include "camera/CameraRoot.h"
#include "camera/battle/BattleCameraMgr.h"
#include "platform/os/Screen.h"
#include "platform/scene/Layers.h"
#include "scripting/Util.h"
#include "ui/hud/HudTypes.h"

namespace vuror {

void HudTest::SetUp() {
    // The UI's fixture names only its own layers; the battle's must stay as they are.
    std::vector<std::string> layers;
    for (int layer = 0; layer < Layers::kCount && !Layers::Name(layer).empty(); ++layer)
        layers.push_back(Layers::Name(layer));
    UiTest::SetUp();
    Layers::SetNames(layers);
    RegisterHudTypes(types());
    battleCamera = MakeCamera({0, 15, -18});
    battleCamera->transform().LookAt(kZero);
    battleCamera->cullingMask = ~Layers::Mask("UI");
    battleCamera->depth = uiCamera->depth - 1;
    // The head-up elements take the battle camera from its manager, which stays still here.
    const Handle<BattleCameraMgr> manager = Make<BattleCameraMgr>("BattleCameraMgr");
    manager->mcamera = battleCamera;
    manager->SetEnabled(false);
    Make<CameraRoot>("CameraRoot");
    Util::SetVariable("_G", "BattleCamera", battleCamera);
    Util::SetVariable("_G", "UiCamera", uiCamera);
    Do(R"(CameraRoot = {GetCamera = function(kind)
        if kind == 2 then return BattleCamera elseif kind == 3 then return UiCamera end
    end})");
}

Vec2 HudTest::OverField(Vec3 world) const {
    const Vec2 pixels(battleCamera->WorldToScreen(world));
    return (pixels - Vec2{Screen::width(), Screen::height()} * 0.5f) / root->pixelsPerUnit();
}

std::vector<int> HudTest::StepChanges(const std::function<int()>& read, int steps) {
    // Frames of exactly one physics step each.
    const int rate = Time::targetFrameRate();
    Time::SetTargetFrameRate(RoundToInt(1 / Time::kPhysicsStep));
    std::vector<int> changes;
    int last = read();
    for (int i = 0; i < steps; ++i) {
        RunFrames();
        if (read() != last) changes.push_back(last = read());
    }
    Time::SetTargetFrameRate(rate);
    return changes;
}

}  // namespace vuror
