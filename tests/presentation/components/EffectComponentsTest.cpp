/*
 * Exercises the effect components against a live scene: a test builds a few objects, sets public
 * fields, lets frames or seconds pass, and reads the outcome from particle systems, materials,
 * transforms or activation flags. The base fixture registers the component types, and derived
 * fixtures add the scene that a group of tests shares. Fields are mostly set right after a
 * component is added and before the next frame runs, so that order matters when a test is changed.
 * Expected numbers rest on the components' default settings wherever a test does not set a field.
 * Tests that set the time scale to zero tell game time from time that passes in a pause.
 */
#include <set>

#include "battle/support/BattleTest.h"
#include "core/task/TaskManager.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "presentation/PresentationTypes.h"
#include "presentation/components/EffectDelayActive.h"
#include "presentation/components/EffectQualityAdapter.h"
#include "presentation/components/EffectScaler.h"
#include "presentation/components/GhostShadow.h"
#include "presentation/components/ParticleAdapter.h"
#include "presentation/components/RenderQueueModifier.h"
#include "presentation/components/SmallEffects.h"
#include "presentation/components/TextureScrollers.h"
#include "presentation/components/UVAnimCtrl.h"
#include "presentation/effect/CharacterEffect.h"
#include "resource/ResourceManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

using testing::ElementsAre;

class EffectComponentsTest : public BattleTest {
protected:
    // Base constructors run first in C++, so the types are registered before a derived fixture's
    // constructor or a test body adds a component.
    EffectComponentsTest() { RegisterEffectComponentTypes(types()); }

    /// A system with that maximum and rate under a new adapter.
    static Handle<ParticleAdapter> Adapter(int important, int maxParticles, float rate,
                                           std::vector<int> countVault = {}, std::vector<float> rateVault = {}) {
        // The component exists before its fields are filled in, so callers run a frame before they
        // ask for a budget step.
        const Handle<ParticleAdapter> adapter = Make<ParticleAdapter>("Budget");
        const Handle<ParticleSystem> system = adapter->object().AddComponent<ParticleSystem>();
        system->maxParticles = maxParticles;
        system->emissionRate = rate;
        adapter->important = important;
        adapter->ps = {system};
        // The vaults hold the floors for the systems in ps: countVault for the maximum, rateVault
        // for the emission rate. Left empty, they set no floor that the tests here run into.
        adapter->countVault = std::move(countVault);
        adapter->rateVault = std::move(rateVault);
        return adapter;
    }
    // Needs at least one entry in ps, which Adapter() guarantees; an adapter that has just
    // renderers in rd must not be passed here.
    static ParticleSystem& SystemOf(Handle<ParticleAdapter> adapter) { return *adapter->ps.front(); }
};

// A step halves the maximum and keeps four fifths of the rate, each held at its floor. The maximum
// goes 100, 50, then 25 is raised to 30. The rate goes 50, 40, 32 and on to 10.48576, and the
// eighth step would give 8.39, so it becomes 10.
TEST_F(EffectComponentsTest, ABudgetStepLowersCountAndRateDownToTheirFloors) {
    const auto adapter = Adapter(1, 100, 50, {30}, {10});
    RunFrames();
    const struct {
        int count;
        float rate;
    } steps[] = {{50, 40},      {30, 32},       {30, 25.6f},     {30, 20.48f},
                 {30, 16.384f}, {30, 13.1072f}, {30, 10.48576f}, {30, 10}};
    // The maximum rests at 30 from the second step, yet AdaptDown() still returns true because the
    // rate can fall. It returns false once both stand at their floors.
    for (const auto& [count, rate] : steps) {
        EXPECT_TRUE(ParticleAdapter::AdaptDown());
        EXPECT_EQ(SystemOf(adapter).maxParticles, count);
        EXPECT_NEAR(SystemOf(adapter).emissionRate, rate, 1e-3f);
    }
    EXPECT_FALSE(ParticleAdapter::AdaptDown());
}

// One call lowers the whole group with the smallest `important` value and leaves higher values
// alone. `second` already stands at both floors, so it belongs to the group without changing, and
// `single` shows what happens when halving leaves nothing.
TEST_F(EffectComponentsTest, TheLeastImportantAreLoweredFirstAndTogether) {
    const auto first = Adapter(1, 100, 50);
    const auto important = Adapter(2, 100, 50);
    const auto second = Adapter(1, 10, 10, {10}, {10});
    const auto single = Adapter(1, 1, 10, {0}, {10});
    RunFrames();
    EXPECT_TRUE(ParticleAdapter::AdaptDown());
    EXPECT_EQ(SystemOf(first).maxParticles, 50);
    EXPECT_EQ(SystemOf(important).maxParticles, 100);
    EXPECT_EQ(SystemOf(second).maxParticles, 10);
    // A single particle truncates to none: the emission stops and the maximum stays.
    EXPECT_FALSE(SystemOf(single).emissionEnabled);
    EXPECT_EQ(SystemOf(single).maxParticles, 1);

    // With `first` gone, the remaining adapters of importance 1 have nothing left to give:
    // `second` is at its floors and `single` no longer emits. The next step therefore passes on to
    // importance 2 and takes `important` from 100 to 50.
    platform::Destroy(first->object());
    RunFrames();
    EXPECT_THAT(ParticleAdapter::particles(), testing::SizeIs(3));
    EXPECT_TRUE(ParticleAdapter::AdaptDown());
    EXPECT_EQ(SystemOf(important).maxParticles, 50);
}

