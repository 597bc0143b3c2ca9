/*
 * Runs a battle as a state machine whose state is static. Control messages set mGameState through
 * kControls, and UpdateGame enters a state once, when it differs from mPreGameState. StartGame
 * clears leftovers and listens, SetUpBattle preloads and spawns, and startIndex counts down until
 * CheckStart asks for the prepare state. Exit and restart pass through GameExit_Immediately to
 * EndGame, where isEndGame lets TearDown run once per battle. StopBattleWork ends the listeners
 * and the routines named kBattleRoutine.
 */
#include "battle/GameManager.h"

#include "ai/AI.h"
#include "ai/movement/DestinationManager.h"
#include "ai/movement/NavgationAgent.h"
#include "ai/movement/QueueManager.h"
#include "app/view/CViewHelper.h"
#include "battle/BattleManager.h"
#include "battle/BattlePresenter.h"
#include "battle/DamageManager.h"
#include "battle/StarManager.h"
#include "battle/spawn/GuideSpawner.h"
#include "core/CoreLinks.h"
#include "core/message/MessageManager.h"
#include "core/time/FPSManager.h"
#include "core/trigger/VTimer.h"
#include "core/util/Numbers.h"
#include "data/SkillDataPool.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/os/KeyValueStore.h"
#include "platform/os/Screen.h"
#include "presentation/effect/ShakeCameraAction.h"
#include "resource/AppConst.h"
#include "scripting/ScriptFacades.h"
#include "skill/action/LiveActions.h"
#include "unit/Entity.h"
#include "unit/PlayerControlMgr.h"
#include "unit/TeamManager.h"

