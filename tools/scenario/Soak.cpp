/*
 * Takes the client from the town into battles and back by sending Lua text to the running scripts
 * and running harness frames until a Lua condition holds. Launch comes first; it and each restart
 * go through EnterTown, which loads kLibrary, and the battles depend on the `Soak` table made
 * there. The soak's own choices come from chance_, so one seed with the same calls draws the same
 * plans, while the game is seeded from the plan. RunBattleFrame keeps playedFrames_, by which Play
 * times the interruption. WarmUp leaves its highest routine count in settledRoutines_, and later
 * calls of Count wait for the routines to fall to it.
 */
#include "scenario/Soak.h"

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "battle/GameManager.h"
#include "core/message/MessageManager.h"
#include "core/message/MobaMessageManager.h"
#include "platform/base/Random.h"
#include "platform/base/ValueConversion.h"
#include "platform/os/Files.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"
#include "platform/script/ScriptState.h"
#include "scripting/LuaManager.h"
#include "skill/action/LiveActions.h"

namespace vuror::scenario {
namespace {

namespace fs = std::filesystem;

constexpr int kFrameRate = 30;
/// Game time runs at most four times as fast as the frames, so this is at least ten minutes of any battle.
constexpr int kMostBattleFrames = 600 * kFrameRate;
// The limit of one wait, 1800 frames. Logging in, beginning a battle and returning to the town
// each get it afresh.
constexpr int kMostLoadingFrames = 60 * kFrameRate;
/// What the client does after a battle (its result to the server, the way out) has this long.
constexpr int kSettlingFrames = 2 * kFrameRate;
/// Music fades in over two seconds of game time after the way back into the town.
constexpr int kQuietFrames = 4 * kFrameRate;
/// A guided battle decides nothing by itself: the scripts end it after this much play.
constexpr int kGuidedFrames = 8 * kFrameRate;
// Also the longest stretch that RestartApplication plays before it starts over: 600 frames.
constexpr int kLatestInterruption = 20 * kFrameRate;
/// A stopped routine ends once its present wait is over, and a unit's longest hold lasts six seconds.
constexpr int kMostWaitingFrames = 10 * kFrameRate;

const std::vector<std::string> kHeroes = {"1001", "1002", "1003", "1004", "1005"};

// The soak's own stages and monsters beside the sample's, a line-up as a battle wants it, and the battle's reports. A
// state loads it once; rows are kept once they are read, so the ids are the soak's own.
constexpr std::string_view kLibrary = R"lua(
if Soak then return end
local BOSS, MONSTER = 1, 2
Soak = {calls = {}, stages = {}}

for _, name in ipairs {"EndBattle", "PassRound"} do
    local answer = BattleManager[name]
    BattleManager[name] = function(isPassed, text)
        table.insert(Soak.calls, name .. "(" .. tostring(isPassed) .. ")")
        return answer(isPassed, text)
    end
end

local function unitLike(npcId, id, cells)
    local row = {}
    for cell, value in pairs(DataManager.GetHero(npcId)) do row[cell] = value end
    for cell, value in pairs(cells) do row[cell] = value end
    row.npc_id, row.hero_id = id, id
    DataManager.GetTable("SysHeroMainVo")[id] = row
    DataManager.GetTable("SysMonsterMainVo")[id] = row
end

local function addStage(kind, id, cells, rounds, flags)
    local stage = {name = "Soak " .. kind, scene_map_id = "Meadow", victory_conditions = 4, times = 180,
                   spawn_type = {2, 1}, battle_round_id = id, battle_round_count = #rounds}
    for cell, value in pairs(cells) do stage[cell] = value end
    DataManager.GetTable("SysBattleSceneVo")[id] = stage
    for index, waves in ipairs(rounds) do
        DataManager.GetTable("SysBattleRoundVo")[tostring(id + index - 1)] = {hero_1 = "1,2,3,4,5", monster_2 = waves}
    end
    Soak.stages[kind] = {id = id, flags = flags or {}}
end

unitLike("2001", "9801", {hp = 200})
unitLike("2002", "9802", {hp = 150})
unitLike("2003", "9803", {hp = 900, attack = 20})
local pair = {{"9801", MONSTER, 1}, {"9802", MONSTER, 2}}
Soak.stages.waves = {id = "1", flags = {}}
addStage("timed", "9810", {spawn_type = {1, 1}, monster_spawn_time = 0, monster_spawn_interval = 3},
         {{pair, pair, pair}})
addStage("boss", "9820", {boss_spawn_type = "[{3#0.7#boss_taunt},{3#0.3#boss_plea}]"}, {{{{"9803", BOSS, 1}}}},
         {isBoss = true})
addStage("arena", "9830", {spawn_type = {0, 1}, hero2_location = "1,2"}, {{}},
         {isPVP = true})
addStage("rounds", "9840", {spawn_type = {2, 2}}, {{pair}, {pair, pair}, {{{"9803", BOSS, 1}}}},
         {isMultiRound = true, isShowRound = true, isRecoverRoundEnd = true, roundCount = 2})
addStage("oneByOne", "9850", {}, {{{{"9803", MONSTER, 1}}}}, {isMultiRound = true, isOneByOne = true})
addStage("guided", "9860", {}, {{pair}}, {isGuide = true})

local function team(configIds, firstId)
    local heroes = {}
    for index, configid in ipairs(configIds) do
        heroes[index] = {id = firstId + index, configid = configid, exp = 0, teamindex = index}
    end
    return heroes
end

function Soak.fight(kind, lineUp, rivals)
    local stage = Soak.stages[kind]
    local info = {sceneId = stage.id, roundCount = 1, tblBattleSpecialParam = {}}
    for flag, value in pairs(stage.flags) do info[flag] = value end
    local description = {battleconfigId = 1, selfHeros = team(lineUp, 900), info = info}
    if kind == "arena" then description.enemyHeros = team(rivals, 300) end
    ModelTools.Get_bossData_X = kind == "boss" and function() return {bosshp = 1500} end or nil
    Soak.calls = {}
    Game.EnterBattle(stage.id, description)
end

-- "won" or "lost", once the battle has said so.
function Soak.outcome()
    for _, call in ipairs(Soak.calls) do
        if call == "EndBattle(true)" then return "won" end
        if call == "EndBattle(false)" then return "lost" end
    end
    return nil
end

function Soak.isInTown()
    return Engine.Scene.name == "Town" and Engine.Scene.Find("TopView") ~= nil
end
)lua";

constexpr std::string_view kIsPlaying = "ScriptFramework.CGameManager.isPlaying()";

// Writes a Lua table: 1001 and 1002 become {'1001', '1002'}, and an empty list becomes {}. Nothing
// is escaped, so the texts must hold no quotes or backslashes; the hero ids are plain digits.
std::string LuaList(const std::vector<std::string>& texts) {
    std::vector<std::string> quoted;
    quoted.reserve(texts.size());
    for (const std::string& text : texts) quoted.push_back(fmt::format("'{}'", text));
    return fmt::format("{{{}}}", fmt::join(quoted, ", "));
}

// Looks the manager up on each call instead of keeping it, since a new launch ends the client
// whose scripts it ran.
ScriptResults Do(std::string_view text) {
    const Handle<LuaManager> scripts = LuaManager::Running();
    if (!scripts) throw std::runtime_error("the scripts are not running");
    return scripts->DoString(text);
}

// Needs the value true itself. Nil counts as false, so `Soak.roundBegun` may be asked for before
// anything has set it, but a number or a string counts as false too.
bool Holds(std::string_view expression) {
    return FirstResult(Do(fmt::format("return {}", expression))) == Value(true);
}

void SendBattleMessage(std::string_view name) {
    Do(fmt::format("ScriptFramework.CBattleMessageManager.SendMsg(BattleMessageType.{})", name));
}

// A folder that cannot be opened counts as 0. For /proc/self/fd the count includes the descriptor
// that reads the folder, the same one extra each time, so comparisons hold.
size_t EntriesOf(const fs::path& folder) {
    std::error_code ignored;
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder, ignored), fs::directory_iterator()));
}