// The step is the share that is kept, not the share that is removed: 100 times 0.9 is 90. Without
// the cap, 1.5 would raise the maximum to 150 in a call meant to lower it. The rate has its own
// step and still goes from 50 to 40.
TEST_F(EffectComponentsTest, AStepAboveNineTenthsActsAsNineTenths) {
    const auto adapter = Adapter(1, 100, 50);
    adapter->countStep = 1.5f;
    RunFrames();
    ParticleAdapter::AdaptDown();
    EXPECT_EQ(SystemOf(adapter).maxParticles, 90);
    EXPECT_FLOAT_EQ(SystemOf(adapter).emissionRate, 40);
}

// The adapter sits on a child of the unit and lists the renderer in rd, with no particle system at
// all. Hiding and showing must reach that list through the unit, and both take effect within the
// call, without a frame in between.
TEST_F(EffectComponentsTest, AUnitHidingItsParticlesSwitchesTheBudgetsRenderers) {
    const Handle<CharacterEffect> unit = Make<CharacterEffect>("Unit");
    const Handle<MeshRenderer> glow = MeshRenderer::Create("Glow", Shape::Quad, nullptr, unit->transform());
    const Handle<ParticleAdapter> adapter = glow->object().AddComponent<ParticleAdapter>();
    adapter->rd = {glow};
    RunFrames();
    unit->SetParticlesVisible(false);
    EXPECT_FALSE(glow->enabled());
    unit->SetParticlesVisible(true);
    EXPECT_TRUE(glow->enabled());
}

// An effect object with a particle system, a play tool and the delay component that drives them,
// already one frame old when a test begins.
class DelayActiveTest : public EffectComponentsTest {
protected:
    DelayActiveTest() {
        globalObject->GetOrAddComponent<TaskManager>();
        // This first component comes up before the object has a tool. A second one is added after
        // the tool, and the first, which GetComponent finds ahead of it, is destroyed, so `effect`
        // ends up naming the component whose playTool is `tool`.
        effect = Make<EffectDelayActive>("Effect");
        system = effect->object().AddComponent<ParticleSystem>();
        tool = effect->object().AddComponent<EffectPlayTool>();
        effect = effect->object().AddComponent<EffectDelayActive>();
        platform::Destroy(effect->object().GetComponent<EffectDelayActive>());
        RunFrames();
    }
    Handle<EffectDelayActive> effect;
    Handle<ParticleSystem> system;
    Handle<EffectPlayTool> tool;
};

// The first call is due at 2 s and the second, made at 1 s, is due at 3 s. At 2.5 s the object is
// still active, which shows that the first call was dropped. At 3.1 s the second has run.
TEST_F(DelayActiveTest, HidingStopsTheToolAfterTheDelayAndALaterCallCancelsIt) {
    ASSERT_EQ(effect->playTool, tool);
    EXPECT_TRUE(system->isPlaying());
    effect->SetActive(false, 2);
    Advance(1);
    effect->SetActive(false, 2);
    Advance(1.5f);
    EXPECT_TRUE(effect->activeInHierarchy());
    EXPECT_TRUE(system->isPlaying());
    Advance(0.6f);
    EXPECT_FALSE(effect->activeInHierarchy());
}

// Even a delay of 0 does not activate the object inside the call; it takes until the frame has
// run.
TEST_F(DelayActiveTest, ShowingActivatesAtTheEndOfAFrameAndPlaysAtTheNext) {
    effect->object().SetActive(false);
    effect->SetActive(true, 0);
    EXPECT_FALSE(effect->activeInHierarchy());
    RunFrames();
    EXPECT_TRUE(effect->activeInHierarchy());
    // Stopping and clearing the system here removes whatever activation itself may have started,
    // so playing after the next frame can come just from the component's later play step.
    system->Stop();
    system->Clear();
    RunFrames();
    EXPECT_TRUE(system->isPlaying());
}

// While IsHighQuality is false, a request to hide has no effect on the object and is stored in
// ReactiveCall instead. Running the stored call later carries the request out.
TEST_F(DelayActiveTest, AShutOffEffectStaysAsItIsAndKeepsTheCall) {
    const Handle<EffectQualityAdapter> quality = effect->object().AddComponent<EffectQualityAdapter>();
    quality->IsHighQuality = false;
    effect->SetActive(false, 0);
    Advance(1);
    EXPECT_TRUE(effect->activeInHierarchy());
    ASSERT_TRUE(quality->ReactiveCall);

    // The flag has three states. An empty optional does not shut the effect off, so the stored
    // call gets through this time.
    quality->IsHighQuality = std::nullopt;
    quality->ReactiveCall();
    Advance(0.2f);
    EXPECT_FALSE(effect->activeInHierarchy());
    // Once more shut off, activating the node hides it again.
    quality->IsHighQuality = false;
    effect->object().SetActive(true);
    EXPECT_FALSE(effect->activeInHierarchy());
}

