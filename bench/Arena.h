#pragma once

#include <benchmark/benchmark.h>
#include <chrono>

#include "battle/support/BattleTest.h"
#include "core/log/ClientLogger.h"

namespace vuror {

/// The tests' battle, outside a test.
class Arena : public BattleTest {
public:
    Arena() { ClientLogger::SetLevel(LogLevel::Error); }

    using BattleTest::AddHero, BattleTest::AddMonster, BattleTest::Do, BattleTest::SpawnHero;
    using BattleTest::Advance, BattleTest::map, BattleTest::RunFrames, BattleTest::SetScene;
    using BattleTest::SpawnMonster, BattleTest::StartBattle, BattleTest::StartEmptyBattle;

    /// Pairs on a grid, each a hero and a monster that are too tough to die.
    void StartMelee(int unitCount) {
        constexpr float kSpacing = 5;
        AddHero("rock", "hp = 1e9");
        AddMonster("troll", "hp = 1e9");
        const int columns = CeilToInt(std::sqrt(unitCount / 2.0));
        for (int i = 0; i < unitCount; ++i) {
            const int pair = i / 2;
            const Vec3 spot = (Vec3(pair % columns, 0, pair / columns) - Vec3(columns / 2, 0, columns / 2)) * kSpacing;
            if (i % 2 == 0) {
                SpawnHero("rock", spot, {.tag = i == 0 ? "Player" : "Hero", .ai = true, .yaw = 90});
            } else {
                SpawnMonster("troll", spot + kRight * 2.0f, {.ai = true, .yaw = 270});
            }
        }
        Advance(3);
    }

private:
    void TestBody() override {}
};

/// One whole frame an iteration; it also reports the worst.
inline void MeasureFrames(benchmark::State& state) {
    std::chrono::duration<double, std::milli> worst{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        FrameLoop::RunFrame();
        worst = std::max<decltype(worst)>(worst, std::chrono::steady_clock::now() - start);
    }
    state.counters["worst_ms"] = worst.count();
}

}  // namespace vuror
