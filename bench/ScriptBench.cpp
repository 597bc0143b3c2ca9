/*
 * Compares the cost of reaching a C++ object from Lua: a method call through the type registry's
 * binding, the same call through a hand-written one, and property reads. Each benchmark binds a
 * Gauge as the global "gauge" and hands a Lua statement to RunInLoop.
 */
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include "platform/base/TypeRegistry.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"
#include "platform/script/ScriptState.h"

namespace vuror {
namespace {

constexpr int kCallsPerBatch = 1000;

class Gauge : public Behaviour {
public:
    // Repeated calls with 1 stop raising the level at 16,777,216, where a float can no longer hold
    // the next whole number; the work per call stays the same.
    float Add(float amount) { return level += amount; }

    float level = 0;
};

Handle<Gauge> MakeGauge() {
    TypeRegistry& types = TypeRegistry::Instance();
    RegisterBaseTypes(types);
    RegisterSceneTypes(types);
    types.Class<Gauge, Behaviour>("Bench.Gauge").Method("Add", &Gauge::Add).Field("level", &Gauge::level);
    return SceneObject::Create("gauge")->AddComponent<Gauge>();
}

// The loop runs inside Lua, so the cost of one Call is spread over 1000 statements. Copying the
// global to a local keeps a global lookup out of each pass.
void RunInLoop(benchmark::State& state, ScriptState& scripts, std::string_view statement) {
    scripts.DoString(
        fmt::format("function Batch() local gauge = gauge for _ = 1, {} do {} end end", kCallsPerBatch, statement));
    while (state.KeepRunningBatch(kCallsPerBatch)) scripts.Call("Batch");
}

void Bind(ScriptState& scripts, Handle<Gauge> gauge) {
    scripts.Set("gauge", gauge);
}

/// The least that a binding can do: it checks nothing.
void BindByHand(ScriptState& scripts, Handle<Gauge> gauge) {
    lua_State* lua = scripts.lua();
    *static_cast<Gauge**>(lua_newuserdata(lua, sizeof(Gauge*))) = gauge.get();
    // The first table becomes the metatable and the second its "__index", where "gauge:Add" is
    // looked up. Each lua_setfield pops the value it stores, so -2 names the right table every
    // time.
    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushcfunction(lua, [](lua_State* caller) {
        Gauge* self = *static_cast<Gauge**>(lua_touserdata(caller, 1));
        lua_pushnumber(caller, self->Add(static_cast<float>(lua_tonumber(caller, 2))));
        return 1;
    });
    lua_setfield(lua, -2, "Add");
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_setglobal(lua, "gauge");
}

void BM_ScriptCall(benchmark::State& state, void (*bind)(ScriptState&, Handle<Gauge>)) {
    {
        // The inner scope destroys the Lua state before the process state is reset.
        ScriptState scripts;
        bind(scripts, MakeGauge());
        RunInLoop(state, scripts, "gauge:Add(1)");
    }
    ResetProcessState();
}
BENCHMARK_CAPTURE(BM_ScriptCall, bound, Bind);
BENCHMARK_CAPTURE(BM_ScriptCall, raw, BindByHand);

void BM_ScriptProperty(benchmark::State& state, std::string_view statement) {
    {
        ScriptState scripts;
        Bind(scripts, MakeGauge());
        RunInLoop(state, scripts, statement);
    }
    ResetProcessState();
}
BENCHMARK_CAPTURE(BM_ScriptProperty, number, "local _ = gauge.level");
BENCHMARK_CAPTURE(BM_ScriptProperty, object, "local _ = gauge.transform");
// This statement makes two property reads, so compare it with the object case to see what the
// position adds.
BENCHMARK_CAPTURE(BM_ScriptProperty, vector, "local _ = gauge.transform.position");

}  // namespace
}  // namespace vuror