TEST_F(EffectComponentsTest, StoppingAToolFreezesItsAnimatorsAtTheStart) {
    const Handle<EffectPlayTool> tool = Make<EffectPlayTool>();
    const Handle<Animator> animator = tool->object().AddComponent<Animator>();
    // The animator was added after the tool, so the tool collects its objects again before Stop()
    // and Play() are expected to reach it.
    tool->CollectObjects();
    tool->Stop();
    EXPECT_EQ(animator->speed(), 0);
    tool->Play();
    EXPECT_EQ(animator->speed(), 1);
}

/// A sprite drawn by a panel whose calls start at queue 3000, and an effect of two renderers that share a material.
class RenderOrderTest : public EffectComponentsTest {
protected:
    RenderOrderTest() {
        panel = Make<Panel>("Ui");
        panel->queueMode = Panel::QueueMode::StartAt;
        widget = SceneObject::Create("Button", panel->transform())->AddComponent<Sprite>();
        effect = SceneObject::Create("Effect");
        shared = MakeAsset<Material>("glow", Shader::Find("Unlit"));
        for (const char* name : {"Front", "Back"}) {
            MeshRenderer::Create(name, Shape::Quad, nullptr, effect->transform())->SetSharedMaterial(shared);
        }
        // This renderer lies outside the effect but uses the same material. It tells a write to
        // the shared material, which it follows, from a write to one renderer's own copy, which it
        // does not.
        other = MeshRenderer::Create("Elsewhere", Shape::Quad, nullptr);
        other->SetSharedMaterial(shared);
    }
    // Reads through material(), the renderer's own copy, and not through sharedMaterial(). The
    // result is in child order, Front then Back, and a deactivated child still has its place in
    // it.
    std::vector<int> Queues() const {
        std::vector<int> queues;
        for (Handle<MeshRenderer> each : effect->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
            queues.push_back(each->material()->renderQueue());
        }
        return queues;
    }

    Handle<Panel> panel;
    Handle<Sprite> widget;
    Handle<SceneObject> effect;
    AssetRef<Material> shared;
    Handle<MeshRenderer> other;
};

// BACK means one below the widget's queue and FRONT one above it. A widget at 3000 gives 2999, and
// one at 3100 gives 3099 or 3101.
TEST_F(RenderOrderTest, AModifierFollowsItsWidgetsCallOnlyWhenThatMoves) {
    const Handle<RenderQueueModifier> modifier = effect->AddComponent<RenderQueueModifier>();
    const int before = shared->renderQueue();
    Advance(0.1f);
    EXPECT_THAT(Queues(), ElementsAre(before, before)) << "without a widget";

    modifier->SetTargetRenderType(widget, RenderQueueModifier::RenderType::BACK);
    Advance(0.1f);
    ASSERT_EQ(widget->renderQueue(), 3000);
    EXPECT_THAT(Queues(), ElementsAre(2999, 2999));
    EXPECT_EQ(shared->renderQueue(), before) << "the renderers' own copies change";

    // Its last queue is the same, so nothing is written again until the widget's call moves.
    effect->transform().child(0)->object().GetComponent<MeshRenderer>()->material()->SetRenderQueue(10);
    Advance(0.1f);
    EXPECT_THAT(Queues(), ElementsAre(10, 2999));
    panel->startingQueue = 3100;
    Advance(0.1f);
    EXPECT_THAT(Queues(), ElementsAre(3099, 3099));
    modifier->SetTargetRenderType(widget, RenderQueueModifier::RenderType::FRONT);
    Advance(0.1f);
    EXPECT_THAT(Queues(), ElementsAre(3101, 3101));

    // An undrawn widget has no draw call to follow, so the queues keep the last value written,
    // 3101, and do not fall back to the material's first one.
    widget->object().SetActive(false);
    Advance(0.1f);
    EXPECT_THAT(Queues(), ElementsAre(3101, 3101)) << "a widget not drawn";
}

// Unlike the modifier, this component writes to the shared material, so objects outside its own
// tree change too. The queue is the widget's plus the offset: 3000 + 5 = 3005.
TEST_F(RenderOrderTest, AParticleControlPutsTheSharedMaterialAfterItsWidgetEveryFrame) {
    // Deactivated before the control is added, so the count of two below proves that its search
    // includes inactive children.
    effect->transform().child(1)->object().SetActive(false);
    const Handle<ControlParticle> control = effect->AddComponent<ControlParticle>();
    const int before = shared->renderQueue();
    RunFrames(2);
    EXPECT_THAT(control->renders, testing::SizeIs(2)) << "inactive ones too";
    EXPECT_EQ(shared->renderQueue(), before) << "without a widget";

    control->SetWidget(widget, 5);
    RunFrames(2);
    EXPECT_EQ(shared->renderQueue(), 3005);
    EXPECT_EQ(other->sharedMaterial()->renderQueue(), 3005) << "every user of the material follows";
    shared->SetRenderQueue(1);
    RunFrames();
    EXPECT_EQ(shared->renderQueue(), 3005) << "written again each frame";

    // These offsets bring the sum to 0 and to -1. Neither is written, so the 7 set by hand stays;
    // a queue has to come out above zero to be applied.
    for (const int offset : {-3000, -3001}) {
        shared->SetRenderQueue(7);
        control->SetWidget(widget, offset);
        RunFrames(2);
        EXPECT_EQ(shared->renderQueue(), 7) << offset;
    }
}

