#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "scenario/Soak.h"

namespace vuror {
namespace {

using scenario::Soak;

constexpr double kMegabyte = 1e6;
/// Memory after the tenth battle, and the most that it may grow by the last.
constexpr int kSettledBattle = 10;
constexpr double kMostGrowth = 0.02;
constexpr double kMostResident = 100 * kMegabyte;

/// Random battles, undrawn, with resident memory once the tenth is over and at the end. It fails when memory grows by
/// 2 % or more after the tenth, or passes 100 MB.
void BM_SoakMemory(benchmark::State& state) {
    const int battles = static_cast<int>(state.range(0));
    for (auto _ : state) {
        scenario::ClientHarness harness({.draws = false});
        Soak soak(harness, 1);
        double settled = 0;
        try {
            soak.Launch();
            for (int battle = 1; battle <= battles; ++battle) {
                soak.Play(soak.DrawBattle());
                if (battle == kSettledBattle) settled = static_cast<double>(Soak::ResidentBytes());
            }
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
        const double last = static_cast<double>(Soak::ResidentBytes());
        state.counters["MB_after_10"] = settled / kMegabyte;
        state.counters["MB_at_end"] = last / kMegabyte;
        state.counters["growth_%"] = 100 * (last - settled) / settled;
        if (last > settled * (1 + kMostGrowth) || last > kMostResident)
            return state.SkipWithError(
                fmt::format(
                    "resident memory grows too much: {:.1f} MB after the tenth battle, {:.1f} MB after the last",
                    settled / kMegabyte, last / kMegabyte)
                    .c_str());
    }
}
BENCHMARK(BM_SoakMemory)->Arg(60)->UseRealTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace vuror
