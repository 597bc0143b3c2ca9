#pragma once
// Plays the sample for a long time: battles of random kinds, line-ups and interruptions, with launches, restarts and
// reloads of the application between and in the middle of them. It counts what must come back to where it was once the
// player is in the town again. The soak test and the memory benchmark drive it; the harness belongs to the caller.

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "scenario/ClientHarness.h"

namespace vuror::scenario {

/// What the process holds at one moment.
struct Census {
    size_t objects = 0;
    size_t actions = 0;
    size_t routines = 0;
    /// On the message bus and the typed bus.
    size_t listeners = 0;
    /// Script functions and tables that compiled code holds.
    size_t scriptHandles = 0;
    size_t threads = 0;
    size_t descriptors = 0;

    bool operator==(const Census&) const = default;
    std::string ToString() const;
};

enum class Interruption { None, Pause, Speed, ExitDuringPreload, Restart, ImmediateExit, Exit };

/// One battle as it is drawn.
struct BattlePlan {
    /// The game's, from the battle's start.
    uint64_t seed = 0;
    std::string kind;
    std::vector<std::string> lineUp;
    /// The other player's heroes, in an arena.
    std::vector<std::string> rivals;
    Interruption interruption = Interruption::None;
    /// Frames of play before the interruption.
    int moment = 0;
    /// For `Interruption::Speed`, a `BattleSpeedLevel`.
    int speedLevel = 1;

    std::string ToString() const;
};

class Soak {
public:
    /// The kinds of battle that it plays.
    static const std::vector<std::string>& Kinds();

    Soak(ClientHarness& harness, uint64_t seed);

    /// Launches the client and logs in to the town. Throws std::runtime_error when it does not get there.
    void Launch();
    BattlePlan DrawBattle();
    /// A battle of every kind by the whole team, each played to its end, and two left at once, so that later ones find
    /// the caches and pools as full as they will be. Gives the most of each count after them.
    Census WarmUp();
    /// From the town into the battle, once it plays. Throws std::runtime_error when it does not begin.
    void Enter(const BattlePlan& plan);
    /// From the town back to the town; gives how it ended. Throws std::runtime_error for a battle that does not end in
    /// a generous time.
    std::string Play(const BattlePlan& plan);
    /// A new launch, or the game's own restart or reload, in the town or in the middle of a battle; then back to the
    /// town. Gives what it did.
    std::string RestartApplication();

    /// Once the last frames' deferred work is over. After the warm-up it also lets stopped routines wait out what they
    /// were waiting for.
    Census Count();
    static size_t ResidentBytes();

private:
    void EnterTown();
    /// By a new launch, the game's restart or its reload, and back into the town.
    void StartOver(int way);
    void Start(const BattlePlan& plan);
    /// Runs frames until the condition holds; false after that many.
    bool RunUntil(const std::function<bool()>& condition, int frames);
    /// One frame of a battle under way, with the kind's own steps (a round to begin, a guided fight to end).
    void RunBattleFrame(const BattlePlan& plan);
    void Interrupt(const BattlePlan& plan);
    int Roll(int least, int most);

    ClientHarness& harness_;
    std::mt19937_64 chance_;
    int playedFrames_ = 0;
    /// The most routines that ran in the town after the warm-up.
    std::optional<size_t> settledRoutines_;
};

}  // namespace vuror::scenario