// No frame runs between adding the component and the checks, so the queue of 4000 is set while the
// component is being added. That is why the inner system has to exist first.
TEST_F(RenderOrderTest, AFixedQueueTakesTheParticlesOfItsTreeOnly) {
    const Handle<ParticleSystem> inside =
        SceneObject::Create("Inside", effect->transform())->AddComponent<ParticleSystem>();
    const Handle<ParticleSystem> outside = Make<ParticleSystem>("Outside");
    effect->AddComponent<RenderQueue>();
    EXPECT_EQ(inside->renderer()->material()->renderQueue(), 4000);
    EXPECT_NE(outside->renderer()->material()->renderQueue(), 4000);
}

class ScalerTest : public EffectComponentsTest {
protected:
    ScalerTest() {
        root = SceneObject::Create("Effect");
        system = SceneObject::Create("Sparks", root->transform())->AddComponent<ParticleSystem>();
        system->startSize = 2;
        system->startSpeed = 4;
        system->gravityModifier = 1;
        // Switched off on purpose: both ways of scaling have to find systems on inactive children
        // as well.
        system->object().SetActive(false);
    }
    void ScaleTo(Vec3 scale) {
        root->transform().SetLocalScale(scale);
        RunFrames();
    }
    // Packs three unrelated numbers, size, speed and gravity, into a vector so that one IsAt check
    // covers them.
    Vec3 Values() const { return {system->startSize, system->startSpeed, system->gravityModifier}; }

    Handle<SceneObject> root;
    Handle<ParticleSystem> system;
};

// The values are the original 2, 4 and 1 times the x of the scale, worked out from the originals
// and not from the previous result. After 2, a scale of 3 gives a size of 6 and not 12. The way
// back from 0 to 3 depends on this, since a ratio of new to old scale would divide by zero.
TEST_F(ScalerTest, ParticlesFollowTheXOfTheScaleEvenThroughNothing) {
    root->AddComponent<EffectScaler>();
    RunFrames();
    EXPECT_THAT(Values(), IsAt(2, 4, 1));
    const struct {
        Vec3 scale;
        Vec3 values;
    } steps[] = {
        {{2, 5, 5}, {4, 8, 2}}, {{3, 3, 3}, {6, 12, 3}}, {{0, 3, 3}, {0, 0, 0}},
        {{0, 1, 1}, {0, 0, 0}}, {{3, 1, 1}, {6, 12, 3}}, {{1, 1, 1}, {2, 4, 1}},
    };
    for (const auto& [scale, values] : steps) {
        ScaleTo(scale);
        EXPECT_THAT(Values(), IsAt(values.x, values.y, values.z)) << scale.x;
    }
}

// The static call needs neither an EffectScaler on the object nor a frame: the values are
// multiplied at once, so 0.5 turns 2, 4 and 1 into 1, 2 and 0.5.
TEST_F(ScalerTest, TheStaticScaleReachesInactiveSystemsAndIgnoresOne) {
    EffectScaler::ScaleParticleSystem(root, 1);
    EXPECT_THAT(Values(), IsAt(2, 4, 1));
    EffectScaler::ScaleParticleSystem(root, 0.5f);
    EXPECT_THAT(Values(), IsAt(1, 2, 0.5f));
}

class GhostTest : public EffectComponentsTest {
protected:
    GhostTest() {
        content().AddFolder(SAMPLE_ART_DIR);
        AddTemplate("ghostly", R"({"template": {"asset": "art/figures/knight.glb"}})");
        body = Instantiate(ResourceManager::LoadObject("ghostly"));
        ghost = body->AddComponent<GhostShadow>();
    }
    // Counts the plain mesh renderers of the whole scene. The model adds none, as the zero before
    // Play() shows, so each one found is a ghost image. A test that adds another MeshRenderer
    // would upset these counts.
    static size_t Images() { return Scene::FindAll<MeshRenderer>().size(); }

    Handle<SceneObject> body;
    Handle<GhostShadow> ghost;
};

// Nothing appears until Play(true), and then the first image is there after one frame. Each image
// fades on a material of its own and is removed when its time is over.
TEST_F(GhostTest, PlayingLeavesFadingImagesAtTheRate) {
    ASSERT_TRUE(ghost->mrenderer);
    Advance(1);
    EXPECT_EQ(Images(), 0u);
    ghost->Play(true);
    RunFrames();
    EXPECT_EQ(ghost->imageCount(), 1u);
    const Handle<MeshRenderer> first = Scene::FindAll<MeshRenderer>().front();
    EXPECT_EQ(first->name(), body->name() + "_Ghost");
    EXPECT_GT(first->mesh()->geometry().vertices.size(), 0u);
    Advance(0.25f);
    EXPECT_LT(first->sharedMaterial()->color().a, 1);
    Advance(1);
    // A handle tests false once its object is destroyed, so the first image is gone about 1.25 s
    // after it appeared. The count is checked as a range because the number alive depends on where
    // the frames fall.
    EXPECT_FALSE(first);
    EXPECT_GE(Images(), 2u);
    EXPECT_LE(Images(), 4u);
}

