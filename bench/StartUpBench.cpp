#include <benchmark/benchmark.h>

#include "platform/scene/Scene.h"
#include "scenario/ClientHarness.h"

namespace vuror {
namespace {

using scenario::ClientHarness;

/// From nothing to the scripts' "CommonSDKLogin", at the client's own frame rate. The first start has no data folder.
void BM_StartToLogin(benchmark::State& state) {
    ClientHarness harness({.draws = false, .realTime = true});
    for (auto _ : state) {
        harness.Start();
        if (!harness.RunToLogin()) return state.SkipWithError("the client did not reach its login");
    }
}
BENCHMARK(BM_StartToLogin)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

/// From the player's yes to the login. The clock is stepped, so this is the work, without the frame that a file waits.
void BM_Update1000(benchmark::State& state) {
    std::map<std::string, std::string> files;
    for (int i = 0; i < 1000; ++i) files[fmt::format("small/{}.assetbundle", i)] = fmt::format("{:01000}", i);
    ClientHarness harness({.draws = false});
    harness.server().SetHotUpdate(true);
    harness.server().PublishClientVersion("1", "1.0.0");
    harness.server().PublishDataVersion("1", "1.0.0", {});
    harness.server().PublishDataVersion("1", "1.0.1", files);
    harness.Start();
    if (!harness.RunUntil([] { return !!Scene::Find("PopView/Right"); })) return state.SkipWithError("no question");

    for (auto _ : state) {
        harness.Tap("PopView/Right");
        if (!harness.RunToLogin(600)) return state.SkipWithError("the update did not finish");
    }
}
BENCHMARK(BM_Update1000)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vuror
