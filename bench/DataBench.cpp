/*
 * Measures three ways of reading game data: a lookup in the skill pool, a row fetched through the
 * scripts, and the parsing of a JSON table. The first two get their rows from the small Lua
 * DataManager in kTables.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "RunningScripts.h"
#include "data/DataTypes.h"
#include "data/Model_configData.h"
#include "data/SkillDataPool.h"

namespace vuror {
namespace {

// Every key has a row: outside SysSkillLevelupVo the key simply comes back as skill_id.
constexpr std::string_view kTables = R"(
    DataManager = {GetItem = function(name, key)
        if name == "SysSkillLevelupVo" then return {skill_level = "1|second,3|third"} end
        return {skill_id = key}
    end}
)";

void BM_SkillData(benchmark::State& state) {
    const RunningScripts scripts(kTables);
    SkillDataPool& pool = SkillDataPool::Instance();
    for (int i = 0; i < 100; ++i) pool.InsertData(fmt::format("whirlwind_of_blades_{}", i));
    const SkillDataKey key{.mSkillID = "whirlwind_of_blades_50", .mJinjieLevel = 9};

    // Starts after the pool is filled, so only the lookups count.
    const AllocationCounter allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(pool.GetData(key));
}
BENCHMARK(BM_SkillData);

void BM_RowFetch(benchmark::State& state) {
    const RunningScripts scripts(kTables);
    for (auto _ : state) benchmark::DoNotOptimize(Model_configData::Get_configData_byId("SysSkillMainVo", "1001"));
}
BENCHMARK(BM_RowFetch);

void BM_ParsePerforms1000(benchmark::State& state) {
    RegisterDataTypes(TypeRegistry::Instance());
    std::vector<std::string> entries;
    entries.reserve(1000);
    for (int i = 0; i < 1000; ++i) {
        // Doubled braces are fmt's escape for single ones. The ids run from p0 to p999, so no
        // entry replaces another within the text.
        entries.push_back(fmt::format(
            R"("p{}": {{"action_id": "skill_1", "action_time": 0.6, "effect_type": "2|1", "effect_id": "arrow"}})", i));
    }
    const std::string text = "{" + Join(entries, ",") + "}";
    for (auto _ : state) Model_configData::Instance().ReadAsset("skill_perform", text);
}
BENCHMARK(BM_ParsePerforms1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vuror