TEST_F(GhostTest, ImagesGoWithTheComponentAndTakeTheirMeshAndMaterial) {
    ghost->Play(true);
    Advance(0.4f);
    ASSERT_GE(Images(), 2u);
    const Handle<MeshRenderer> image = Scene::FindAll<MeshRenderer>().front();
    // The mesh and the material are made for the image, so removing the renderer alone would leave
    // them behind. Their handles are kept to show that they go too.
    const Handle<Mesh> mesh = image->mesh();
    const Handle<Material> material = image->sharedMaterial().handle();
    platform::Destroy(ghost);
    RunFrames();
    EXPECT_EQ(Images(), 0u);
    EXPECT_FALSE(mesh);
    EXPECT_FALSE(material);
}

// Disabling the component leaves the images that are already out, while deactivating the model
// clears them together with their meshes and brings imageCount() to zero.
TEST_F(GhostTest, DeactivatingTheModelTakesItsImagesAlongButDisablingDoesNot) {
    ghost->Play(true);
    Advance(0.2f);
    ghost->SetEnabled(false);
    RunFrames();
    ASSERT_GE(Images(), 1u);
    const Handle<Mesh> mesh = Scene::FindAll<MeshRenderer>().front()->mesh();
    body->SetActive(false);
    RunFrames();
    EXPECT_EQ(Images(), 0u);
    EXPECT_FALSE(mesh);
    EXPECT_EQ(ghost->imageCount(), 0u);
}

// The default sheet has 4 columns and 4 rows, hence the texture scale of a quarter each way. The
// offset is read at the end of a row, where x has run through all four columns and stands at 1.
TEST_F(EffectComponentsTest, AFrameSheetWalksItsCellsRowByRow) {
    const Handle<MeshRenderer> renderer = MeshRenderer::Create("Sheet", Shape::Quad, Material::Stock("Unlit"));
    const Handle<UVAnimCtrl> sheet = renderer->object().AddComponent<UVAnimCtrl>();
    sheet->loop = false;
    EXPECT_EQ(renderer->material()->GetTextureScale(Material::kMainTexture), Vec2(0.25f, 0.25f));
    // 5 cells a second: a row lasts 0.8 s, and the frame that ends it shows the next.
    Advance(0.8f + kFrame / 2);
    EXPECT_EQ(sheet->stepy, 1);
    EXPECT_EQ(renderer->material()->GetTextureOffset(Material::kMainTexture), Vec2(1, 0.25f));
    // Three more rows of 0.8 s bring the total to four, and 4 times 0.25 is 1. Since loop is off,
    // the further second changes nothing.
    Advance(2.4f);
    EXPECT_EQ(renderer->material()->GetTextureOffset(Material::kMainTexture), Vec2(1, 1));
    Advance(1);
    EXPECT_EQ(renderer->material()->GetTextureOffset(Material::kMainTexture), Vec2(1, 1));

    // A sheet of 2 columns and 8 rows: a row lasts 0.4 s and each row is an eighth of the texture.
    const Handle<MeshRenderer> tall = MeshRenderer::Create("Tall", Shape::Quad, Material::Stock("Unlit"));
    const Handle<UVAnimCtrl> narrow = tall->object().AddComponent<UVAnimCtrl>();
    narrow->countX = 2;
    narrow->countY = 8;
    // Two rows of 0.4 s have passed, so stepy is 2 and y is 2 / 8 = 0.25. The extra half frame
    // keeps rounding in the summed frame times from leaving the row one frame short.
    Advance(0.8f + kFrame / 2);
    EXPECT_EQ(narrow->stepy, 2);
    EXPECT_EQ(tall->material()->GetTextureOffset(Material::kMainTexture), Vec2(1, 0.25f));

    sheet->SetIsEnable(false);
    RunFrames();
    EXPECT_FALSE(sheet->enabled());
    sheet->SetIsEnable(true);
    EXPECT_TRUE(sheet->enabled());
}

