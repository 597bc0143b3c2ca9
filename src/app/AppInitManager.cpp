/*
 * Brings the client up, restarts or reloads it on a message, and takes it down. Start-up is a
 * chain of callbacks: the channel's SDK, the local configuration, the check for new files, then
 * the game data, the scripts and the login. `isStartApp` is set once the channel is ready, and it
 * both bars a second start and lets the socket be updated each frame. Shutdown runs roughly
 * backwards and has to keep the scripts open until the last call into them is made.
 */
#include "app/AppInitManager.h"

#include "app/Main.h"
#include "app/WebManager.h"
#include "app/update/VersionManager.h"
#include "app/view/CheckVersionView.h"
#include "app/view/PopView.h"
#include "core/message/MessageFacades.h"
#include "core/message/MessageIds.h"
#include "core/settings/GlobalSettings.h"
#include "core/time/FPSManager.h"
#include "data/Model_configData.h"
#include "platform/assets/AssetRequests.h"
#include "platform/base/Log.h"
#include "platform/os/Application.h"
#include "platform/render/FpsOverlay.h"
#include "platform/scene/Scene.h"
#include "resource/AppConst.h"
#include "resource/AssetLoader.h"
#include "resource/ResourceManager.h"
#include "scripting/LuaManager.h"
#include "scripting/net/CommonSDKManager.h"
#include "scripting/net/GameSocket.h"

