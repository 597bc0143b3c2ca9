/*
 * Times three crossings between C++ and running scripts: calling a Lua function by name, reading a
 * number from a Lua table, and delivering a message to a Lua listener.
 */
#include <benchmark/benchmark.h>

#include "RunningScripts.h"

namespace vuror {
namespace {

void BM_CallMethod(benchmark::State& state) {
    const RunningScripts scripts("GameLimitDataTool = {CheckGameLimit = function(id, level) return level > 0 end}");
    for (auto _ : state) benchmark::DoNotOptimize(Util::CallMethod("GameLimitDataTool", "CheckGameLimit", {"1001", 3}));
}
BENCHMARK(BM_CallMethod);

void BM_RowCell(benchmark::State& state) {
    const RunningScripts scripts("Row = {cooldown = 4.5}");
    // The table is fetched once, so only the cell's lookup and conversion are timed.
    const ScriptTableRef row = Util::GetVariable("Row").table();
    for (auto _ : state) benchmark::DoNotOptimize(Util::LuaFloat(row->Get("cooldown")));
}
BENCHMARK(BM_RowCell);

void BM_BusToScript(benchmark::State& state) {
    // The listener stores the parameter in a global, so every delivery does a little work in Lua.
    const RunningScripts scripts("ScriptFramework.CGameMessageManager.AddListener(1, function(m) last = m.Param end)");
    const MobaMessage message = MobaMessageManager::GetMessage(1, 5);
    for (auto _ : state) MobaMessageManager::ExecuteMsg(message);
}
BENCHMARK(BM_BusToScript);

}  // namespace
}  // namespace vuror