TEST_F(EffectComponentsTest, AScrollStepsEachFrameAndWrapsOrStopsOutsideOne) {
    for (const bool loop : {false, true}) {
        const Handle<MeshRenderer> renderer = MeshRenderer::Create("Scroll", Shape::Quad, Material::Stock("Unlit"));
        const Handle<UVAnimCtrl> scroll = renderer->object().AddComponent<UVAnimCtrl>();
        scroll->isOffset = true;
        scroll->loop = loop;
        scroll->ox = 0.3f;
        scroll->oy = -0.3f;
        // With game time stopped, a step scaled by elapsed time would be zero. Reaching 1.2 after
        // four frames shows that 0.3 is added per frame whatever the time scale.
        Time::SetScale(0);
        RunFrames(4);
        const auto offset = [&] { return renderer->material()->GetTextureOffset(Material::kMainTexture); };
        EXPECT_NEAR(offset().x, 1.2f, 1e-5f) << "per frame, paused too";
        EXPECT_NEAR(offset().y, -1.2f, 1e-5f);
        // A loop takes 1 off past either end, before the step: 1.2 becomes 0.5, 1.1 becomes 0.4 and so on, and
        // comes back to 1.2 on the fourteenth frame. Without a loop the offset stays where it left the range.
        RunFrames(10);
        EXPECT_NEAR(offset().x, 1.2f, 1e-4f) << "loop " << loop;
        EXPECT_NEAR(offset().y, -1.2f, 1e-4f) << "loop " << loop;
        Time::SetScale(1);
    }
    // Exactly -1 is still inside: it takes one more step, to -1.25, before the wrap or the stop.
    for (const bool loop : {false, true}) {
        const Handle<MeshRenderer> renderer = MeshRenderer::Create("Edge", Shape::Quad, Material::Stock("Unlit"));
        const Handle<UVAnimCtrl> scroll = renderer->object().AddComponent<UVAnimCtrl>();
        scroll->isOffset = true;
        scroll->loop = loop;
        // A quarter is exact in binary, so five steps give exactly -1.25 and the checks can
        // compare for equality. The sixth frame wraps first and then steps: -1.25 + 1 - 0.25 =
        // -0.5.
        scroll->oy = -0.25f;
        RunFrames(5);
        EXPECT_EQ(scroll->offsetY, -1.25f) << "loop " << loop;
        RunFrames();
        EXPECT_EQ(scroll->offsetY, loop ? -0.5f : -1.25f) << "loop " << loop;
    }
}

// The cell is drawn anew as frames pass, from 0 up to but not including the scroll speed. Two
// hundred frames give each of the five cells ample chance to appear, and the sorted set then
// proves both ends of the range. The x offset is not reduced to the row: cell 4 gives 1.
TEST_F(EffectComponentsTest, RandomCellsStayWithinTheScrollSpeed) {
    const Handle<MeshRenderer> renderer = MeshRenderer::Create("Sheet", Shape::Quad, Material::Stock("Unlit"));
    const Handle<UVdhC> cells = renderer->object().AddComponent<UVdhC>();
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) {
        RunFrames();
        seen.insert(cells->frame);
        // Cell 4 opens the second row, counted downward.
        const float row = cells->frame < 4 ? 0 : -0.25f;
        EXPECT_EQ(renderer->material()->GetTextureOffset(Material::kMainTexture), Vec2(cells->frame / 4, row));
    }
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(renderer->material()->GetTextureScale(Material::kMainTexture), Vec2(0.25f, 0.25f));
}

// The curve is read at the fraction of the current second, and its result, times 0.2, appears in
// the local z: at 0.5 s that is 0.1.
TEST_F(EffectComponentsTest, AWaveRepeatsEachSecondAndStandsStillInAPause) {
    const Handle<WaveController> wave = Make<WaveController>();
    wave->positionY = Curve::Linear(0, 0, 1, 1);
    wave->rotationY = 90;
    RunUntil([] { return Time::now() >= 0.5; });
    const Vec3 position = wave->transform().localPosition();
    // RunUntil() stops on the first frame at or past 0.5 s, so the expected value is worked out
    // from the actual clock and not from 0.5.
    EXPECT_NEAR(position.z, 0.2f * static_cast<float>(Time::now() - std::floor(Time::now())), 1e-4f);
    const Quat turned = wave->transform().localRotation();
    Time::SetScale(0);
    RunFrames(5);
    EXPECT_EQ(wave->transform().localPosition(), position);
    EXPECT_EQ(wave->transform().localRotation(), turned);
}

// At 5 cells a second, 1.0 s falls on cell 5. On the default 4 by 4 sheet that is column 1 of row
// 1, so x is 0.25 and y is 1 - 0.25 = 0.75.
TEST_F(EffectComponentsTest, TimedCellsFollowTheGameTime) {
    const Handle<MeshRenderer> renderer = MeshRenderer::Create("Sheet", Shape::Quad, Material::Stock("Unlit"));
    renderer->object().AddComponent<UVdh>();
    RunUntil([] { return Time::now() >= 1.0; });
    RunFrames(0);
    const Vec2 offset = renderer->material()->GetTextureOffset(Material::kMainTexture);
    const int n = static_cast<int>(std::floor(Time::now() * 5));
    EXPECT_EQ(n, 5);
    EXPECT_NEAR(offset.x, 0.25f, 1e-5f);
    EXPECT_NEAR(offset.y, 0.75f, 1e-5f);

    // Cell 5 of a sheet of 2 columns and 8 rows lies in row 2, an eighth of the texture each, counted downward.
    for (const bool random : {false, true}) {
        const Handle<MeshRenderer> tall = MeshRenderer::Create("Tall", Shape::Quad, Material::Stock("Unlit"));
        if (random) {
            const Handle<UVdhC> cells = tall->object().AddComponent<UVdhC>();
            cells->countX = 2;
            cells->countY = 8;
            // A scroll speed of 6 is the least that lets cell 5 be drawn; with a lower one the
            // wait below would never end.
            cells->scrollSpeed = 6;
            RunUntil([&] { return cells->frame == 5; });
            EXPECT_EQ(tall->material()->GetTextureOffset(Material::kMainTexture), Vec2(2.5f, -0.25f));
        } else {
            const Handle<UVdh> timed = tall->object().AddComponent<UVdh>();
            timed->countX = 2;
            timed->countY = 8;
            RunFrames();
            EXPECT_EQ(static_cast<int>(std::floor(Time::now() * 5)), 5);
            // The field keeps the downward offset, -2 / 8, while the material receives it with 1
            // added, 0.75. The random variant writes its negative offset as it is.
            EXPECT_NEAR(timed->offsetY, -0.25f, 1e-6f);
            EXPECT_NEAR(tall->material()->GetTextureOffset(Material::kMainTexture).y, 0.75f, 1e-5f);
        }
    }
}

