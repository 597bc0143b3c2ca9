#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>

#include "scenario/Soak.h"

namespace vuror {
namespace {

using scenario::Soak;

constexpr double kMegabyte = 1e6;
constexpr int kSettledBattle = 10;
constexpr double kMostGrowth = 0.02;
constexpr double kMostResident = 100 * kMegabyte;

/// Random battles, undrawn, with the peak of resident memory up to the tenth and after it. Memory rises and falls by
/// whole blocks of the allocator from one battle to the next, so peaks compare where single readings would not. It
/// fails when the later peak is 2 % or more above the earlier one, or above 100 MB.
void BM_SoakMemory(benchmark::State& state) {
    const int battles = static_cast<int>(state.range(0));
    for (auto _ : state) {
        scenario::ClientHarness harness({.draws = false});
        Soak soak(harness, 1);
        double settled = 0;
        double later = 0;
        try {
            soak.Launch();
            for (int battle = 1; battle <= battles; ++battle) {
                soak.Play(soak.DrawBattle());
                double& peak = battle <= kSettledBattle ? settled : later;
                peak = std::max(peak, static_cast<double>(Soak::ResidentBytes()));
            }
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
        state.counters["MB_to_10"] = settled / kMegabyte;
        state.counters["MB_after_10"] = later / kMegabyte;
        state.counters["growth_%"] = 100 * (later - settled) / settled;
        if (later >= settled * (1 + kMostGrowth) || later > kMostResident) {
            const std::string figures = fmt::format(
                "resident memory peaks at {:.1f} MB up to the tenth battle and at "
                "{:.1f} MB after it",
                settled / kMegabyte, later / kMegabyte);
            return state.SkipWithError(figures.c_str());
        }
    }
}
BENCHMARK(BM_SoakMemory)->Arg(60)->UseRealTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace vuror