// Indexed by the value of Interruption, so the order must be that of the enum. DrawBattle also
// takes its range from the length: an enumerator without a name here would never be drawn.
constexpr std::string_view kInterruptionNames[] = {"none",    "pause",          "speed", "exit during preload",
                                                   "restart", "immediate exit", "exit"};

}  // namespace

std::string Census::ToString() const {
    return fmt::format(
        "{} objects, {} actions, {} routines, {} listeners, {} script handles, {} threads, {} descriptors", objects,
        actions, routines, listeners, scriptHandles, threads, descriptors);
}

// Gives, for example, "boss by 1003+1001, seed 42, speed 3 after 120 frames". Failures begin with
// this text, which is enough to build the plan again. The two early exits show a moment as well,
// though Play leaves before it could count.
std::string BattlePlan::ToString() const {
    std::string text = fmt::format("{} by {}, seed {}", kind, fmt::join(lineUp, "+"), seed);
    if (!rivals.empty()) text += fmt::format(" against {}", fmt::join(rivals, "+"));
    text += fmt::format(", {}", kInterruptionNames[static_cast<int>(interruption)]);
    if (interruption == Interruption::Speed) text += fmt::format(" {}", speedLevel);
    if (interruption != Interruption::None) text += fmt::format(" after {} frames", moment);
    return text;
}

