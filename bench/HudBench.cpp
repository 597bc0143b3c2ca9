/*
 * Times the battle UI without drawing it. HudArena builds what the two benchmarks share:
 * registered types, fonts, a UI root, a battle camera, script access to both cameras, and two
 * templates. BM_Hud hangs bars and numbers on walking units and times whole frames, so it measures
 * the units' movement together with the UI that follows them. BM_HudNumber runs no frames of its
 * own and times only the life of one number.
 */
#include "Arena.h"
#include "camera/CameraRoot.h"
#include "camera/battle/BattleCameraMgr.h"
#include "platform/base/Json.h"
#include "platform/base/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/scene/ObjectReader.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiTypes.h"
#include "scripting/Util.h"
#include "ui/hud/HudTypes.h"
#include "ui/hud/HurtPointUpdate.h"
#include "ui/hud/UIBloodBar.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr std::string_view kRoot = R"({"name": "UIRoot", "layer": "UI",
    "components": [{"class": "UiRoot", "scaling": "Pixels"}, {"class": "Panel"}],
    "children": [{"name": "Camera", "components": [{"class": "Camera", "orthographic": true, "orthographicSize": 1,
                                                    "nearClip": -10, "farClip": 10}]}]})";
constexpr std::string_view kBar = R"({"name": "Bar", "layer": "UI", "components": [
    {"class": "UIBloodBar", "node": {"object": "Node"}, "mfrontBloodSprite": {"object": "Node/Front"},
     "mslideBloodSprite": {"object": "Node/Slide"}}],
  "children": [{"name": "Node", "layer": "UI", "children": [
    {"name": "Slide", "layer": "UI", "components": [{"class": "Sprite", "size": [128, 12], "color": "#FFFFFF"}]},
    {"name": "Front", "layer": "UI", "components": [{"class": "Sprite", "size": [128, 12], "color": "#FF0000"}]}]}]})";
constexpr std::string_view kNumber = R"({"name": "Number", "layer": "UI", "components": [
    {"class": "UIBattleFont", "wenzi": {"object": "Move/Word"}, "shuzi": {"object": "Move/Number"}},
    {"class": "HurtPointUpdate", "moveItem": {"object": "Move"}, "label": {"object": ""}}],
  "children": [{"name": "Move", "layer": "UI", "children": [
    {"name": "Word", "layer": "UI", "components": [{"class": "Label"}]},
    {"name": "Number", "layer": "UI", "components": [{"class": "Label"}]}]}]})";

/// The battle with a UI over it, and the scripts' camera root.
struct HudArena : Arena {
    // The JSON texts name their components by class, so the UI and HUD types must be registered
    // before the first ReadTemplate.
    HudArena() {
        RegisterUiTypes(TypeRegistry::Instance());
        RegisterHudTypes(TypeRegistry::Instance());
        for (const char* font : {"GongjiFont", "DiaoxueFont", "BaojiFont", "BaojiFontLM", "HuixueFont"}) {
            AddTemplate(font, R"({"components": [{"class": "BitmapFont"}]})");
        }
        const Handle<SceneObject> ui = Instantiate(ReadTemplate("UIRoot", ParseJson(kRoot), nullptr));
        root = ui->transform();
        const Handle<SceneObject> camera = SceneObject::Create("BattleCamera");
        // Thirty up and thirty-six back, facing the origin, gives a downward tilt of about 40
        // degrees onto the ground where the units stand.
        camera->transform().SetPosition({0, 30, -36});
        camera->transform().LookAt(kZero);
        const Handle<Camera> battleCamera = camera->AddComponent<Camera>();
        const Handle<BattleCameraMgr> manager = SceneObject::Create("BattleCameraMgr")->AddComponent<BattleCameraMgr>();
        manager->mcamera = battleCamera;
        manager->SetEnabled(false);
        SceneObject::Create("CameraRoot")->AddComponent<CameraRoot>();
        Util::SetVariable("_G", "BattleCamera", battleCamera);
        Util::SetVariable("_G", "UiCamera", ui->GetComponentInChildren<Camera>());
        // The function reads both globals when it is called, not when it is defined. Kind 2 gives
        // the battle camera, kind 3 the UI's own, and any other kind nil.
        Do(R"(CameraRoot = {GetCamera = function(kind)
            if kind == 2 then return BattleCamera elseif kind == 3 then return UiCamera end
        end})");
        // The texts are parsed once here. Bars and numbers are then instances of these templates,
        // so no JSON is read inside a timed loop.
        bar = ReadTemplate("Bar", ParseJson(kBar), nullptr);
        number = ReadTemplate("Number", ParseJson(kNumber), nullptr);
    }

    Handle<HurtPointUpdate> MakeNumber(UnitHandle unit) {
        const Handle<HurtPointUpdate> made = Instantiate(number, root)->GetComponent<HurtPointUpdate>();
        made->SetHero(unit);
        made->SetText(static_cast<int>(BattleFontType::BaoJiBL), "", 1234);
        return made;
    }

    Handle<Transform> root;
    AssetRef<Template> bar;
    AssetRef<Template> number;
};

// Whole frames of 50 walking units with a bar each and two numbers over each, undrawn.
void BM_Hud(benchmark::State& state) {
    constexpr int kUnits = 50;
    HudArena arena;
    std::vector<UnitHandle> units;
    Handle<UIBloodBar> last;
    for (int i = 0; i < kUnits; ++i) {
        const int column = i % 10;
        const int row = i / 10;
        // Ten columns by five rows, 4 apart: unit 0 stands at (-20, 0, -10) and unit 49 at (16, 0,
        // 6).
        const UnitHandle unit = arena.SpawnMonster(
            "wolf", {static_cast<float>(column) * 4.0f - 20, 0, static_cast<float>(row) * 4.0f - 10});
        last = Instantiate(arena.bar, arena.root)->GetComponent<UIBloodBar>();
        last->SetTargetUnit(unit);
        arena.MakeNumber(unit);
        arena.MakeNumber(unit);
        units.push_back(unit);
    }
    // These frames give the bars time to reach their places and stay out of the timing. If the
    // check below fails, SkipWithError keeps the timed loop from running.
    arena.RunFrames(2);
    if (last->transform().localPosition() == kZero) state.SkipWithError("the bars are not placed");
    int frame = 0;
    for (auto _ : state) {
        // Frames 0 to 9 step right by 0.1 and frames 10 to 19 step back, so the units stay within
        // about 1 of their places however many iterations run.
        const Vec3 step = kRight * (frame++ % 20 < 10 ? 0.1f : -0.1f);
        for (const UnitHandle& unit : units) unit->transform().SetPosition(unit->position() + step);
        FrameLoop::RunFrame();
    }
}
BENCHMARK(BM_Hud)->Unit(benchmark::kMillisecond);

// Making a number and destroying it: its five fonts come from the cache.
void BM_HudNumber(benchmark::State& state) {
    HudArena arena;
    const UnitHandle wolf = arena.SpawnMonster("wolf");
    // Destroying within the iteration keeps numbers from piling up under the root.
    for (auto _ : state) DestroyImmediate(&arena.MakeNumber(wolf)->object());
}
BENCHMARK(BM_HudNumber)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vuror
