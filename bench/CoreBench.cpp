/*
 * Times the pieces that a battle is built on: the message bus, coroutine tasks, a broadcast from a
 * unit, two string parsers and a log line below the level. The benchmarks that need a scene call
 * StartCore first, which resets the process and creates the object that carries the managers. The
 * string and log benchmarks run without it.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "core/CoreTypes.h"
#include "core/behaviour/MobaBehaviour.h"
#include "core/log/ClientLogger.h"
#include "core/message/MessageFacades.h"
#include "core/message/MobaMessageManager.h"
#include "core/task/CoroutineManager.h"
#include "core/util/StringUtils.h"
#include "platform/base/Time.h"
#include "platform/base/TypeRegistry.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace vuror {
namespace {

/// Hears every unit's messages and acts on its own, as a unit's components do.
class Listener : public MobaBehaviour {
public:
    void OnWound(const MobaMessage& message) {
        if (message.UnitID() == unitId) ++heard;
    }
    void onDie() { ++heard; }

    int unitId = 0;
    int heard = 0;
};

// The reset comes first, so that the clock, the types and the managers set up after it belong to
// this run. The managers must exist before a benchmark sends a message or starts a task.
void StartCore() {
    ResetProcessState();
    Time::SetClock(std::make_shared<SteppedClock>());
    TypeRegistry& types = TypeRegistry::Instance();
    RegisterSceneTypes(types);
    RegisterCoreTypes(types);
    // Registered by name, so that onDie can be reached through the type registry.
    types.Class<Listener, MobaBehaviour>("Bench.Listener").Method("onDie", &Listener::onDie);

    const Handle<SceneObject> host = SceneObject::Create("GlobalObject");
    host->AddComponent<TaskManager>();
    host->AddComponent<MobaMessageManager>();
}

/// The time includes the sends and the rest of the frame.
void BM_BusDrain(benchmark::State& state) {
    constexpr int kMessages = 1000;
    constexpr int kHandlers = 50;
    StartCore();
    for (int id = 0; id < kHandlers; ++id) {
        const Handle<Listener> listener = SceneObject::Create("unit")->AddComponent<Listener>();
        listener->unitId = id;
        EntityMessageManager::AddListener(EntityMessageType::Entity_Wound, {listener.get(), &Listener::OnWound});
    }
    // Each of the 1000 messages goes to all 50 listeners, which makes 50000 calls. Each id is sent
    // 20 messages, so only 1000 of those calls pass the id check and raise a count.
    const auto sendAndDrain = [] {
        for (int i = 0; i < kMessages; ++i)
            EntityMessageManager::SendMsg(EntityMessageType::Entity_Wound, i % kHandlers, i);
        FrameLoop::RunFrame();
    };
    sendAndDrain();  // The queue grows to its working size.

    const AllocationCounter allocations(state);
    for (auto _ : state) sendAndDrain();
    // The inverted rate turns the time of an iteration into time per call: an iteration of 1 ms
    // shows as 20 ns.
    state.counters["per_handler_call"] = benchmark::Counter(
        kMessages * kHandlers, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BusDrain);

// Never finishes by itself, so in BM_TaskChurn a task ends only through StopAllCoroutine.
Routine WaitRepeatedly() {
    while (true) co_await Seconds{0.05f};
}

/// Thousands of tasks start, wait and are stopped.
void BM_TaskChurn(benchmark::State& state) {
    constexpr int kTasks = 5000;
    StartCore();
    CoroutineManager tasks;
    // Each pass counts as 5000 iterations, so the reported time is that of one task, not of the
    // whole batch.
    while (state.KeepRunningBatch(kTasks)) {
        for (int i = 0; i < kTasks; ++i) tasks.StartCoroutine(WaitRepeatedly());
        FrameLoop::RunFrame();
        tasks.StopAllCoroutine();
        // These two frames are timed too, so any cleanup that stopped tasks leave to later frames
        // is part of the cost.
        FrameLoop::RunFrame();
        FrameLoop::RunFrame();
    }
}
BENCHMARK(BM_TaskChurn);

void BM_BroadCastMsg(benchmark::State& state) {
    StartCore();
    const Handle<Listener> unit = SceneObject::Create("unit")->AddComponent<Listener>();
    // With the unit's own there are five listeners in the tree.
    for (int i = 0; i < 4; ++i) SceneObject::Create("part", unit->trans())->AddComponent<Listener>();
    for (auto _ : state) unit->broadCastMsg(MobaBehaviour::MSG_DIE);
}
BENCHMARK(BM_BroadCastMsg);

void BM_GetStringValue(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(StringUtils::GetStringValue("buff_101, buff_102, buff_103, buff_104"));
}
BENCHMARK(BM_GetStringValue);

void BM_GetStringToFloat(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(StringUtils::GetStringToFloat("1.5,200,0.25,-3"));
}
BENCHMARK(BM_GetStringToFloat);

void BM_FilteredLogLine(benchmark::State& state) {
    // Info lies below Error, so the loop measures what a dropped line costs its caller.
    ClientLogger::SetLevel(LogLevel::Error);
    for (auto _ : state) ClientLogger::Info("unit {} takes {} damage", 3, 12.5f);
}
BENCHMARK(BM_FilteredLogLine);

}  // namespace
}  // namespace vuror