// Each name must be a key of `Soak.stages` in kLibrary, because Soak.fight looks the stage up by
// it. WarmUp plays them in this order.
const std::vector<std::string>& Soak::Kinds() {
    static const std::vector<std::string> kinds = {"waves", "timed", "boss", "arena", "rounds", "oneByOne", "guided"};
    return kinds;
}

Soak::Soak(ClientHarness& harness, uint64_t seed) : harness_(harness), chance_(seed) {}

// Both ends are included, and `least` must not be above `most`. The standard leaves the
// distribution's method open, so another standard library may draw other plans from the same seed.
int Soak::Roll(int least, int most) {
    return std::uniform_int_distribution(least, most)(chance_);
}

// Tests before the first frame and again after the last: with 2 frames the condition is asked up
// to three times. A condition that already holds costs no frame.
bool Soak::RunUntil(const std::function<bool()>& condition, int frames) {
    for (int left = frames; !condition(); --left) {
        if (left <= 0) return false;
        harness_.RunFrames();
    }
    return true;
}

void Soak::Launch() {
    harness_.Start();
    EnterTown();
}

void Soak::EnterTown() {
    if (!harness_.RunToLogin()) throw std::runtime_error("the client did not reach its login");
    // Must come after the login is reached, when the state of a new start is running. In a state
    // that already has `Soak`, the library returns at its first line, so the EndBattle wrapper is
    // not laid over itself.
    Do(kLibrary);
    if (!harness_.Tap("LoginView/Enter")) throw std::runtime_error("there is no way from the login into the town");
    if (!RunUntil([] { return Holds("Soak.isInTown()"); }, kMostLoadingFrames))
        throw std::runtime_error("the town did not open after the login");
}

// The order of the draws is part of what a seed means: a draw added, removed or moved changes the
// later plans of that seed.
BattlePlan Soak::DrawBattle() {
    BattlePlan plan;
    plan.seed = chance_();
    plan.kind = Kinds()[Roll(0, static_cast<int>(Kinds().size()) - 1)];
    std::vector<std::string> heroes = kHeroes;
    std::shuffle(heroes.begin(), heroes.end(), chance_);
    // The front of a shuffled list gives one to five different heroes. If the shuffle begins 1004,
    // 1001, 1005 and the roll is 2, the line-up is 1004 and 1001.
    plan.lineUp.assign(heroes.begin(), heroes.begin() + Roll(1, static_cast<int>(heroes.size())));
    if (plan.kind == "arena") {
        // Shuffled anew, so a rival may be a hero that the line-up has too. Soak.fight keeps the
        // teams apart by their ids, from 901 and from 301.
        std::shuffle(heroes.begin(), heroes.end(), chance_);
        plan.rivals.assign(heroes.begin(), heroes.begin() + Roll(1, 3));
    }
    plan.interruption = static_cast<Interruption>(Roll(0, static_cast<int>(std::size(kInterruptionNames)) - 1));
    plan.moment = Roll(1, kLatestInterruption);
    // Drawn for every plan, even without a change of speed, so the number of draws does not depend
    // on the interruption.
    plan.speedLevel = Roll(1, 4);
    return plan;
}

Census Soak::WarmUp() {
    std::vector<BattlePlan> plans;
    for (const std::string& kind : Kinds()) {
        BattlePlan plan = DrawBattle();
        plan.kind = kind;
        // Soak.fight passes the rivals on for the arena alone, so setting them for the other kinds
        // changes nothing in the battle.
        plan.lineUp = plan.rivals = kHeroes;
        plan.interruption = Interruption::None;
        plans.push_back(plan);
    }
    // Music that is still fading out when the player is back in the town takes a second source.
    for (Interruption early : {Interruption::ExitDuringPreload, Interruption::ImmediateExit}) {
        plans.push_back(DrawBattle());
        plans.back().interruption = early;
    }

    // The first restart makes for good what the start-up made only once.
    StartOver(1);
    Census most;
    for (const BattlePlan& plan : plans) {
        Play(plan);
        const Census census = Count();
        // Takes the maximum field by field, so the result may mix battles: 410 objects and 3
        // routines, then 400 and 5, give 410 and 5. A new field of Census needs its pair here, or
        // its maximum stays 0.
        for (auto [field, value] : {std::pair{&Census::objects, census.objects},
                                    {&Census::actions, census.actions},
                                    {&Census::routines, census.routines},
                                    {&Census::listeners, census.listeners},
                                    {&Census::scriptHandles, census.scriptHandles},
                                    {&Census::threads, census.threads},
                                    {&Census::descriptors, census.descriptors}}) {
            most.*field = std::max(most.*field, value);
        }
    }
    // Set after the loop, so that the counts of a first warm-up do not wait for a level that is
    // still being found.
    settledRoutines_ = most.routines;
    return most;
}

