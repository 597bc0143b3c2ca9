#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "RunningScripts.h"
#include "core/message/MessageFacades.h"
#include "data/DataTypes.h"
#include "platform/base/Time.h"
#include "platform/scene/FrameLoop.h"
#include "unit/DataChangeManager.h"
#include "unit/Monster.h"
#include "unit/UnitTypes.h"

namespace vuror {
namespace {

constexpr std::string_view kRules = R"(
    local rows = {
        SysSkillMainVo = {smash = {skill_addeffect = "pierce"}},
        SysSkillAddeffectVo = {pierce = {level = 0, type = "6|-0.2|1"}},
        SysSkillDamageVo = {["1"] = {damage_id = 1, type = 2, damage_type = 1, param = 1.5}},
    }
    DataManager = {
        GetItem = function(name, id) return rows[name][id] end,
        GetFactor = function() return 2 end,
    }
    HeroDataTool = {GetMonsterAttr = function()
        return {1000, 100, 100, 20, 20, 0.95, 0.05, 0.3, 0, 0, 0, 5, 1, 2, 8, 1000, 100}
    end}
)";

/// Scripts with a few rules, and a message bus.
struct Arena : RunningScripts {
    Arena() : RunningScripts(kRules) {
        RegisterDataTypes(TypeRegistry::Instance());
        RegisterUnitTypes(TypeRegistry::Instance());
        Time::SetClock(std::make_shared<SteppedClock>());
        SceneObject::Create("Bus")->AddComponent<MobaMessageManager>();
    }

    /// It has every component, but neither a model nor an AI.
    UnitHandle AddWolf() {
        const Handle<Monster> wolf = SceneObject::Create("wolf")->AddComponent<Monster>();
        wolf->SetUniqueId(++lastId);
        wolf->npc_id = "wolf";
        wolf->SetTag("Monster");
        wolf->OnInit();
        wolf->OnStart();
        return wolf;
    }

    int lastId = 0;
};

/// 10,000 hits with an add-effect, up to their wounds, and the delivery of their floating numbers.
void BM_SkillHit(benchmark::State& state) {
    Arena arena;
    const UnitHandle caster = arena.AddWolf();
    const UnitHandle target = arena.AddWolf();
    const std::string skillId = "smash";
    const std::vector<std::string> damageIds{"1"};
    for (auto _ : state) {
        float total = 0;
        for (int i = 0; i < 10'000; ++i) {
            total += target->dataChange()->ResolveSkillHit(caster, skillId, damageIds, 1).amount;
        }
        if (!(total < 0)) state.SkipWithError("the hits dealt no damage");
        FrameLoop::RunFrame();
    }
}
BENCHMARK(BM_SkillHit)->Unit(benchmark::kMillisecond);

/// What stepping the components of 50 idle units costs a frame.
void BM_UnitUpdate50(benchmark::State& state) {
    Arena arena;
    std::vector<UnitHandle> units(50);
    for (UnitHandle& unit : units) unit = arena.AddWolf();
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        for (UnitHandle unit : units) unit->OnUpdate(1.0f / Time::kDefaultFrameRate);
    }
}
BENCHMARK(BM_UnitUpdate50)->Unit(benchmark::kMicrosecond);

/// Parking a unit and bringing it back with new components. "listeners" must stay at one unit's.
void BM_UnitRespawn(benchmark::State& state) {
    Arena arena;
    const UnitHandle unit = arena.AddWolf();
    for (auto _ : state) {
        unit->UnitStop();
        unit->UnitCreate();
        unit->OnInit();
        unit->OnStart();
        FrameLoop::RunFrame();
    }
    state.counters["listeners"] = EntityMessageManager::CallbackCount(EntityMessageType::Entity_Control_Taunt);
}
BENCHMARK(BM_UnitRespawn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vuror
