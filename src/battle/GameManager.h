#pragma once
// The controller of one battle: its state, the gate that holds the start back, the set-up and the teardown. It sits on
// the battle manager object, which the application makes once. Everyone follows the battle through its static queries.

#include "core/FrameOrder.h"
#include "core/UnitHandle.h"
#include "core/message/MobaMessage.h"
#include "platform/base/Global.h"
#include "platform/scene/Behaviour.h"

namespace vuror {

class GameSpawner;

struct GameState {
    static constexpr int Game_None = 0;
    static constexpr int Game_Start = 1;
    static constexpr int Game_Preparing = 2;
    static constexpr int Game_Playing = 3;
    static constexpr int Game_Pausing = 4;
    static constexpr int Game_Resume = 5;
    static constexpr int Game_Stop = 6;
    static constexpr int Game_Over = 7;
    static constexpr int Game_Exit = 8;
    static constexpr int Game_Restart = 9;
    static constexpr int Game_CutScene = 10;
};

class GameManager : public Behaviour {
public:
    static Handle<GameManager> Instance() { return mInstance; }

    /// The battle's description must have been handed to `BattleManager` first.
    static void StartGame();
    /// Tears the battle down; harmless when there is none.
    static void EndGame();

    /// A `GameState`; any other number is stored too, and starts nothing.
    static void SetGameState(int state);
    static int GetGameState() { return mGameState; }

    /// Pauses and cut scenes count.
    static bool isPlaying() { return isRun() || isPausing() || mGameState == GameState::Game_CutScene; }
    static bool isRun() { return mGameState == GameState::Game_Playing || mGameState == GameState::Game_Resume; }
    static bool isPausing() { return mGameState == GameState::Game_Pausing; }
    static bool isGameOver() { return mGameState == GameState::Game_Over; }
    static bool isGameStop() { return mGameState == GameState::Game_Stop || mGameState == GameState::Game_Preparing; }
    static bool isGameExit() { return mGameState == GameState::Game_Exit || mGameState == GameState::Game_Restart; }
    static bool isGameNone() { return mGameState == GameState::Game_None; }

    /// Game time spent running since play last began.
    static inline float TotalPlayingSeconds = 0;

    // Null while there is no instance.
    static Handle<GameSpawner> GetSpawner();
    static Handle<Transform> GetNavTarget();
    static Handle<Transform> GetScreenTarget();

    // The current role's stored settings. Without a role they read as 0 and false, and writes are dropped.
    static int m_GameSpeed();
    static void SetGameSpeed(int speed);
    static bool m_GameAuto();
    static void SetGameAuto(bool on);

    static void RevertShakeCamera();

    bool IsNotInBattle() const { return isEndGame; }
    /// Starts the routine of a state that has just been entered, and counts the playing time.
    void UpdateGame();
    void ForceUpdateGame() { UpdateGame(); }
    /// Leaves the battle without closing its views or changing the scene.
    void GameExit_Immediately();
    void OpenViews();
    void CloseViews();
    /// One of the things that the start waits for has happened.
    void CheckStart();

    int frameOrder() const override { return frame_order::kGameManager; }

    /// How long a unit freezes when its step-back starts.
    float monsterStopWaitTime = 1;

private:
    void OnCreation() override;
    void OnFrame() override { UpdateGame(); }
    void OnDisabled() override;
    void OnDestruction() override;

    void EnterState(int state);
    Routine SetUpBattle();
    Routine AnnounceFight();
    Routine ExitBattle();
    /// Ends the listening and whatever the set-up or the spawner has pending.
    void StopBattleWork();
    void TearDown();

    void SetListening(bool listening);
    void OnControlMessage(const MobaMessage& message);
    void OnPlayersSpawned(const MobaMessage& message);
    void OnGamePlay(const MobaMessage& message);
    void OnDialogEnd(const MobaMessage& message);
    void HoldStart(const MobaMessage&) { ++startIndex; }
    void ReleaseStart(const MobaMessage&) { CheckStart(); }
    void OnCombatStart(const MobaMessage& message);
    void OnCombatEnd(const MobaMessage& message);
    void OnStepBackStart(const MobaMessage& message);

    static inline int mGameState = GameState::Game_None;
    /// The state whose routine was started last.
    static inline int mPreGameState = GameState::Game_None;
    static inline Handle<GameManager> mInstance;
    static const ResetWithProcess reset_;

    Handle<Transform> mNavTarget;
    Handle<Transform> mScreenTarget;
    Handle<GameSpawner> spawner;
    /// The start gate: how many things must still happen before the battle prepares. It may go below 0.
    int startIndex = 0;
    bool isInCombat = false;
    bool isPreLoad = false;
    bool isEndGame = true;
};

}  // namespace vuror