void Soak::Start(const BattlePlan& plan) {
    // Seeded before the battle is entered, so that its random numbers follow from the plan and not
    // from the battles before it.
    Random::SeedAll(plan.seed);
    Do(fmt::format("Soak.fight('{}', {}, {})", plan.kind, LuaList(plan.lineUp), LuaList(plan.rivals)));
    playedFrames_ = 0;
}

void Soak::RunBattleFrame(const BattlePlan& plan) {
    harness_.RunFrames();
    if (!Holds(kIsPlaying)) {
        // The count covers unbroken play. When play stops, as for loading, it starts from 0, and
        // the next frame of play is number 1 again.
        playedFrames_ = 0;
        return;
    }
    // The first round of a battle of rounds is the scripts' to begin; later ones begin themselves.
    if (++playedFrames_ == 1 && plan.kind == "rounds" && !Holds("Soak.roundBegun")) {
        // The flag lives in the scripts and outlasts the count: when a later round brings
        // playedFrames_ back to 1, it keeps the message from being sent twice.
        Do("Soak.roundBegun = true");
        SendBattleMessage("Battle_Action_RoundStart");
    }
    // Equality sends the message once in a stretch of play, at its 240th frame.
    if (playedFrames_ == kGuidedFrames && plan.kind == "guided") SendBattleMessage("Battle_Fail");
}

void Soak::Interrupt(const BattlePlan& plan) {
    switch (plan.interruption) {
        case Interruption::Pause:
            SendBattleMessage("Battle_Control_GamePause");
            // The moment serves twice, as the play before the pause and as the length of the
            // pause. These frames come straight from the harness, so they do not add to
            // playedFrames_.
            for (int i = 0; i < plan.moment; ++i) harness_.RunFrames();
            SendBattleMessage("Battle_Control_GameResume");
            break;
        case Interruption::Speed:
            Do(fmt::format("VurorUdidaz.Framework.FPSManager.SetTimeScaleByIndex({})", plan.speedLevel));
            break;
        case Interruption::Restart:
            // The battle begins again with its first round, which is the scripts' to begin once more.
            SendBattleMessage("Battle_Control_GameRestart");
            // With the flag cleared, RunBattleFrame sends the round's start again when the count
            // next reaches 1.
            Do("Soak.roundBegun = false");
            break;
        // The exits end here without effect, because Play carries them out itself.
        default: break;
    }
}

// Stops at the first sight of play and leaves the battle running. The plan's interruption and the
// kind's own steps are not carried out, so further frames are the caller's.
void Soak::Enter(const BattlePlan& plan) {
    Start(plan);
    if (!RunUntil([] { return Holds(kIsPlaying); }, kMostLoadingFrames)) {
        throw std::runtime_error(plan.ToString() + ": the battle never began to play");
    }
}

