/*
 * Times two scene costs on a stepped clock: cloning and destroying a figure of fifty objects, and
 * running frames while ten thousand routines sleep. Both benchmarks begin with StartEmptyScene, so
 * neither sees objects left by another.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "platform/base/Time.h"
#include "platform/base/TypeRegistry.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace vuror::platform {
namespace {

struct Joint : Behaviour {
    float stiffness = 1;
    Handle<Transform> anchor;
};

void StartEmptyScene() {
    ResetProcessState();
    Time::SetClock(std::make_shared<SteppedClock>());
    RegisterSceneTypes(TypeRegistry::Instance());
}

/// Fifty objects in chains of five, as a figure's bones are, with a component at the head of each chain.
void BM_Instantiate50(benchmark::State& state) {
    StartEmptyScene();
    TypeRegistry::Instance()
        .Class<Joint, Behaviour>("Bench.Joint")
        .Field("stiffness", &Joint::stiffness)
        .Field("anchor", &Joint::anchor);
    const AssetRef<Template> figure = Template::Create("Figure");
    Handle<SceneObject> last = figure->root();
    for (int i = 1; i < 50; ++i) {
        // True for bones 1, 6, 11 and so on to 46, which hang from the root; other bones hang from
        // the one before. That makes ten chains, the last of only four bones, and fifty objects
        // with the root.
        const bool startsChain = i % 5 == 1;
        last = SceneObject::Create(fmt::format("Bone{}", i), (startsChain ? figure->root() : last)->transform());
        if (startsChain) last->AddComponent<Joint>()->anchor = figure->root()->transform();
    }

    for (auto _ : state) {
        // The frame is timed along with the cloning, so cleanup done in it counts as part of the
        // cost.
        Destroy(Instantiate(figure));
        FrameLoop::RunFrame();
    }
}
BENCHMARK(BM_Instantiate50)->Unit(benchmark::kMicrosecond);

Routine Sleep() {
    // About 31 years, so no routine wakes during the run.
    co_await Seconds{1e9f};
}

void BM_Routines(benchmark::State& state) {
    StartEmptyScene();
    const Handle<Behaviour> host = SceneObject::Create("Host")->AddComponent<Behaviour>();
    for (int i = 0; i < 10'000; ++i) host->StartRoutine(Sleep());
    // Starting the routines is kept out of both the timing and the allocation count.
    for (int i = 0; i < 3; ++i) FrameLoop::RunFrame();

    const AllocationCounter allocations(state);
    for (auto _ : state) FrameLoop::RunFrame();
}
BENCHMARK(BM_Routines);

}  // namespace
}  // namespace vuror::platform