// No systems give 0, and 1.5 and 3 give 3. One looping system makes the answer 10 even between
// systems of 20 and 30, so 10 replaces the maximum and does not compete with it. The children are
// added after the spell and no frame runs, so the search happens no earlier than the call.
TEST_F(EffectComponentsTest, ASpellLastsItsLongestSystemOrTenWhenOneLoops) {
    const struct {
        std::vector<std::pair<float, bool>> systems;
        float life;
    } cases[] = {{{}, 0}, {{{1.5f, false}, {3, false}}, 3}, {{{20, false}, {1, true}, {30, false}}, 10}};
    for (const auto& [systems, life] : cases) {
        const Handle<SpellBehaviour> spell = Make<SpellBehaviour>();
        for (const auto& [duration, loop] : systems) {
            const Handle<ParticleSystem> system =
                SceneObject::Create("S", spell->transform())->AddComponent<ParticleSystem>();
            system->duration = duration;
            system->loop = loop;
        }
        EXPECT_EQ(spell->getMaxParticleLife(), life);
    }
}

TEST_F(EffectComponentsTest, ATintTurnsRedOnceAndBackToWhatItWas) {
    const Handle<MeshRenderer> renderer = MeshRenderer::Create("Aim", Shape::Quad, Material::Stock("Unlit"));
    renderer->material()->SetColor(SetParticleColors::kTintColor, {0, 1, 0, 0.5f});
    const Handle<SetParticleColors> colours = renderer->object().AddComponent<SetParticleColors>();
    colours->SetRenderType(SetParticleColors::ColorType::red);
    EXPECT_EQ(renderer->material()->GetColor(SetParticleColors::kTintColor), Color(1, 0, 0, 1));
    // White is put in by hand to see whether a second request for red writes again. It does not,
    // because the type is already red.
    renderer->material()->SetColor(SetParticleColors::kTintColor, kWhite);
    colours->SetRenderType(SetParticleColors::ColorType::red);
    EXPECT_EQ(renderer->material()->GetColor(SetParticleColors::kTintColor), kWhite);
    // Going back to normal restores the green from before the first change, with its alpha of 0.5,
    // and not the white found on the material now.
    colours->SetRenderType(SetParticleColors::ColorType::normal);
    EXPECT_EQ(renderer->material()->GetColor(SetParticleColors::kTintColor), Color(0, 1, 0, 0.5f));
}

TEST_F(EffectComponentsTest, ABobbingObjectSwingsBetweenItsBottomAndItsHeight) {
    const Handle<Floatate> bob = Make<Floatate>();
    // Both start far outside the swing, so the first frame replaces them. The extremes may fall
    // between two frames, which is why the checks allow 0.01.
    float lowest = 10;
    float highest = -10;
    for (int i = 0; i < 90; ++i) {
        RunFrames();
        lowest = std::min(lowest, bob->transform().position().y);
        highest = std::max(highest, bob->transform().position().y);
    }
    EXPECT_NEAR(lowest, 0, 0.01f);
    EXPECT_NEAR(highest, 0.5f, 0.01f);
}

TEST_F(EffectComponentsTest, AReplayWaitsStrictlyLongerThanItsTimeAndNotInAPause) {
    const Handle<ReplayEffect> replay = Make<ReplayEffect>();
    const Handle<ParticleSystem> system = replay->object().AddComponent<ParticleSystem>();
    // Without a loop and with both times at 0.1 s, the system ends by itself well before the first
    // check, so playing later on can only mean a replay.
    system->loop = false;
    system->duration = 0.1f;
    system->startLifetime = 0.1f;
    replay->particles = {system};
    Advance(0.5f);
    EXPECT_FALSE(system->isPlaying());
    // Two seconds in a pause would be more than enough if they counted. The replay comes after 0.5
    // + 0.6 = 1.1 s of game time instead.
    Time::SetScale(0);
    Advance(2);
    EXPECT_FALSE(system->isPlaying());
    Time::SetScale(1);
    Advance(0.6f);
    EXPECT_TRUE(system->isPlaying());
}

