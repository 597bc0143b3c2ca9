/*
 * Compares a battle frame with the camera following the hero to the same frame with the camera
 * switched off, in time and in allocations. CameraArena builds the rig from JSON and installs a
 * presenter that hands the battle's camera calls to the rig's BattleCameraMgr. It then starts the
 * battle, so calls made during the start already reach that camera. The benchmark moves the hero
 * itself, runs frames and checks at the end that the camera came along.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "Arena.h"
#include "battle/BattlePresenter.h"
#include "battle/MapPoints.h"
#include "camera/CameraRoot.h"
#include "camera/CameraTypes.h"
#include "camera/battle/BattleCameraMgr.h"
#include "platform/scene/FrameLoop.h"
#include "unit/Entity.h"
#include "unit/PlayerControlMgr.h"

namespace vuror {
namespace {

/// The battle camera's chain under a parent at the origin, and one camera point over the own spawn point.
constexpr std::string_view kRig = R"({"children": [
  {"name": "Rig", "components": [{"class": "BattleCameraMgr", "mcameraRoot": {"object": "Rig/Root"},
    "mzoomNode": {"object": "Rig/Root/Zoom"}, "mshakeNode": {"object": "Rig/Root/Zoom/Shake"},
    "mcamera": {"object": "Rig/Root/Zoom/Shake/Camera"}}],
   "children": [{"name": "Root", "children": [{"name": "Zoom", "children": [{"name": "Shake", "children": [
     {"name": "Camera", "tag": "MainCamera", "components": [{"class": "Camera"}]}]}]}]}]},
  {"name": "Points", "components": [{"class": "MapPoints", "cameraPointsList": [{"object": "Points/Camera/1"}],
    "lmSpawnPointsList": [{"object": "Points/Own/1"}], "blSpawnPointsList": [{"object": "Points/Enemy/1"}]}],
   "children": [
    {"name": "Camera", "children": [{"name": "1", "position": [0, 10, -10], "rotation": [45, 0, 0]}]},
    {"name": "Own", "children": [{"name": "1"}]},
    {"name": "Enemy", "children": [{"name": "1", "position": [0, 0, 35]}]}]}
]})";

class CameraArena : public Arena {
public:
    CameraArena() {
        // The types come first because the JSON of kRig names its components by class.
        RegisterCameraTypes(types());
        RegisterBattleCameraTypes(types());
        BattlePresenter::Install(&presenter_);
        Make<CameraRoot>("CameraRoot");
        Do("CameraRoot = {GetCamera = function() end}");
        // The arena's own MapPoints goes at once, before the rig brings another, so that a search
        // by type finds the rig's points.
        DestroyImmediate(Scene::FindFirst<MapPoints>()->object());
        Instantiate(TemplateFrom(kRig));
        // The manager exists only once the rig is instantiated, and the presenter uses it without
        // a null check, so this line must stay between Instantiate and StartBattle.
        presenter_.camera = BattleCameraMgr::Instance();
        SetScene("", {"camera_pos = 1, hero_1 = '1', monster_2 = {{{'wolf', 2, 1}}}"});
        StartBattle();
        Advance(1);
    }
    // The installed pointer leads to a member of this object, so it is withdrawn before the member
    // is destroyed.
    ~CameraArena() override { BattlePresenter::Install(nullptr); }

    Handle<BattleCameraMgr> camera() const { return presenter_.camera; }

private:
    struct Presenter : BattlePresenter {
        void FollowHero(UnitHandle hero, bool immediately) override { camera->SetRoleObj(hero, immediately); }
        void InitCamera(const std::string& sceneId) override { camera->InitCamera(sceneId); }
        Handle<BattleCameraMgr> camera;
    };
    Presenter presenter_;
};

/// A frame of a battle whose player's hero walks to and fro, with the camera following it (1) or switched off (0).
/// "allocations" must be the same for both: the follow allocates nothing.
void BM_BattleCameraFollow(benchmark::State& state) {
    CameraArena arena;
    const bool following = state.range(0) != 0;
    arena.camera()->SetEnabled(following);
    const UnitHandle hero = PlayerControlMgr::Instance().GetPlayer();
    if (!hero) return state.SkipWithError("no player's hero");
    Transform& walker = hero->transform();
    const Vec3 start = walker.position();
    // Created after the setup, so the allocations of building the arena are not counted.
    const AllocationCounter allocations(state);
    int frame = 0;
    for (auto _ : state) {
        // Out and back over 3 units, so the follow leaves and re-enters its circle.
        const float x = static_cast<float>(std::abs(frame++ % 60 - 30)) * 0.1f;
        // The offset is 3 at frame 0, falls by 0.1 a frame to 0 at frame 30, and is back at 2.9 at
        // frame 59.
        walker.SetPosition(start + Vec3(x, 0, 0));
        FrameLoop::RunFrame();
    }
    const Handle<BattleCameraMgr> camera = arena.camera();
    // The last of the 600 frames has number 599 and leaves the hero 2.9 units out, so a camera
    // that followed is well past 0.5. Another iteration count could end near the start and fail
    // this check.
    if (following && (camera->mroleObj != hero->transform() || camera->mcameraRoot->position().x < 0.5f)) {
        state.SkipWithError("the camera did not follow");
    }
}
BENCHMARK(BM_BattleCameraFollow)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vuror
