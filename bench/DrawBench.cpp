/*
 * Draws whole frames and times them until the graphics device has finished. BM_DrawBattle plays a
 * battle through the scenario harness. The other three share RunBattleFrames, which builds
 * figures, scenery, particles and a HUD in code, and differ only in the effect they put on the
 * camera. A fixed seed and a stepped clock make that scene repeatable. All report draw calls and
 * triangles as they stand after the loop, and save a picture if VUROR_SCREENSHOTS names a folder.
 */
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "camera/fog/PostEffectX.h"
#include "camera/fog/PostMist3.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/particles/ParticleRenderer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/device/GraphicsDevice.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UiRoot.h"
#include "scenario/Soak.h"

namespace vuror::platform {
namespace {

constexpr int kUnits = 25;
constexpr int kTrees = 120;
constexpr int kEffects = 12;
// Must match the position of "Hud" in the list given to Layers::SetNames, counted from 0.
constexpr int kUiLayer = 5;
constexpr int kWarmUpFrames = 40;
/// The heroes meet the first wave about then, and the fight lasts well beyond the frames measured.
constexpr int kBattleWarmUpFrames = 90;
constexpr int kBattleFrames = 300;

/// One ellipsoid of a figure, on a bone of its own.
struct Limb {
    // Also names the bone's object and the target of its animation curve, so the three must agree.
    const char* name;
    // Where the bone sits in the figure and the point the limb turns about. LeftArm has it at 1.5,
    // above its center at 1.15, so the arm swings from the shoulder.
    Vec3 joint;
    Vec3 center;
    Vec3 size;
    // Degrees about x at the end of the clip; it starts at the negative. Opposite signs make left
    // and right limbs move against each other.
    float swing;
};

constexpr Limb kLimbs[] = {
    {"Body", {0, 0.9f, 0}, {0, 1.2f, 0}, {0.75f, 0.9f, 0.55f}, 8},
    {"Head", {0, 1.6f, 0}, {0, 1.85f, 0}, {0.55f, 0.55f, 0.55f}, -6},
    {"LeftArm", {-0.45f, 1.5f, 0}, {-0.48f, 1.15f, 0}, {0.25f, 0.8f, 0.25f}, 50},
    {"RightArm", {0.45f, 1.5f, 0}, {0.48f, 1.15f, 0}, {0.25f, 0.8f, 0.25f}, -50},
    {"LeftLeg", {-0.2f, 0.9f, 0}, {-0.2f, 0.45f, 0}, {0.3f, 0.95f, 0.3f}, -35},
    {"RightLeg", {0.2f, 0.9f, 0}, {0.2f, 0.45f, 0}, {0.3f, 0.95f, 0.3f}, 35},
};

// Makes a new material at each call, so a value set on one unit's material does not change
// another's.
AssetRef<Material> Paint(std::string_view shader, Color color, AssetRef<Texture> texture = nullptr) {
    AssetRef<Material> material = MakeAsset<Material>("paint", Shader::Find(shader));
    material->SetColor(color);
    material->SetMainTexture(std::move(texture));
    return material;
}

AssetRef<Texture> Speckles(Random& random) {
    Image image(256, 256);
    for (int y = 0; y < image.height(); ++y) {
        // WithAlpha(1) keeps the texture opaque whatever the grey. Each pixel takes a number from
        // the shared Random, so another image size would also change the units' headings and the
        // trees' places.
        for (int x = 0; x < image.width(); ++x) image.SetPixel(x, y, (kWhite * random.Range(0.8f, 1.0f)).WithAlpha(1));
    }
    return MakeAsset<Texture>("speckles", image, TextureSampling{.mipmaps = true});
}

/// About 3,500 triangles.
AssetRef<Mesh> FigureMesh() {
    const Geometry& ball = Mesh::Stock(Shape::Sphere)->geometry();
    Geometry figure;
    std::vector<Mat4> bindPoses;
    for (const Limb& limb : kLimbs) {
        // The indices go in before the limb's vertices, while the vertex count is still the limb's
        // base. If the ball had 500 vertices, index 7 of the third limb would become 1007.
        for (const uint32_t index : ball.indices) figure.indices.push_back(index + figure.vertices.size());
        for (Vertex vertex : ball.vertices) {
            vertex.position = limb.center + vertex.position * limb.size;
            figure.vertices.push_back(vertex);
        }
        // Resize fills only the new entries, so earlier limbs keep their bone. The bone's number
        // is the count of bind poses before this limb adds its own: 0 for Body, 1 for Head.
        figure.skin.resize(figure.vertices.size(), {.bones = {static_cast<uint16_t>(bindPoses.size())}});
        // Undoes the bone's rest position. A head vertex at height 1.85 becomes 0.25 relative to
        // its joint at 1.6, and the resting bone puts it back at 1.85.
        bindPoses.push_back(ComposeMatrix(-limb.joint, kNoRotation, kOne));
    }
    return MakeAsset<Mesh>("figure", figure, bindPoses);
}

AssetRef<AnimationClip> RunningClip() {
    AssetRef<AnimationClip> clip = MakeAsset<AnimationClip>("run");
    clip->SetLoops(true);
    for (const Limb& limb : kLimbs) {
        // Over 0.6 seconds LeftArm turns from -50 to 50 degrees while RightArm turns from 50 to
        // -50.
        clip->SetCurve(limb.name, "localEulerAngles.x", Curve::EaseInOut(0, -limb.swing, 0.6f, limb.swing));
    }
    return clip;
}

/// Seven to a row.
Vec3 PlaceOfUnit(int index) {
    // Unit 0 stands at x -9, z -3.5. Unit 24, the last, has column 3 and row 3 and stands at x 0,
    // z 4.
    const int column = index % 7;
    const int row = index / 7;
    return {3.0f * static_cast<float>(column) - 9, 0, 2.5f * static_cast<float>(row) - 3.5f};
}

void AddUnits(Random& random) {
    // Mesh, clip and texture are shared by all units; materials and bones are each unit's own.
    const AssetRef<Mesh> mesh = FigureMesh();
    const AssetRef<AnimationClip> clip = RunningClip();
    const AssetRef<Texture> texture = Speckles(random);
    for (int i = 0; i < kUnits; ++i) {
        const Handle<SceneObject> unit = SceneObject::Create("Unit");
        unit->transform().SetLocalPose(PlaceOfUnit(i), FromEuler({0, random.Range(0.0f, 360.0f), 0}), kOne);
        std::vector<Handle<Transform>> bones;
        // The bones must be made in the order of kLimbs, since the mesh's skin refers to them by
        // number.
        for (const Limb& limb : kLimbs) {
            bones.emplace_back(SceneObject::Create(limb.name, unit->transform())->transform())
                ->SetLocalPosition(limb.joint);
        }
        const auto skin = unit->AddComponent<SkinnedMeshRenderer>();
        skin->SetMesh(mesh);
        skin->SetBones(bones);
        skin->SetMaterial(Paint("Hero/Battle", i % 2 ? Color{0.9f, 0.4f, 0.3f} : Color{0.35f, 0.55f, 0.95f}, texture));
        // Only unit 3 has an outline, and units 0, 8, 16 and 24 have a rim; the others get an
        // explicit 0.
        skin->material()->SetFloat("_OutlineWidth", i == 3 ? 0.08f : 0);
        skin->material()->SetFloat("_RimWidth", i % 8 == 0 ? 0.7f : 0);

        const auto player = unit->AddComponent<ClipPlayer>();
        player->AddClip(clip);
        player->Play(clip->name());
    }
}

void AddScenery(Random& random) {
    const Handle<Transform> root = SceneObject::Create("Scenery")->transform();
    // Gives back the renderer so that the caller can adjust it, as the ground does to cast no
    // shadow.
    const auto put = [&](Shape shape, const AssetRef<Material>& material, Vec3 position, Vec3 size) {
        const Handle<MeshRenderer> renderer = MeshRenderer::Create("Prop", shape, material, root);
        renderer->transform().SetLocalPose(position, kNoRotation, size);
        return renderer;
    };
    const AssetRef<Material> grass = Paint(ShaderNames::kLit, {0.45f, 0.62f, 0.3f}, Speckles(random));
    grass->SetTextureScale(Material::kMainTexture, Vec2(8));
    put(Shape::Plane, grass, kZero, Vec3(100))->SetCastsShadows(false);

    const AssetRef<Material> bark = Paint(ShaderNames::kLit, {0.45f, 0.3f, 0.2f});
    const AssetRef<Material> leaves = Paint(ShaderNames::kLit, {0.2f, 0.5f, 0.25f});
    for (int i = 0; i < kTrees; ++i) {
        // Every fourth tree, 30 in all, stands at z -9, between the camera and the units; the
        // other 90 stand behind them. The units take up z -3.5 to 4, so no trunk stands among
        // them.
        const Vec3 foot(random.Range(-45.0f, 45.0f), 0, i % 4 ? random.Range(7.0f, 18.0f) : -9);
        put(Shape::Cube, bark, foot + kUp, {0.4f, 2, 0.4f});
        put(Shape::Sphere, leaves, foot + kUp * 2.5f, Vec3(2.2f));
    }
    // Comes after the last prop, since the batch is made of what is under the root by then.
    MeshRenderer::CombineIntoStaticBatch(root->object());

    const Handle<Light> sun = SceneObject::Create("Sun")->AddComponent<Light>();
    sun->transform().SetEulerAngles({50, -35, 0});
    sun->color = {0.75f, 0.7f, 0.6f};
    sun->castsShadows = true;
    RenderSettings::current().fog = true;
}

void AddEffects() {
    for (int i = 0; i < kEffects; ++i) {
        const Handle<ParticleSystem> effect = SceneObject::Create("Effect")->AddComponent<ParticleSystem>();
        // Takes every other unit, from 0 to 22. With 25 units, up to 13 effects would still have a
        // unit each.
        effect->transform().SetPosition(PlaceOfUnit(2 * i) + kUp);
        effect->object().GetOrAddComponent<ParticleRenderer>();
        effect->emissionRate = 40;
        effect->startSpeed = 2;
        effect->startSize = 0.6f;
        effect->colorOverLife = {{1, 0.8f, 0.3f, 0.8f}, {1, 0.2f, 0, 0}};
    }
}

template <class T>
Handle<T> AddWidget(Transform& root, Vec2 position) {
    const Handle<SceneObject> object = SceneObject::Create("Widget", root);
    // The UI camera draws this layer alone and the battle camera leaves it out, so a widget on
    // another layer would show up in the wrong picture.
    object->SetLayer(kUiLayer);
    object->transform().SetLocalPosition({position, 0});
    return object->AddComponent<T>();
}

/// Gives a label for each unit.
std::vector<Handle<Label>> AddHud(const Camera& battleCamera) {
    const Handle<Camera> camera = SceneObject::Create("UiCamera")->AddComponent<Camera>();
    // The cast assigns all the settings in one go and leaves the rest of the camera alone.
    // Clearing depth only keeps the battle's picture beneath the HUD.
    static_cast<CameraSettings&>(*camera) = {.orthographic = true,
                                             .orthographicSize = 1,
                                             .nearClip = -10,
                                             .depth = 1,
                                             .cullingMask = Layers::Mask(kUiLayer),
                                             .clearMode = ClearMode::DepthOnly};
    const Handle<SceneObject> root = SceneObject::Create("Hud");
    root->SetLayer(kUiLayer);
    root->AddComponent<UiRoot>();
    const auto addBar = [&](Vec2 position, Vec2 size, Color color) {
        const Handle<TextureWidget> bar = AddWidget<TextureWidget>(root->transform(), position);
        bar->SetMainTexture(Texture::Stock("white"));
        bar->SetSize(size);
        bar->SetColor(color);
    };
    addBar({0, 295}, {1136, 50}, kBlack.WithAlpha(0.5f));
    // Squares along the lower edge, at x 500, 390, 280, 170 and 60.
    for (int i = 0; i < 5; ++i) addBar({500 - 110 * i, -255}, Vec2(100), {0.2f, 0.2f, 0.4f, 0.8f});

    std::vector<Handle<Label>> labels;
    for (int i = 0; i < kUnits; ++i) {
        // Turns viewport coordinates from 0 to 1 into HUD units around the center: (0.75, 0.5)
        // becomes (284, 0). This is done once, as the units stay in place, and it needs the battle
        // camera to be posed already.
        const Vec2 head = (Vec2(battleCamera.WorldToViewport(PlaceOfUnit(i) + kUp * 2.6f)) - 0.5f) * Vec2(1136, 640);
        addBar(head, {60, 7}, {0.2f, 0.9f, 0.2f});
        labels.push_back(AddWidget<Label>(root->transform(), head + Vec2(0, 16)));
        labels.back()->SetFontSize(16);
        labels.back()->SetEffect(Label::Effect::Outline);
        labels.back()->SetDepth(1);
    }
    return labels;
}

/// What a variant of the battle frame puts on the battle camera.
using ScreenEffect = void (*)(Camera& battleCamera);

// Expects a Display to exist and the process state to be fresh; the callers see to both. Units and
// scenery draw from the same Random, so swapping their order changes the scene.
void RunBattleFrames(benchmark::State& state, ScreenEffect screenEffect = nullptr) {
    // The fog's companion camera draws the scenery alone, on the map's layer.
    Layers::SetNames({"Default", "Ground", "Map", "Unit", "LockUI", "Hud"});
    const Handle<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->transform().SetPosition({0, 12, -12});
    camera->transform().LookAt(kZero);
    camera->fieldOfView = 45;
    camera->cullingMask = ~Layers::Mask(kUiLayer);
    Random random(1);
    AddUnits(random);
    AddScenery(random);
    AddEffects();
    const std::vector<Handle<Label>> labels = AddHud(*camera);
    if (const Handle<SceneObject> scenery = Scene::Find("Scenery")) scenery->SetLayerOfTree(Layers::Find("Map"));
    // Applied last, when the camera is posed and the scenery is on its layer.
    if (screenEffect) screenEffect(*camera);

    const auto runFrame = [&] {
        // One label changes in each frame, so a label's turn comes every 25 frames. Frame 1234
        // writes the number 234 to label 9.
        labels[Time::frame() % kUnits]->SetText(fmt::format("英雄 {}", Time::frame() % 1000));
        FrameLoop::RunFrame();
        // Waits for the device, so that its drawing falls inside the measured frame.
        Graphics::device().Finish();
    };
    // Untimed frames let the particles build up before the measurement.
    for (int i = 0; i < kWarmUpFrames; ++i) runFrame();
    for (auto _ : state) runFrame();
    state.counters["drawCalls"] = Graphics::statistics().drawCalls;
    state.counters["triangles"] = Graphics::statistics().triangles;
    if (const char* folder = std::getenv("VUROR_SCREENSHOTS")) {
        Graphics::SaveScreenshot(std::filesystem::path(folder) / "DrawBattle.png");
    }
}

/// A frame of the sample's own battle at 1280 x 720, to the last pixel: the five heroes against the Meadow's first
/// wave, on auto, with the battle's HUD, head bars and floating numbers. The stepped clock keeps it the same fight in
/// every run.
void BM_DrawBattle(benchmark::State& state) {
    scenario::ClientHarness harness;
    scenario::Soak soak(harness, 1);
    // A failed launch or entry is reported as this benchmark's error and does not end the whole
    // run.
    try {
        soak.Launch();
        scenario::BattlePlan plan = soak.DrawBattle();
        // The kind and the line-up replace what was drawn; the plan's other fields stay as
        // DrawBattle gave them.
        plan.kind = "waves";
        plan.lineUp = {"1001", "1002", "1003", "1004", "1005"};
        soak.Enter(plan);
    } catch (const std::exception& error) {
        return state.SkipWithError(error.what());
    }
    harness.RunFrames(kBattleWarmUpFrames);
    for (auto _ : state) {
        harness.RunFrames();
        Graphics::device().Finish();
    }
    state.counters["drawCalls"] = Graphics::statistics().drawCalls;
    state.counters["triangles"] = Graphics::statistics().triangles;
    if (const char* folder = std::getenv("VUROR_SCREENSHOTS")) {
        Graphics::SaveScreenshot(std::filesystem::path(folder) / "DrawBattle.png");
    }
}
// Real time, because waiting for the device need not show up as processor time of this thread.
BENCHMARK(BM_DrawBattle)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(kBattleFrames);

// A whole frame at 1280 x 720 of figures made here: animated units with shadows, scenery, particles and a changing HUD.
void BM_DrawFigures(benchmark::State& state) {
    ResetProcessState();
    // Set after the reset, so that it is the clock this run uses.
    Time::SetClock(std::make_shared<SteppedClock>());
    {
        // The inner block destroys the display before the closing reset.
        const Display display({.offScreen = true});
        RunBattleFrames(state);
    }
    ResetProcessState();
}
BENCHMARK(BM_DrawFigures)->UseRealTime()->Unit(benchmark::kMillisecond);

// The figures with the fog of war over them: a second pass of the scenery at 480 x 270 and the overlay.
void BM_DrawBattleWithFog(benchmark::State& state) {
    ResetProcessState();
    Time::SetClock(std::make_shared<SteppedClock>());
    {
        const Display display({.offScreen = true});
        // Must capture nothing: ScreenEffect is a plain function pointer, to which only a lambda
        // without captures converts.
        RunBattleFrames(state, [](Camera& camera) { PostMist3::SetMistPerspect(&camera); });
    }
    ResetProcessState();
}
BENCHMARK(BM_DrawBattleWithFog)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same in grey: the battle drawn at half size into a texture and copied to the screen through the grey shader.
void BM_DrawBattleWithGrey(benchmark::State& state) {
    ResetProcessState();
    Time::SetClock(std::make_shared<SteppedClock>());
    {
        const Display display({.offScreen = true});
        RunBattleFrames(state, [](Camera& camera) { camera.object().AddComponent<Gray>()->DoGrayOnEffect(1); });
    }
    ResetProcessState();
}
BENCHMARK(BM_DrawBattleWithGrey)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vuror::platform
