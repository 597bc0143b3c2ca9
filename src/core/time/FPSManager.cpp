/*
 * Turns battle and game messages into changes of the time scale. Start, resume, exit, game over
 * and battle restart apply the stored level again, a pause sets the scale to 0, and a game restart
 * or reload sets it to 1. Neither of the last two touches the stored level, so the next message
 * that applies it brings the battle speed back.
 */
#include "core/time/FPSManager.h"

#include "core/CoreLinks.h"
#include "core/log/ClientLogger.h"
#include "core/message/MessageFacades.h"
#include "core/settings/GlobalSettings.h"
#include "platform/base/Time.h"

namespace vuror {
namespace {

void ApplyLevel(const MobaMessage&) {
    FPSManager::SetTimeScale(FPSManager::GetTimeScale());
}

void Pause(const MobaMessage&) {
    // Set directly, not through `SetTimeScale`, so that the level is still known when the battle
    // resumes.
    Time::SetScale(0);
}

void StartOver(const MobaMessage&) {
    FPSManager::ResetTimeScale();
}

struct Reaction {
    int id;
    void (*handler)(const MobaMessage&);
};

// Adding and removing both walk this table, so a new reaction needs only a row here.
constexpr Reaction kReactions[] = {
    {BattleMessageType::Battle_GameStart, ApplyLevel}, {BattleMessageType::Battle_GameExit, ApplyLevel},
    {BattleMessageType::Battle_GamePause, Pause},      {BattleMessageType::Battle_GameResume, ApplyLevel},
    {BattleMessageType::Battle_GameOver, ApplyLevel},  {BattleMessageType::Battle_GameRestart, ApplyLevel},
    {GameMessageType::Game_Restart, StartOver},        {GameMessageType::Game_Reload, StartOver},
};

}  // namespace

void FPSManager::SingletonCreate() {
    // Only the level changes here; the time scale follows when the level is next applied.
    currentSpeedLevel_ = kDefaultLevel;
    for (const auto& [id, handler] : kReactions) MessageFacade::AddListener(id, handler);
}

void FPSManager::SingletonDestroy() {
    for (const auto& [id, handler] : kReactions) MessageFacade::RemoveListener(id, handler);
}

void FPSManager::SetTimeScale(BattleSpeedLevel level) {
    const auto& factorOf = CoreLinks::Instance().getSpeedFactor;
    // The factor function may be unset, and then every level runs at real speed. It gets the
    // enum's number, which starts at 1: the default `Level1` passes 2.
    Time::SetScale(factorOf ? factorOf(static_cast<int>(level)) : 1);
    Instance().currentSpeedLevel_ = level;
}

void FPSManager::ResetTimeScale() {
    Time::SetScale(1);
}

void FPSManager::SetTargetFPS(int targetfps) {
    if (!GlobalSettings::isSetApplicationRate() || targetfps == Time::targetFrameRate()) return;
    ClientLogger::Info("SetTargetFPS : {}", targetfps);
    Time::SetTargetFrameRate(targetfps);
}

}  // namespace vuror
