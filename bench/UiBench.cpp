/*
 * Times scrolling in two list grids that show many entries through item objects. ScrollGrid builds
 * the same scene for either grid type, fills it through the matching Fill overload, then moves the
 * view and runs a frame per iteration. Running each grid with 100 and with 100,000 entries shows
 * whether the cost depends on the length of the list.
 */
#include <benchmark/benchmark.h>

#include "platform/base/Time.h"
#include "platform/base/TypeRegistry.h"
#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/layout/ScrollView.h"
#include "ui/list/UIBetterGridView.h"
#include "ui/list/UISimpleWrapGrid.h"

namespace vuror {
namespace {

void ShowEntry(SceneObject& item, int index) {
    item.GetComponentInChildren<Label>()->SetText(fmt::format("Hero {:06}", index));
}

// The last argument is the entry to begin at: 20 of 100, or 49,970 of 100,000. The overloads
// differ in what the grid hands to its callback, an object here and a transform in the other.
void Fill(UISimpleWrapGrid& grid, Handle<SceneObject> item, int count) {
    grid.SetParam(
        item, [](Handle<SceneObject> bound, int index) { ShowEntry(*bound, index); }, count, count / 2 - 30);
}

void Fill(UIBetterGridView& grid, Handle<SceneObject> item, int count) {
    grid.SetParam(
        item, [](Handle<Transform> bound, int index) { ShowEntry(bound->object(), index); }, count, count / 2 - 30);
}

// Whole frames, without the rasteriser, of a four-column list that sweeps to and fro in the middle of its entries.
template <class Grid>
void ScrollGrid(benchmark::State& state) {
    constexpr int kFramesPerSweep = 25;
    constexpr float kUnitsPerFrame = 40;
    ResetProcessState();
    Time::SetClock(std::make_shared<SteppedClock>());
    for (const auto registerTypes : {RegisterSceneTypes, RegisterRenderTypes, RegisterPhysicsTypes, RegisterUiTypes}) {
        registerTypes(TypeRegistry::Instance());
    }

    const AssetRef<Template> item = Template::Create("Item");
    item->root()->AddComponent<Sprite>()->SetTouchable(true);
    SceneObject::Create("Name", item->root()->transform())->AddComponent<Label>()->SetDepth(1);
    const Handle<SceneObject> list = SceneObject::Create("List");
    list->AddComponent<Panel>()->SetSize({400, 550});
    const Handle<ScrollView> view = list->AddComponent<ScrollView>();
    const Handle<Grid> grid = SceneObject::Create("Grid", list->transform())->AddComponent<Grid>();
    grid->maxPerLine = 4;
    // Gives the new components a frame before the grid is filled.
    FrameLoop::RunFrame();
    Fill(*grid, item->root(), static_cast<int>(state.range(0)));

    int frame = 0;
    for (auto _ : state) {
        // Frames 0 to 24 move by +40 and frames 25 to 49 by -40, so a sweep covers 1000 units and
        // the view is asked to return every 50 frames.
        view->MoveBy({0, frame++ / kFramesPerSweep % 2 == 0 ? kUnitsPerFrame : -kUnitsPerFrame});
        FrameLoop::RunFrame();
    }
    // Shows how many item objects the grid holds, to set against the number of entries.
    state.counters["items"] = grid->transform().childCount();
    ResetProcessState();
}

void BM_GridScroll(benchmark::State& state) {
    ScrollGrid<UISimpleWrapGrid>(state);
}
BENCHMARK(BM_GridScroll)->Arg(100)->Arg(100000);

void BM_BetterGridScroll(benchmark::State& state) {
    ScrollGrid<UIBetterGridView>(state);
}
BENCHMARK(BM_BetterGridScroll)->Arg(100)->Arg(100000);

}  // namespace
}  // namespace vuror
