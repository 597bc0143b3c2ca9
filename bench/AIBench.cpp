#include "Arena.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

/// One chase tick: the search for a slot behind that many other attackers, and the path to it.
void BM_ChasePath(benchmark::State& state) {
    Arena arena;
    const UnitHandle hero = arena.SpawnHero();
    for (int i = 0; i < state.range(0); ++i) arena.SpawnMonster("wolf", {8, 0, 0})->MoveToTarget(hero);
    const UnitHandle chaser = arena.SpawnMonster("wolf", {8, 0, 3});
    for (auto _ : state) {
        hero->ReleaseArroundPoint(chaser);
        chaser->MoveToTarget(hero);
    }
    if (!chaser->isMoving()) state.SkipWithError("no path was found");
}
// No frame runs, so the requests' messages pile up; hence the fixed count.
BENCHMARK(BM_ChasePath)->Arg(0)->Arg(20)->Iterations(20000)->Unit(benchmark::kMicrosecond);

/// Whole frames of that many heroes against that many monsters. All see each other, and all tick in the same frame.
void BM_CrowdFrame(benchmark::State& state) {
    Arena arena;
    arena.AddHero("giant", "hp = 1e9, warning_range = 30");
    arena.AddMonster("troll", "hp = 1e9, warning_range = 30");
    const auto placeOf = [](int index, int side) { return Vec3(side * (4 + index / 10), 0, index % 10 - 5); };
    for (int i = 0; i < state.range(0); ++i) arena.SpawnHero("giant", placeOf(i, -1), {.ai = true});
    for (int i = 0; i < state.range(1); ++i) arena.SpawnMonster("troll", placeOf(i, 1), {.ai = true});
    arena.RunFrames(2);
    MeasureFrames(state);
}
BENCHMARK(BM_CrowdFrame)->Args({5, 50})->Args({50, 50})->Iterations(900)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vuror
