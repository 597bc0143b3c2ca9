/*
 * Runs one long fight and reports whether frames slow down or memory grows as it goes on. Brawl
 * sets up the pairs and keeps them attacking; the benchmark samples the frame time for each
 * minute, then the live actions and the heap before and after leaving the battle.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <chrono>

#include "Arena.h"
#include "skill/action/LiveActions.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr int kPairs = 25;
constexpr int kMinutes = 5;
constexpr int kFramesPerMinute = 60 * Time::kDefaultFrameRate;

// Counts the bytes that malloc reports as in use, not the resident size of the process.
double HeapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

/// Pairs of units that cannot die and trade basic attacks.
class Brawl : public Arena {
public:
    Brawl() {
        AddMonster("brawler", "hp = 1000000");
        const int middle = kPairs / 2;
        for (int i = 0; i < kPairs; ++i) {
            // Pairs stand 3 apart, from x = -36 to x = 36, with the two opponents 1.5 from each
            // other.
            const Vec3 place{3.0f * static_cast<float>(i - middle), 0, 0};
            pairs_.emplace_back(SpawnMonster("brawler", place, {.team = TeamType::LM}),
                                SpawnMonster("brawler", place + 1.5f * kForward));
        }
    }

    /// Gives the milliseconds that a frame took.
    double FightForAMinute() {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFramesPerMinute; ++frame) {
            for (const auto& [own, enemy] : pairs_) {
                // A new attack is asked for only once the last has ended, so requests do not stack
                // up.
                if (!own->IsAttacking()) own->ComboAttack(enemy);
                if (!enemy->IsAttacking()) enemy->ComboAttack(own);
            }
            RunFrames();
        }
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
               kFramesPerMinute;
    }

    void Leave() {
        GameManager::SetGameState(GameState::Game_Exit);
        Advance(1);
    }

private:
    std::vector<std::pair<UnitHandle, UnitHandle>> pairs_;
};

void BM_FiftyUnitsAttackForFiveMinutes(benchmark::State& state) {
    for (auto _ : state) {
        Brawl brawl;
        // Read after the units are spawned, so the later differences leave out the cost of setting
        // them up.
        const double heapBefore = HeapMegabytes();
        for (int minute = 1; minute <= kMinutes; ++minute) {
            state.counters[fmt::format("frame_ms_minute_{}", minute)] = brawl.FightForAMinute();
        }
        state.counters["actions_in_battle"] = static_cast<double>(LiveActions::count());
        state.counters["mb_in_battle"] = HeapMegabytes() - heapBefore;
        brawl.Leave();
        state.counters["actions_after"] = static_cast<double>(LiveActions::count());
        state.counters["mb_after"] = HeapMegabytes() - heapBefore;
    }
}
// One iteration is enough, and a second would overwrite the counters of the first.
BENCHMARK(BM_FiftyUnitsAttackForFiveMinutes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vuror
