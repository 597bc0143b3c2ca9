/*
 * Times parts of a battle: whole melee frames, a model preload, the spawning of a wave, unit
 * lookups, one wound message, the reading of the damage log, and battles started and left over and
 * over. Each function builds its own Arena and does its setup ahead of the timing loop, where the
 * library's clock does not run. Work that must be repeated for each iteration but not measured
 * sits between PauseTiming and ResumeTiming.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "Arena.h"
#include "battle/DamageManager.h"
#include "battle/spawn/GameSpawner.h"
#include "core/message/MobaMessageManager.h"
#include "resource/ResourceManager.h"
#include "resource/ResourceTable.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

void BM_BattleFrame(benchmark::State& state) {
    Arena arena;
    arena.StartMelee(static_cast<int>(state.range(0)));
    int wounds = 0;
    // Added after StartMelee, so the wounds dealt during its closing Advance are not counted. The
    // counter is an average: 1800 wounds in 900 frames show as 2.
    MessageFacade::AddListener(EntityMessageType::Entity_Wound, [&wounds](const MobaMessage&) { ++wounds; });

    MeasureFrames(state);
    state.counters["wounds"] = benchmark::Counter(wounds, benchmark::Counter::kAvgIterations);
}
// With a fixed count every crowd size plays the same 900 frames. A count chosen by the library
// would depend on speed and so cover a longer or shorter stretch of the fight.
BENCHMARK(BM_BattleFrame)->Arg(25)->Arg(100)->Arg(400)->Iterations(900)->Unit(benchmark::kMillisecond);

void BM_PreloadModelAgainstLargeTable(benchmark::State& state) {
    Arena arena;
    arena.StartEmptyBattle();
    ValueMap rows;
    // Twenty rows share a bundle: effect_0 to effect_19 name hero_0, and the 20000 rows name 1000
    // bundles.
    for (int i = 0; i < 20000; ++i) {
        rows.Set(fmt::format("effect_{}", i),
                 ValueMap{{"type", 2}, {"bundle", fmt::format("effects/hero_{}", i / 20)}});
    }
    ResourceTable::Set(rows);
    const Handle<GameSpawner> spawner = GameManager::GetSpawner();
    // No frame runs inside the loop, so work that the routine leaves to a later frame is not in
    // the time.
    for (auto _ : state) spawner->StartRoutine(spawner->PreLoadCharacterResources("figure_actor"));
}
BENCHMARK(BM_PreloadModelAgainstLargeTable)->Unit(benchmark::kMicrosecond);

void BM_SpawnWaveOfTenFromWarmPool(benchmark::State& state) {
    Arena arena;
    arena.StartEmptyBattle();
    const EntityVo wolf(EntityType::Monster, "wolf", 1, CharacterAIType::AI_Monster, PlayerType::Me, 0);
    // The count matches the ten spawns of an iteration.
    Spawner::LoadEntityVo(wolf, TeamType::BL, 10);
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) GameManager::GetSpawner()->doSpawnInstance(wolf, "Monster", TeamType::BL, 0);
        // Clearing the monsters and the frame after it happen with the clock stopped, so the time
        // holds the ten spawns alone.
        state.PauseTiming();
        Arena::map().ClearMonsters();
        arena.RunFrames();
        state.ResumeTiming();
    }
}
// The untimed clearing is invisible to the library when it picks a count by measured time; 200
// waves keep the real duration bounded.
BENCHMARK(BM_SpawnWaveOfTenFromWarmPool)->Iterations(200)->Unit(benchmark::kMicrosecond);

void BM_FindUnitAndTeamList(benchmark::State& state) {
    Arena arena;
    int unitId = 0;
    // Ends as the id of the last of the 100 monsters.
    for (int i = 0; i < 100; ++i) unitId = arena.SpawnMonster()->unique_id;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Arena::map().GetUnit(unitId));
        benchmark::DoNotOptimize(Arena::map().GetMapEntity(TeamType::BL, TargetTag::All));
    }
}
BENCHMARK(BM_FindUnitAndTeamList);

void BM_WoundMessageOfAPlainMonster(benchmark::State& state) {
    Arena arena;
    // Built once and executed directly, so the time includes neither building nor sending the
    // message.
    const MobaMessage wound = MobaMessageManager::GetMessage(
        EntityMessageType::Entity_Wound, R"({"unique_id":"3","damage":"-10"})", arena.SpawnMonster()->unique_id);
    for (auto _ : state) MobaMessageManager::ExecuteMsg(wound);
}
BENCHMARK(BM_WoundMessageOfAPlainMonster);

void BM_ReadDamageLogOf10000(benchmark::State& state) {
    Arena arena;
    const UnitFacts wolf = FactsOf(arena.SpawnMonster());
    const DataInfo hit = DataInfo::Create("hit", std::string("1"), AttrType::Hp, -10, wolf, wolf);
    state.counters["attributes"] = static_cast<double>(hit.t_attr.size() + hit.c_attr.size());
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 10000; ++i) DamageManager::Instance()->AddDamage(hit);
        state.ResumeTiming();
        benchmark::DoNotOptimize(DamageManager::Instance()->GetDamage());
    }
}
BENCHMARK(BM_ReadDamageLogOf10000)->Unit(benchmark::kMillisecond);

void BM_RepeatedBattles(benchmark::State& state) {
    Arena arena;
    // Plays one battle to its exit and returns the bytes that malloc then has in use.
    const auto play = [&arena] {
        arena.StartBattle("", "selfHeros = Team('knight', 'knight', 'knight')");
        GameManager::Instance()->GameExit_Immediately();
        arena.RunFrames(2);
        // The scripts' record of the calls made to them grows with every battle, and a collection is theirs to make.
        arena.Do("Calls = {}; collectgarbage()");
        return static_cast<double>(mallinfo2().uordblks);
    };
    // The first battle is the baseline, so what is set up once and kept does not count as growth.
    // If the heap then grows by 64000 bytes over 1000 battles, bytes_kept shows 64; it is negative
    // if the heap shrinks.
    const double before = play();
    double after = before;
    for (auto _ : state) after = play();
    state.counters["bytes_kept"] = benchmark::Counter(after - before, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RepeatedBattles)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vuror