namespace vuror {
namespace {

using Msg = BattleMessageType;

/// The name of the routines that must not outlive their battle.
constexpr std::string_view kBattleRoutine = "battle";
constexpr std::string_view kSceneManager = "ZelvoSceneManager";
constexpr float kFightAnnouncementDelay = 2;
/// Lets everyone see the exit state before the teardown.
constexpr int kExitFrames = 3;
// The payload of the dialog-end message that counts towards the start; OnDialogEnd ignores other
// values.
constexpr int kOpeningDialog = 2;
constexpr Vec3 kWarningMarkOffset{0, 27, 0};

struct Control {
    int message;
    int state;
};

// Serves both to subscribe and to look up the state, so a new row is enough for a new control
// message. The end of a cut scene leads to the same state as a resume.
constexpr Control kControls[] = {
    {Msg::Battle_Control_GamePrepare, GameState::Game_Preparing},
    {Msg::Battle_Control_GameStop, GameState::Game_Stop},
    {Msg::Battle_Control_GameResume, GameState::Game_Resume},
    {Msg::Battle_Control_GameOver, GameState::Game_Over},
    {Msg::Battle_Control_GameExit, GameState::Game_Exit},
    {Msg::Battle_Control_GameRestart, GameState::Game_Restart},
    {Msg::Battle_Control_GamePause, GameState::Game_Pausing},
    {Msg::Battle_Control_GamePlay, GameState::Game_Playing},
    {Msg::Battle_Control_GameCutSceneStart, GameState::Game_CutScene},
    {Msg::Battle_Control_GameCutSceneEnd, GameState::Game_Resume},
};

constexpr std::string_view kOpenedViews[] = {"BattleEffectView", "HeroView", "SkillView",   "SystemButtonView",
                                             "CharacterView",    "HurtView", "JoystickView"};
// Has each view of the list above and also EnemyHUDView, which OpenViews does not open.
constexpr std::string_view kClosedViews[] = {"HeroView",         "SkillView",    "HurtView",     "CharacterView",
                                             "SystemButtonView", "EnemyHUDView", "JoystickView", "BattleEffectView"};

BattleInfo& battleInfo() {
    return BattleManager::Instance().battleInfo;
}

/// Nothing without a role.
std::optional<std::string> RoleSettingKey(const std::string& setting) {
    // Settings are stored per role: "GameSpeed" for role 1001 is kept under "GameSpeed1001".
    const ScriptTableRef role = LuaModelTools::Get_roleData_X();
    if (!role) return std::nullopt;
    return setting + Util::LuaString(role->Get("id"));
}

int ReadRoleSetting(const std::string& setting) {
    const std::optional<std::string> key = RoleSettingKey(setting);
    // Without a role the setting reads as 0, which means auto play is off; a write in that case is
    // dropped.
    return key ? KeyValueStore::GetInt(*key) : 0;
}

void WriteRoleSetting(const std::string& setting, int value) {
    if (const std::optional<std::string> key = RoleSettingKey(setting)) KeyValueStore::SetInt(*key, value);
}

void AnnounceAtGameRate(int message) {
    FPSManager::SetTargetFPS(AppConst::GameFrameRate);
    BattleMessageManager::SendMsg(message);
}

// A unit under the player's own control does not count, whatever its AI holds. For the rest, the
// target must both exist and have been reached.
bool IsEngaged(UnitHandle hero) {
    if (!hero || !hero->mAI || (hero->isPlayer() && !hero->CanAIControl())) return false;
    return hero->mAI->CheckAttackTargetExisted() && hero->mAI->CheckAttackTargetReached();
}

Routine Freeze(UnitHandle unit, float seconds) {
    if (unit) unit->EnableAction(false);
    co_await Seconds{seconds};
    // The handle is tested again because the unit may have gone during the wait.
    if (unit) unit->EnableAction(true);
}

}  // namespace

const ResetWithProcess GameManager::reset_{mGameState, mPreGameState, mInstance, TotalPlayingSeconds};

Handle<GameSpawner> GameManager::GetSpawner() {
    return mInstance ? mInstance->spawner : nullptr;
}

Handle<Transform> GameManager::GetNavTarget() {
    return mInstance ? mInstance->mNavTarget : nullptr;
}

Handle<Transform> GameManager::GetScreenTarget() {
    return mInstance ? mInstance->mScreenTarget : nullptr;
}

int GameManager::m_GameSpeed() {
    return ReadRoleSetting("GameSpeed");
}

void GameManager::SetGameSpeed(int speed) {
    WriteRoleSetting("GameSpeed", speed);
}

bool GameManager::m_GameAuto() {
    // Test mode overrides the stored choice, just as InitBattleInfo clears isOnlyAuto there.
    return !CoreLinks::Instance().isTestMode() && ReadRoleSetting("GameAuto") == 1;
}

void GameManager::SetGameAuto(bool on) {
    WriteRoleSetting("GameAuto", on ? 1 : 0);
}

void GameManager::RevertShakeCamera() {
    ShakeCameraAction::isShakeCamera = false;
}

void GameManager::OnCreation() {
    mInstance = this;
    ClientLogger::Info("====>> InitManager : GameManager !!!");
    // Both targets are made under the manager's own transform, and the static getters give null
    // while there is no manager.
    mNavTarget = SceneObject::Create("NavTarget", transform())->transform();
    mScreenTarget = SceneObject::Create("ScreenTarget", transform())->transform();
}

void GameManager::OnDisabled() {
    // EndGame works on mInstance, so a manager that has been replaced must not call it, or it
    // would end its successor's battle. Without teams there are no units to tear down here.
    if (mInstance.get() == this && !TeamManager::teams().empty()) EndGame();
}

void GameManager::OnDestruction() {
    if (mInstance.get() == this) EndGame();
}

// ---- States ----

void GameManager::StartGame() {
    if (!mInstance) return ClientLogger::Error(" ====>> StartGame Error : no Instance !!");
    GameManager& self = *mInstance;
    // A battle that was never ended gives way to this one.
    self.StopBattleWork();
    // Arms TearDown again for this battle, and makes SetUpBattle preload afresh.
    self.isEndGame = false;
    self.isPreLoad = false;
    // Both are set, because a leftover Game_Start in mPreGameState would keep UpdateGame from
    // entering that state again.
    mGameState = mPreGameState = GameState::Game_None;

    // Which messages are listened to depends on isPVP, so the battle must have been described
    // before this call.
    self.SetListening(true);
    // Against another player the start also waits for the enemy side.
    self.startIndex = battleInfo().isPVP ? 2 : 1;
    if (const Handle<DamageManager> log = DamageManager::Instance()) log->StartGame();
    // This only records the state; the set-up begins when UpdateGame next runs.
    SetGameState(GameState::Game_Start);
}

void GameManager::SetGameState(int state) {
    // The message goes out before the assignment, so a handler that runs during the send still
    // reads the old state.
    BattleMessageManager::SendMsg(Msg::BattleStateChange);
    mGameState = state;
}

void GameManager::UpdateGame() {
    if (!Screen::isCursorVisible() || Screen::isCursorLocked()) {
        Screen::SetCursorLocked(false);
        Screen::SetCursorVisible(true);
    }

    // A cut scene is no state to enter: the state before it is not entered again after it.
    const bool hasRoutine = mGameState >= GameState::Game_Start && mGameState <= GameState::Game_Restart;
    // Going from playing through a cut scene to resume enters resume, since mPreGameState still
    // holds playing. If it already held resume, nothing is entered. Of two changes between
    // updates, only the later one is entered.
    if (hasRoutine && mGameState != mPreGameState) {
        // Stored before entering, so a state set while entering, as a restart does through
        // TearDown, is compared afresh at the next update.
        mPreGameState = mGameState;
        EnterState(mGameState);
    }
    if (isRun()) TotalPlayingSeconds += Time::delta();
}

void GameManager::EnterState(int state) {
    switch (state) {
        case GameState::Game_Start: StartRoutine(SetUpBattle(), kBattleRoutine); break;
        case GameState::Game_Preparing: BattleMessageManager::SendMsg(Msg::Battle_GamePrepare); break;
        case GameState::Game_Playing:
            // The count restarts only here. Pausing and resuming do not enter this case, so they
            // keep the total.
            TotalPlayingSeconds = 0;
            VTimer::Instance().StartTimer();
            AnnounceAtGameRate(Msg::Battle_GamePlay);
            StartRoutine(AnnounceFight(), kBattleRoutine);
            break;
        case GameState::Game_Pausing: AnnounceAtGameRate(Msg::Battle_GamePause); break;
        case GameState::Game_Resume: AnnounceAtGameRate(Msg::Battle_GameResume); break;
        case GameState::Game_Stop: BattleMessageManager::SendMsg(Msg::Battle_GameStop); break;
        case GameState::Game_Over:
            BattlePresenter::Instance().FinishGray();
            BattleMessageManager::SendMsg(Msg::Battle_GameOver);
            break;
        // Started without the battle's name on purpose of survival: ExitBattle and TearDown both
        // stop the routines of that name, and would otherwise stop this one halfway.
        case GameState::Game_Exit: StartRoutine(ExitBattle()); break;
        // Unlike an exit, a restart does not reset battleInfo, so the description is still there
        // when the scene reloads.
        case GameState::Game_Restart:
            GameExit_Immediately();
            Util::CallMethod(kSceneManager, "ReloadScene");
            break;
    }
}

// Runs as a named routine, so it can be cut off while it waits for the preload. The managers are
// created first and the units spawned after the preload. The start is announced at the very end,
// when the spawner, player control and camera have been set up. TearDown destroys the singletons
// created here.
Routine GameManager::SetUpBattle() {
    isInCombat = false;
    FPSManager::Instance().SingletonCreate();
    StarManager::Instance().SingletonCreate();
    MapManager::Instance().SingletonCreate();
    SkillDataPool::Instance().SingletonCreate();
    TeamManager::Instance().SingletonCreate();

    // The manager object outlives a single battle, so the spawner of the last one is removed
    // before a new one is added.
    Destroy(spawner);
    spawner = battleInfo().isGuide ? object().AddComponent<GuideSpawner>() : object().AddComponent<GameSpawner>();
    Screen::SetMaySleep(false);
    Input::SetMultiTouchEnabled(true);
    if (!isPreLoad) co_await spawner->PreLoad_Coroutine();
    // Set only after the wait, so a preload that was cut off does not pass for a finished one.
    isPreLoad = true;
    spawner->StartSpawn();
    PlayerControlMgr::Instance().SingletonCreate();
    BattlePresenter::Instance().InitCamera(battleInfo().sceneId);

    // Clears a shake flag that the previous battle may have left set.
    RevertShakeCamera();
    AnnounceAtGameRate(Msg::Battle_GameStart);
}

Routine GameManager::AnnounceFight() {
    // A battle that ends within this delay stops the routine by its name, and the message is not
    // sent.
    co_await Seconds{kFightAnnouncementDelay};
    MessageManager::dispatch(StartFightMsg());
}

// ---- Teardown ----

Routine GameManager::ExitBattle() {
    // A set-up that is still preloading would go on to spawn from the emptied record.
    StopRoutines(kBattleRoutine);
    battleInfo().Reset();
    // Begun in frame 100, the routine goes on once the frame count reaches 103.
    const int lastFrame = Time::frame() + kExitFrames;
    while (Time::frame() < lastFrame) co_await EndOfFrame{};

    GameExit_Immediately();
    CloseViews();
    Util::CallMethod(kSceneManager, "BackScene");
}

void GameManager::GameExit_Immediately() {
    // Zero keeps a late CheckStart from starting anything, since it acts only on the step from 1
    // to 0.
    startIndex = 0;
    VTimer::Instance().StopTimer();
    // Sent before EndGame, while the units and managers still exist for the handlers.
    AnnounceAtGameRate(Msg::Battle_GameExit);
    TriggerManager::RemoveAllTriggers();
    EndGame();
}

// The damage log, the navigation targets and the fake hero data are cleared on each call; only
// TearDown is limited to once per battle. That is why destruction may call this again after an
// exit.
void GameManager::EndGame() {
    if (!mInstance) return ClientLogger::Error(" ====>> EndGame Error : no Instance !!");
    if (const Handle<DamageManager> log = DamageManager::Instance()) log->EndGame();
    NavgationAgent::ClearAllNavTargets();
    if (!mInstance->isEndGame) mInstance->TearDown();
    LuaModelTools::ClearFakeHeroData();
}

// Shared by StartGame and TearDown, so it must also work when nothing is running; the spawner is
// null before the first set-up.
void GameManager::StopBattleWork() {
    StopRoutines(kBattleRoutine);
    SetListening(false);
    if (spawner) spawner->Abandon();
}

void GameManager::TearDown() {
    isEndGame = true;
    // The clock runs on the shared runner, which outlives a battle whose scene is torn down under it.
    VTimer::Instance().StopTimer();
    SetGameState(GameState::Game_None);
    isPreLoad = false;
    BattlePresenter::Instance().FinishGray();
    StopBattleWork();

    // From here on the calls undo the SingletonCreate calls of SetUpBattle, so a manager added
    // there needs its counterpart here.
    FPSManager::Instance().SingletonDestroy();
    StarManager::Instance().SingletonDestroy();
    // Before the units go, since an action puts back what it did to them.
    LiveActions::DestroyAll();
    MapManager::Instance().SingletonDestroy();
    QueueManager::ClearQueues();
    DestinationManager::ClearDestinations();
    SkillDataPool::Instance().SingletonDestroy();
    PlayerControlMgr::Instance().SingletonDestroy();
    TeamManager::Instance().SingletonDestroy();
}

// ---- Messages ----

void GameManager::SetListening(bool listening) {
    // One list serves both directions, so a message added below is also removed at the end of the
    // battle.
    const auto listen = [&](int id, void (GameManager::*handler)(const MobaMessage&)) {
        if (listening) return MessageFacade::AddListener(id, {this, handler});
        MessageFacade::RemoveListener(id, {this, handler});
    };
    listen(Msg::Battle_Spawn_Players_Finished, &GameManager::OnPlayersSpawned);
    listen(EntityMessageType::Entity_CombatStart, &GameManager::OnCombatStart);
    listen(EntityMessageType::Entity_CombatEnd, &GameManager::OnCombatEnd);
    listen(EntityMessageType::Entity_Combat_StepBackStart, &GameManager::OnStepBackStart);
    for (const Control& control : kControls) listen(control.message, &GameManager::OnControlMessage);
    listen(Msg::Battle_GamePlay, &GameManager::OnGamePlay);
    listen(UIMessageType::UI_Dialog_End, &GameManager::OnDialogEnd);
    listen(UIMessageType::UI_BlackPageStart, &GameManager::HoldStart);
    listen(UIMessageType::UI_BlackPageEnd, &GameManager::ReleaseStart);
    // The scripts may describe the next battle before this one is torn down, so the removal does not ask the record.
    if (!listening || battleInfo().isPVP) listen(Msg::Battle_Spawn_Fight_Enemies_Finished, &GameManager::ReleaseStart);
}

void GameManager::OnControlMessage(const MobaMessage& message) {
    // Looks the message up in the table it was subscribed from; an id that is not there changes
    // nothing.
    const auto* control = std::ranges::find(kControls, message.ID(), &Control::message);
    if (control != std::end(kControls)) SetGameState(control->state);
}

void GameManager::OnGamePlay(const MobaMessage&) {
    if (m_GameAuto()) BattleMessageManager::SendMsg(Msg::Battle_Action_AUTO);
}

void GameManager::CheckStart() {
    // Compares the value before the decrement. From 2, the first call leaves 1 and sends nothing,
    // and the second sends the message and leaves 0. Further calls go below zero and stay silent,
    // so the request goes out once.
    if (startIndex-- == 1) BattleMessageManager::SendMsg(Msg::Battle_Control_GamePrepare);
}

void GameManager::OnDialogEnd(const MobaMessage& message) {
    // A number is rounded, but a text must hold a whole one.
    const Value& payload = message.Param();
    std::optional<int> kind;
    if (payload.isText()) {
        kind = ParseInt(payload.text());
    } else if (const std::optional<double> number = NumberOf(payload)) {
        kind = RoundToInt(*number);
    }
    // An empty kind equals no number, so other payloads are ignored. The number 2.4 rounds to 2
    // and counts, whereas the text "2.4" does not.
    if (kind == kOpeningDialog) CheckStart();
}

void GameManager::OnPlayersSpawned(const MobaMessage&) {
    // Only the first hero opens the views. Later ones, with a higher heroIndex, must not open them
    // again or raise startIndex in mid-battle.
    if (battleInfo().heroIndex == 0) OpenViews();
}

void GameManager::OpenViews() {
    for (std::string_view view : kOpenedViews) CViewHelper::OpenLuaView(view);
    BattleMessageManager::SendMsg(Msg::Battle_GameStartUI);
    // Adds one more hold on the start. A battle against a player then stands at 3 and other
    // battles at 2, if nothing else has changed the count.
    ++startIndex;
}

void GameManager::CloseViews() {
    for (std::string_view view : kClosedViews) CViewHelper::CloseLuaView(view);
}

void GameManager::OnCombatStart(const MobaMessage& message) {
    const UnitHandle unit = MapManager::Instance().GetUnit(message.UnitID());
    if (!unit || !unit->isLM()) return;

    // MarkWarning keeps a unit from getting a second mark. If no mark could be spawned it stays
    // unset, and the unit's next combat start tries again.
    if (const Handle<Component> bar = unit->mHpBar(); bar && !unit->MarkWarning) {
        if (const Handle<Transform> mark = MapManager::SpawnUI("exclamation_mark", bar->transform())) {
            mark->SetLocalPosition(kWarningMarkOffset);
            unit->MarkWarning = mark->object();
        }
    }
    // Only the first unit to enter combat announces it; those that join later just get their mark.
    // The flag is cleared in OnCombatEnd.
    if (std::exchange(isInCombat, true)) return;
    const UnitHandle target = unit->GetAttackTarget();
    // Carries the target's id, or 0 when the unit has no target.
    BattleMessageManager::SendMsg(Msg::Battle_Action_CombatStart, target ? target->unique_id : 0);
}

void GameManager::OnCombatEnd(const MobaMessage&) {
    // One player unit that is still engaged keeps the combat going. The test walks a copy of the
    // player list, so it does not depend on that list staying unchanged meanwhile.
    if (!isInCombat || std::ranges::any_of(CopyOf(MapManager::Instance().GetPlayers()), IsEngaged)) return;
    BattleMessageManager::SendMsg(Msg::Battle_Action_CombatEnd);
    isInCombat = false;
}

void GameManager::OnStepBackStart(const MobaMessage& message) {
    const UnitHandle unit = MapManager::Instance().GetUnit(message.UnitID());
    // Runs on the unit's own coroutine manager and not under the battle's name, so StopBattleWork
    // does not cut it off.
    if (unit) unit->mCoroutineManager.StartCoroutine(Freeze(unit, monsterStopWaitTime));
}

}  // namespace vuror