namespace vuror {
namespace {

// Used for creating and for destroying, in this same order both times.
constexpr std::string_view kScriptManagers[] = {"RedballManager", "PopupManager", "ModuleManager",
                                                "DialogManager",  "GuideManager", "BattleSceneEventManager"};

Handle<SceneObject> MakeSystemObject(const std::string& name, Handle<Transform> parent = nullptr) {
    const Handle<SceneObject> made = Instantiate(ResourceManager::LoadPrefab("Prefab/System/" + name), parent);
    // `MakeSceneRoots` looks for "GameManager" by name before it makes one, so the instance must
    // carry exactly this name.
    if (made) made->SetName(name);
    return made;
}

/// The scene's own object of that tag, or a new one of that name.
Handle<SceneObject> FindOrMakeRoot(const std::string& tagAndName) {
    Handle<SceneObject> root = Scene::FindWithTag(tagAndName);
    if (!root) root = MakeSystemObject(tagAndName);
    // Done for a root that was found as well as for a new one, since either would otherwise go
    // with its scene.
    if (root) Scene::KeepAcrossLoads(*root);
    return root;
}

// Hands the start options over to the script tables. It runs once the scripts have started and
// before `CreateManager`, so the script managers find the options already set.
void WriteScriptSettings() {
    const std::tuple<std::string_view, std::string_view, Value> settings[] = {
        {"GameSetting", "loadResBundle", Main::useBundle()},
        {"GameSetting", "isShowGuide", Main::useGuide()},
        {"TestSetting", "testBattle", Main::useTestMode()},
        {"GameSetting", "useSplash", Main::useSplash()},
        {"GameSetting", "useLoginEffect", Main::useLoginEffect()},
        {"GameSetting", "useVersion", Main::useVersion()},
        {"GameSetting", "usePrivacy", Main::usePrivacy()},
        {"TestSetting", "battleMode", Main::GetTestBattleMode()},
        {"TestSetting", "playerId", Main::GetTestPlayer()},
        {"TestSetting", "herolist", Main::GetTestHeroes()},
        {"TestSetting", "level", Main::GetTestLevel()},
        {"TestSetting", "jinjielevel", Main::GetTestJinjieLevel()},
        {"TestSetting", "sceneId", Main::GetTestScene()},
        {"TestSetting", "robotId", Main::GetTestRobot()},
        {"TestSetting", "targetPlayerId", Main::GetTestTargetPlayer()},
        {"TestSetting", "targetHerolist", Main::GetTestTargetHerolist()},
        {"TestSetting", "targetLevel", Main::GetTestTargetLevel()},
        {"TestSetting", "targetJinjieLevel", Main::GetTestTargetJinjieLevel()},
    };
    for (const auto& [table, key, value] : settings) Util::SetVariable(table, key, value);
}

void CreateManager() {
    FPSManager::Instance().SingletonCreate();
    FPSManager::SetTargetFPS(AppConst::GameFrameRate);
    for (std::string_view module : kScriptManagers) Util::CallMethod(module, "SingletonCreate");
    Log::Info("CreateManager OK !!");
}

/// A script's failure must not cut the shutdown short.
void CallWhileStopping(std::string_view module, std::string_view function) {
    RunGuarded(fmt::format("{}.{}", module, function), nullptr, [&] { Util::CallMethod(module, function); });
}

void DestroyManager() {
    // The script managers go before the native ones, and each call is guarded, so one that fails
    // does not keep the next from being destroyed.
    for (std::string_view module : kScriptManagers) CallWhileStopping(module, "SingletonDestroy");
    FPSManager::Instance().SingletonDestroy();
    Model_configData::Instance().SingletonDestroy();
    Log::Info("DestroyManager OK !!");
}

}  // namespace

// ---- Start-up ----

void AppInitManager::StartApp() {
    // False until the channel is ready, and cleared again by `OnDestruction`.
    if (isStartApp) return;
    GameMessageManager::AddListener(GameMessageType::Game_Restart, {this, &AppInitManager::OnRestartMessage});
    GameMessageManager::AddListener(GameMessageType::Game_Reload, {this, &AppInitManager::OnReloadMessage});
    GameMessageManager::AddListener(GameMessageType::StartDownload, {this, &AppInitManager::OnDownloadMessage});

    Log::Info("InitGlobal");
    FPSManager::SetTargetFPS(AppConst::GameFrameRate);
    Application::SetRunsInBackground(true);
    MakeSceneRoots();

    // On the first start the SDK calls back when it is ready. After a restart it is already set
    // up, so the start goes on directly.
    if (!CommonSDKManager::isSDKInit) return CommonSDKManager::Init({this, &AppInitManager::OnChannelReady});
    Log::Info("RestartApp");
    OnChannelReady();
}

void AppInitManager::MakeSceneRoots() {
    viewObject = FindOrMakeRoot("ViewRoot");
    cameraObject = FindOrMakeRoot("CameraRoot");
    // `managerObject` is set only when the object is made here; one that is already a child is
    // left as it is.
    if (!object().Find("GameManager")) managerObject = MakeSystemObject("GameManager", transform());

    fpsObject = Scene::FindWithTag("FPSCounter");
    // A counter that the scene brings along keeps its own settings; the memory option applies only
    // to one made below.
    if (fpsObject || !Main::useFPS()) return;
    fpsObject = FindOrMakeRoot("FPSCounter");
    // The prefab may not give an object, or not one with an overlay; the client then starts
    // without the counter.
    if (const auto overlay = fpsObject ? fpsObject->GetComponent<FpsOverlay>() : nullptr) {
        overlay->memoryCounter = overlay->deviceCounter = Main::useMem();
    }
}

void AppInitManager::OnChannelReady() {
    // A second report from the channel must not read the configuration and start everything again.
    if (isStartApp) return;
    GetGameConfig();
    isStartApp = true;
}

void AppInitManager::GetGameConfig() {
    WebManager::LoadFromLocal({this, &AppInitManager::OnConfigRead});
}

void AppInitManager::OnConfigRead(const std::optional<GameInfo>& info) {
    // Without a configuration there are no addresses to work with, so the start ends here with the
    // view open and the failure reported under the file's name.
    if (!info) {
        CheckVersionView::Instance()->OpenView();
        return check_.OnUpdateFailed(WebManager::configFile);
    }
    AppConst::rootUrl = info->rootUrl;
    AppConst::privacyUrl = info->privacyUrl;
    AppConst::bundleName = info->bundleName;
    AppConst::bundleID = info->bundleID;
    AppConst::groupBase = info->groupBase;
    // Comes last, because the check may need the addresses and names just stored.
    CheckNeedHotFix();
}

Routine AppInitManager::LoadDataAndScripts() {
    GameMessageManager::SendMsg(GameMessageType::StartGameInit);
    // The message goes out and the frame ends before the loading begins, which gives its listeners
    // the chance to react first.
    co_await EndOfFrame{};
    // The files are in place even if the version cannot be stored; the next start would only look at them again.
    RunGuarded("storing the data version", nullptr,
               [this] { VersionManager::SaveDataVersion(check_.newDataVersion()); });
    // After a reload the old bundles are still open, and would shadow the new files.
    if (check_.hasChangedFiles()) AssetLoader::Instance().UnloadAllBundle(true);
    // Comes after the unloading, which would otherwise close the new main bundle along with the
    // old ones.
    AssetLoader::Instance().CreateMainBundle();
    // The scripts are started from the callback, so the game data is loaded by the time they run.
    Model_configData::Instance().LoadGameResData([this] {
        luaManager()->StartLua({this, &AppInitManager::OnStartLuaFinished});
    });
}

void AppInitManager::OnStartLuaFinished() {
    Log::Info("OnStartLuaFinished!");
    WriteScriptSettings();
    if (const Handle<GlobalSettings> settings = GlobalSettings::Instance()) settings->InitSettings();
    CreateManager();
    // A routine, because the last steps wait for frames to end, which this callback cannot do.
    StartRoutine(GameInitFinished());
}

Routine AppInitManager::GameInitFinished() {
    Log::Info("GameInitFinished!");
    GameMessageManager::SendMsg(GameMessageType::GameInitFinished);
    GameMessageManager::SendMsg(GameMessageType::GameInitFinishedForTest);
    // Two frames end between the message and the login, so whatever the listeners put off to the
    // next frame is done by then.
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    Log::Info("CommonSDKLogin");
    Util::CallMethod("Game", "CommonSDKLogin", {viewObject, cameraObject});
    // Closed only after the login call has returned, so the view stays up through the whole start.
    CheckVersionView::Instance()->CloseView();
}

// ---- Running ----

void AppInitManager::OnFrame() {
    // The socket is left alone until the channel is ready.
    if (isStartApp) GameSocket::getInstance().Update();
}

void AppInitManager::OnRestartMessage(const MobaMessage&) {
    if (CommonSDKManager::isSDKLogin) CommonSDKManager::logout();
    // Removed before the restart, so one message leads to one restart; `StartApp` adds the
    // listener again. Reload and download do the same with theirs.
    GameMessageManager::RemoveListener(GameMessageType::Game_Restart, {this, &AppInitManager::OnRestartMessage});
    Restart();
}

void AppInitManager::OnReloadMessage(const MobaMessage&) {
    GameMessageManager::RemoveListener(GameMessageType::Game_Reload, {this, &AppInitManager::OnReloadMessage});
    Reload();
}

void AppInitManager::OnDownloadMessage(const MobaMessage&) {
    GameMessageManager::RemoveListener(GameMessageType::StartDownload, {this, &AppInitManager::OnDownloadMessage});
    check_.StartDownload();
}

void AppInitManager::OnClickCancel() {
    PopView::CloseAndQuit();
}

void AppInitManager::OnClickGameRestart() {
    PopView::Instance()->CloseView();
    Restart();
}

void AppInitManager::ResumeApp() {
    Log::Info("ResumeApp");
}

// ---- Shutdown ----

void AppInitManager::OnDestruction() {
    // The socket goes first, before the scripts and objects are taken down.
    GameSocket::getInstance().Destroy();
    QuiteApp();
    // Cleared only after `QuiteApp`, which reads `isQuitApp` to tell whether the work is already
    // done.
    isQuitApp = isStartApp = false;
    Log::Info("~AppInitManager was destroyed");
}

void AppInitManager::QuiteApp() {
    // `std::exchange` sets the flag and returns its old value: the first call gets false and goes
    // on, while a call made from within the shutdown gets true and returns. `isQuitApp` could not
    // do this alone, as it is set only at the end.
    if (isQuitApp || std::exchange(isQuitting_, true)) return;
    Log::Info("QuiteApp");
    // A handler that has run has already taken its own listener off; these lines see to the
    // others, so that no message reaches an object that is gone.
    GameMessageManager::RemoveListener(GameMessageType::Game_Restart, {this, &AppInitManager::OnRestartMessage});
    GameMessageManager::RemoveListener(GameMessageType::Game_Reload, {this, &AppInitManager::OnReloadMessage});
    GameMessageManager::RemoveListener(GameMessageType::StartDownload, {this, &AppInitManager::OnDownloadMessage});

    // This and the next call run script functions, so both must come before the scripts are
    // closed.
    DestroyManager();
    CallWhileStopping("ChatDataTool", "DeleteFiles");
    // Destroyed at once rather than at the end of the frame, so the objects are gone before the
    // scripts close. Some of these handles may be null, such as the counter's when it is switched
    // off.
    for (Handle<SceneObject> root : {viewObject, cameraObject, managerObject, fpsObject}) DestroyImmediate(root);
    if (const Handle<LuaManager> scripts = luaManager()) scripts->Close();
    // Last, because the objects and the scripts may hold references to assets until they are gone.
    ReleaseUnreferencedAssets();
    isQuitApp = true;
}

}  // namespace vuror
