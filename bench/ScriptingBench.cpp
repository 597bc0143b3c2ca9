#include <benchmark/benchmark.h>

#include "core/CoreTypes.h"
#include "core/message/MobaMessageManager.h"
#include "platform/base/Log.h"
#include "platform/base/TypeRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/script/ScriptState.h"
#include "scripting/LuaManager.h"
#include "scripting/ScriptingTypes.h"

namespace vuror {
namespace {

/// A started Lua manager that has run the text.
class RunningScripts {
public:
    explicit RunningScripts(std::string_view text) : sink_(Log::SetSink([](LogKind, std::string_view) {})) {
        TypeRegistry& types = TypeRegistry::Instance();
        RegisterBaseTypes(types);
        RegisterSceneTypes(types);
        RegisterScriptTypes(types);
        RegisterCoreTypes(types);
        RegisterScriptingTypes(types);
        // There is no entry file to run, but the state is up all the same.
        const Handle<LuaManager> manager = SceneObject::Create("GlobalObject")->AddComponent<LuaManager>();
        manager->StartLua({});
        manager->DoString(text);
    }
    ~RunningScripts() {
        ResetProcessState();
        Log::SetSink(std::move(sink_));
    }

private:
    Log::Sink sink_;
};

void BM_CallMethod(benchmark::State& state) {
    const RunningScripts scripts("GameLimitDataTool = {CheckGameLimit = function(id, level) return level > 0 end}");
    for (auto _ : state) benchmark::DoNotOptimize(Util::CallMethod("GameLimitDataTool", "CheckGameLimit", {"1001", 3}));
}
BENCHMARK(BM_CallMethod);

void BM_RowCell(benchmark::State& state) {
    const RunningScripts scripts("Row = {cooldown = 4.5}");
    const ScriptTableRef row = Util::GetVariable("Row").table();
    for (auto _ : state) benchmark::DoNotOptimize(Util::LuaFloat(row->Get("cooldown")));
}
BENCHMARK(BM_RowCell);

void BM_BusToScript(benchmark::State& state) {
    const RunningScripts scripts("ScriptFramework.CGameMessageManager.AddListener(1, function(m) last = m.Param end)");
    const MobaMessage message = MobaMessageManager::GetMessage(1, 5);
    for (auto _ : state) MobaMessageManager::ExecuteMsg(message);
}
BENCHMARK(BM_BusToScript);

}  // namespace
}  // namespace vuror