TEST_F(EffectComponentsTest, AFollowingEffectKeepsItsOffsetAndAMissingTargetLeavesItWhereItIs) {
    const Handle<Transform> target = SceneObject::Create("Target")->transform();
    target->SetPosition({5, 0, 0});
    const Handle<EffectFollowBehavior> follow = Make<EffectFollowBehavior>("Ring");
    // A null target switches following off and the offset is dropped with it, so the effect does
    // not jump to (1, 2, 3).
    follow->SetFollowObj(nullptr, 1, 2, 3);
    EXPECT_FALSE(follow->isActive);
    EXPECT_THAT(follow->transform().position(), IsAt(0, 0, 0));

    // The position is applied within the call: (5, 0, 0) plus (0, 1, 0). Later moves of the target
    // are picked up as frames run.
    follow->SetFollowObj(target, 0, 1, 0);
    EXPECT_THAT(follow->transform().position(), IsAt(5, 1, 0));
    target->SetPosition({6, 0, 2});
    RunFrames();
    EXPECT_THAT(follow->transform().position(), IsAt(6, 1, 2));
    // Destroyed at once, so the effect meets a dead target on the very next frame and has to keep
    // its last position.
    DestroyImmediate(target->object());
    RunFrames();
    EXPECT_THAT(follow->transform().position(), IsAt(6, 1, 2));
}

// The effect hides its own object and the wait goes on while that object is inactive. After the
// pause, 0.4 s falls short of the 0.5 s delay and 0.2 s more passes it.
TEST_F(EffectComponentsTest, ADelayedEffectAppearsAfterItsGameTime) {
    const Handle<Delay> delay = Make<Delay>("Late");
    delay->delayTime = 0.5f;
    RunFrames();
    EXPECT_FALSE(delay->object().activeSelf());
    Time::SetScale(0);
    Advance(1);
    EXPECT_FALSE(delay->object().activeSelf());
    Time::SetScale(1);
    Advance(0.4f);
    EXPECT_FALSE(delay->object().activeSelf());
    Advance(0.2f);
    EXPECT_TRUE(delay->object().activeSelf());
}

// The systems last 1.5 s and 0.5 s. The spell is still there at 1.4 s, so the shorter one does not
// decide, and it is gone at 1.6 s.
TEST_F(EffectComponentsTest, ATimedSpellIsGoneOnceItsLongestSystemHasPlayed) {
    const Handle<SceneObject> spell = Instantiate(TemplateFrom(R"({"components": [{"class": "DestroySpellTimed"}],
        "children": [{"name": "A", "components": [{"class": "ParticleSystem", "duration": 1.5, "loop": false}]},
                     {"name": "B", "components": [{"class": "ParticleSystem", "duration": 0.5, "loop": false}]}]})"));
    Advance(1.4f);
    EXPECT_TRUE(spell);
    Advance(0.2f);
    EXPECT_FALSE(spell);
}

TEST_F(EffectComponentsTest, AnAddedEffectIsACopyUnderItsObjectInTheTemplatesPose) {
    const Handle<AddEffect> host = Make<AddEffect>("Host");
    host->transform().SetPosition({10, 0, 0});
    host->mEffect = TemplateFrom(R"({"name": "Spark", "position": [1, 2, 3], "scale": [2, 2, 2]})");
    RunFrames(2);
    ASSERT_EQ(host->transform().childCount(), 1);
    const Handle<Transform> copy = host->transform().child(0);
    EXPECT_THAT(copy->localPosition(), IsAt(1, 2, 3));
    EXPECT_THAT(copy->localScale(), IsAt(2, 2, 2));
    // The host is neither turned nor scaled, so the world position is a plain sum: 10 + 1 = 11 in
    // x. Keeping the template's pose as a world pose would give 1.
    EXPECT_THAT(copy->position(), IsAt(11, 2, 3));
}

// Two equal systems, one of them handed to a driver. Each needs at most 0.4 s to finish, so after
// a second in a pause the driven one has ended, while the other, stuck at its start, still counts
// as playing.
TEST_F(EffectComponentsTest, ASimulatedSystemPlaysOnInAPause) {
    const auto system = [] {
        const Handle<ParticleSystem> made = Make<ParticleSystem>("Sparks");
        made->loop = false;
        made->duration = 0.2f;
        made->startLifetime = 0.2f;
        made->Play();
        return made;
    };
    const Handle<ParticleSystem> frozen = system();
    const Handle<ParticleSystem> simulated = system();
    Make<SimulateParticle>("Driver")->SetParticleSystem(simulated);
    Time::SetScale(0);
    Advance(1);
    EXPECT_TRUE(frozen->isPlaying());
    EXPECT_FALSE(simulated->isPlaying());
}

// The mark is a child of the unit, so its local y is the height above the unit's origin. Without a
// host it stays at zero, even though its parent is a unit with a feet height.
TEST_F(EffectComponentsTest, AFootMarkStandsAtItsUnitsFeetHeight) {
    const UnitHandle wolf = SpawnMonster("wolf");
    wolf->feetHeight = 0.3f;
    const Handle<Snap2Feet> mark = Make<Snap2Feet>("Mark", wolf->transform());
    RunFrames();
    EXPECT_THAT(mark->transform().localPosition(), IsAt(0, 0, 0));
    mark->host = Handle<Entity>(wolf.get());
    RunFrames();
    EXPECT_THAT(mark->transform().localPosition(), IsAt(0, 0.3f, 0));
}

}  // namespace
}  // namespace vuror
