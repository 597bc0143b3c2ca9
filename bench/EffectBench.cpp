#include <benchmark/benchmark.h>

#include "Arena.h"
#include "data/SkillDataPool.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "skill/action/ActionManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

/// Monsters on a grid of ten columns, 3 apart, and a hero in front of each column. They all stand still.
class Crowd : public Arena {
public:
    explicit Crowd(int unitCount) {
        for (int i = 0; i < unitCount; ++i) {
            const Vec3 spot = Vec3(i % 10, 0, i / 10) * 3.0f;
            units.push_back(i < 10 ? SpawnHero("knight", spot) : SpawnMonster("wolf", spot));
        }
        AddDamage("10", "type = 4, property_type = 3, param = 1");
    }

    using BattleTest::AddBuff, BattleTest::AddHighEffect, BattleTest::AddPerform, BattleTest::AddSkill;
    using BattleTest::AddTemplate;

    std::vector<UnitHandle> units;
};

/// A frame. Bullets fly for 50 frames and 4 start in each, so the figure includes making and destroying them.
void BM_Projectiles200(benchmark::State& state) {
    Crowd crowd(50);
    crowd.AddTemplate("fx");
    crowd.AddSkill("s", "hit_trigger_type = 2, hit_time = '-4', target_range = '2|0.5', max_num = 0");
    crowd.AddPerform("p",
                     "effect_type = '4|1', effect_id = 'fx', effect_pos_type = 1, effect_anchor = 1, effect_speed = 8, "
                     "effect_time = 1.65");
    SkillDataPool::Instance().InsertData("s");
    size_t shots = 0;
    const auto frame = [&] {
        for (int i = 0; i < 4; ++i)
            ActionManager::Bullet({.mSkillID = "s"}, "p", crowd.units[shots++ % 10], crowd.units.back());
        crowd.RunFrames();
    };
    for (int i = 0; i < 60; ++i) frame();
    for (auto _ : state) frame();
}
BENCHMARK(BM_Projectiles200)->Unit(benchmark::kMillisecond);

/// A frame of 20 auras over 100 units.
void BM_Auras(benchmark::State& state) {
    Crowd crowd(100);
    crowd.AddHighEffect(
        "aura",
        "higheff_type = 9, higheff_time = 0, target_type = 2, target_tag = 1, target_range = '2|8', damage_id = '10'");
    for (size_t i = 0; i < 20; ++i) ActionManager::Guanghuan("aura", OnlyTarget(crowd.units[i]), crowd.units[i]);
    crowd.RunFrames(5);
    for (auto _ : state) crowd.RunFrames();
}
BENCHMARK(BM_Auras)->Unit(benchmark::kMillisecond);

/// A frame of 100 units with 10 buffs each, which tick once a second.
void BM_TickingBuffs(benchmark::State& state) {
    Crowd crowd(100);
    for (int i = 0; i < 10; ++i) {
        const std::string id = fmt::format("buff{}", i);
        crowd.AddBuff(id, "buff_time = 9999, effective_time = 1, damage_id = '10'");
        for (const UnitHandle unit : crowd.units) ActionManager::AddBuff(id, 1, unit, unit);
    }
    for (auto _ : state) crowd.RunFrames();
}
BENCHMARK(BM_TickingBuffs)->Unit(benchmark::kMillisecond)->Iterations(300);

/// A cloud of sparks that stays on the unit until it is stopped.
constexpr std::string_view kSparks =
    R"({"children": [{"name": "Sparks", "components": [{"class": "ParticleSystem", "emissionRate": 20, "maxParticles": 40}]}]})";

/// A frame with 200 live effects, each emitting particles, on 20 units.
void BM_Effects200(benchmark::State& state) {
    Crowd crowd(20);
    crowd.AddTemplate("sparks", std::string(kSparks));
    crowd.AddPerform("glow", "effect_id = 'sparks', effect_pos_type = 2, effect_time = 0");
    for (int i = 0; i < 200; ++i) crowd.units[i % crowd.units.size()]->StartEffect("glow");
    crowd.RunFrames(30);
    for (auto _ : state) crowd.RunFrames();
    double particles = 0;
    for (Handle<ParticleSystem> system : Scene::FindAll<ParticleSystem>()) particles += system->particleCount();
    state.counters["systems"] = static_cast<double>(Scene::FindAll<ParticleSystem>().size());
    state.counters["particles"] = particles;
}
BENCHMARK(BM_Effects200)->Unit(benchmark::kMillisecond);

/// Makes and destroys 1,000 effects an iteration; "objects" and "assets" count what is left over after each.
void BM_EffectChurn(benchmark::State& state) {
    Crowd crowd(10);
    crowd.AddTemplate("sparks", std::string(kSparks));
    crowd.AddPerform("flash", "effect_id = 'sparks', effect_pos_type = 2, effect_time = 0.1");
    const auto churn = [&] {
        for (int i = 0; i < 1000; ++i) {
            crowd.units[i % crowd.units.size()]->StartEffect("flash");
            if (i % 50 == 49) crowd.RunFrames();
        }
        crowd.Advance(0.5f);
    };
    churn();
    const size_t objects = Scene::objectCount();
    const size_t assets = Global<AssetStore>().size();
    for (auto _ : state) churn();
    state.counters["objects"] = static_cast<double>(Scene::objectCount()) - static_cast<double>(objects);
    state.counters["assets"] = static_cast<double>(Global<AssetStore>().size()) - static_cast<double>(assets);
}
BENCHMARK(BM_EffectChurn)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace vuror