std::string Soak::Play(const BattlePlan& plan) {
    const auto fail = [&plan](std::string_view what) {
        throw std::runtime_error(fmt::format("{}: {}", plan.ToString(), what));
    };
    // An earlier battle of rounds in the same state leaves the flag true. Without this line the
    // first round would not be begun, and the battle could wait until its time-out.
    Do("Soak.roundBegun = false");
    Start(plan);

    bool hasLeft = false;
    // hasLeft ends the loop below and also keeps the last part from leaving a second time, so a
    // battle that returns to the town is left exactly once.
    const auto leave = [&hasLeft] {
        Do("BattleManager.Leave()");
        hasLeft = true;
    };
    if (plan.interruption == Interruption::ExitDuringPreload) {
        // Waits just until the game has a battle at all, which comes before play, so that leaving
        // meets the loading half done.
        if (!RunUntil([] { return !GameManager::isGameNone(); }, kMostLoadingFrames)) fail("the battle never began");
        leave();
    } else {
        if (!RunUntil([] { return Holds(kIsPlaying); }, kMostLoadingFrames)) fail("the battle never began to play");
        if (plan.interruption == Interruption::ImmediateExit) leave();
    }

    // A plan without an interruption counts as already interrupted, so the branch in the loop is
    // passed over.
    bool isInterrupted = plan.interruption == Interruption::None;
    int frame = 0;
    for (; !hasLeft && !Holds("Soak.outcome() ~= nil"); ++frame) {
        if (frame == kMostBattleFrames) fail("the battle does not end");
        // The moment counts frames of play, not of loading. A battle that is decided sooner gets
        // no interruption: a guided one is sent its defeat at frame 240, so a moment of 500 may
        // not come.
        if (!isInterrupted && playedFrames_ >= plan.moment) {
            isInterrupted = true;
            // After leaving, Interrupt does nothing for this case, and `continue` brings the loop
            // to its hasLeft test without another battle frame.
            if (plan.interruption == Interruption::Exit) leave();
            Interrupt(plan);
            continue;
        }
        RunBattleFrame(plan);
    }

    // Read before the way out, while the calls recorded for this battle are still at hand. Both
    // early exits give "left after 0 frames", as the loop does not run for them.
    const std::string outcome = hasLeft ? "left" : FirstResult(Do("return Soak.outcome()")).text();
    for (int i = 0; i < kSettlingFrames; ++i) harness_.RunFrames();
    if (!hasLeft) leave();
    if (!RunUntil([] { return Holds("Soak.isInTown()"); }, kMostLoadingFrames)) fail("the town did not open again");
    return fmt::format("{} after {} frames", outcome, frame);
}

std::string Soak::RestartApplication() {
    static constexpr std::string_view kWays[] = {"a new launch", "the game's restart", "the game's reload"};
    // The number picks both the text above and the case in StartOver, so the two must keep the
    // same order.
    const int way = Roll(0, 2);
    std::string done(kWays[way]);
    if (Roll(0, 1) == 1) {
        BattlePlan plan = DrawBattle();
        // Does not wait for play to begin. With 1 to 600 frames after this, the restart may fall
        // into the loading, into play or after the battle's end. The plan's own interruption is
        // not used.
        Start(plan);
        const int frames = Roll(1, kLatestInterruption);
        for (int i = 0; i < frames; ++i) RunBattleFrame(plan);
        done += " in a battle: " + plan.kind;
    }
    StartOver(way);
    return done;
}

void Soak::StartOver(int way) {
    switch (way) {
        case 0: harness_.Start(); break;
        case 1: Do("Game.Restart()"); break;
        default: Do("ScriptFramework.CGameMessageManager.SendMsg(GameMessageType.Game_Reload)"); break;
    }
    // Whichever way was taken, the client comes to its login again and must be led into the town
    // from there.
    EnterTown();
}

// The order matters: deferred work runs out first, then garbage is collected, then two more frames
// carry out what the collection let go. Counting sooner would include things already on their way
// out.
Census Soak::Count() {
    // Sounds and tweens that the way back began have ended by then, and destruction and the release of memory come at
    // the ends of frames.
    harness_.RunFrames(kQuietFrames);
    if (settledRoutines_) {
        // The result is ignored on purpose: routines that outlast the wait show up in the census
        // as a higher number instead of ending the run here.
        RunUntil([this] { return Behaviour::runningRoutineCount() <= *settledRoutines_; }, kMostWaitingFrames);
    }
    ScriptState& state = *LuaManager::Running()->state();
    state.CollectGarbage();
    harness_.RunFrames(2);
    return {.objects = Scene::objectCount(),
            .actions = LiveActions::count(),
            .routines = Behaviour::runningRoutineCount(),
            .listeners = MobaMessageManager::ListenerCount() + MessageManager::listenerCount(),
            .scriptHandles = state.heldHandles(),
            .threads = EntriesOf("/proc/self/task"),
            .descriptors = EntriesOf("/proc/self/fd")};
}

size_t Soak::ResidentBytes() {
    const std::optional<std::string> statm = TryReadWholeFile("/proc/self/statm");
    if (!statm) return 0;
    const std::vector<std::string> fields = Split(*statm, " ");
    // The second field of statm is the resident size in pages. With "5000 1200 ..." and pages of
    // 4096 bytes the result is 4915200. A file that cannot be read or a missing field gives 0,
    // which callers must not take for a measurement.
    const std::optional<int64_t> pages = fields.size() > 1 ? ParseInt64(fields[1]) : std::nullopt;
    return static_cast<size_t>(pages.value_or(0) * sysconf(_SC_PAGESIZE));
}

}  // namespace vuror::scenario
