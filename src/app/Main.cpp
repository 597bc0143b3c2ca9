/*
 * Holds the root behaviour, which answers settings queries, starts the managers and can start the
 * client over. It publishes itself in Instance on creation and starts AppFacade on its first
 * frame. A restart closes the views, unloads the resources, stops the managers, then destroys this
 * object and loads the start scene. A reload keeps this object and starts the managers again. Both
 * begin in BeginStartingOver, whose flag is cleared only by a reload, as a restart ends with the
 * object gone.
 */
#include "app/Main.h"

#include "app/LocalFile.h"
#include "app/view/ViewManager.h"
#include "app/view/ViewRoot.h"
#include "battle/GameManager.h"
#include "core/facade/AppFacade.h"
#include "core/log/LoggerTags.h"
#include "core/settings/GlobalVariables.h"
#include "core/time/FPSManager.h"
#include "core/util/CommonUtils.h"
#include "core/util/StringUtils.h"
#include "platform/assets/SceneLoader.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/input/Input.h"
#include "platform/os/Application.h"
#include "platform/render/Texture.h"
#include "platform/ui/TextureWidget.h"
#include "resource/QuarnFileUtil.h"
#include "resource/ResourceManager.h"
#include "scripting/LuaPanelManager.h"
#include "ui/widget/UIEffectMgr.h"

namespace vuror {
namespace {

/// Long enough for the removed managers and the destroyed objects to be gone.
constexpr float kSettleSeconds = 0.1f;

/// Only an empty list lets every name pass: a list is no config cell, so "null" or "[]" is a prefix like any other.
bool PassesPrefixes(const std::string& prefixes, std::string_view name) {
    // An empty name passes too. Otherwise spaces are dropped first, so "10, 20" lets "2001" pass
    // and stops "3001".
    if (prefixes.empty() || name.empty()) return true;
    std::string list = prefixes;
    std::erase(list, ' ');
    return std::ranges::any_of(platform::Split(list, ","),
                               [name](const std::string& prefix) { return name.starts_with(prefix); });
}

}  // namespace

// The reference may point into the live object, so do not hold it across a restart, which destroys
// that object.
const DebugInfo& Main::debug() {
    static const DebugInfo kDefaults;
    return Instance ? Instance->debugInfo : kDefaults;
}

const TestInfo& Main::test() {
    static const TestInfo kDefaults;
    return Instance ? Instance->testInfo : kDefaults;
}

// Without a root behaviour logging counts as on; with one it needs isShowLog and a device that is
// not mobile.
bool Main::useLog() {
    return !Instance || (debug().isShowLog && !Application::facts().isMobile);
}

void Main::SetScriptVersion(std::string version) {
    if (Instance) Instance->webInfo.tarVersion = std::move(version);
}

IdList Main::GetBuffByHit() {
    return StringUtils::GetStringValue(test().playerInfo.addBuffToTarget);
}

IdList Main::GetHighEffByHit() {
    return StringUtils::GetStringValue(test().playerInfo.addHighEffToTarget);
}

IdList Main::GetBuffByStart() {
    return StringUtils::GetStringValue(test().playerInfo.addBuffToSelf);
}

IdList Main::GetHighEffByStart() {
    return StringUtils::GetStringValue(test().playerInfo.addHighEffToSelf);
}

bool Main::CheckDebugSkill(std::string_view caster, std::string_view skillId, std::string_view target) {
    // CheckDebugMsg must come first: its success also proves that Instance is set, which the lines
    // below rely on.
    if (!CheckDebugMsg(caster) || Instance->logInfo.debugMode != DebugLogMode::SKILL) return false;
    const LogInfo::SkillInfo& filter = Instance->logInfo.skillInfo;
    return PassesPrefixes(filter.target, target) && PassesPrefixes(filter.skillId, skillId);
}

bool Main::CheckDebugMsg(std::string_view caster) {
    return Instance && Instance->logInfo.isDebugMode && PassesPrefixes(Instance->logInfo.skillInfo.caster, caster);
}

void Main::OnCreation() {
    Log::Info("Awake ...");
    // Set before the settings are used below, because the static queries fall back to defaults
    // while Instance is null.
    Instance = this;
    Scene::KeepAcrossLoads(object());
    if (const AssetRef<Template> holder = ResourceManager::LoadPrefab("Prefab/System/LoggerTags")) {
        if (const auto tags = holder->root()->GetComponent<LoggerTags>()) tags->Apply();
    }
    CommonUtils::DestroyObject(Scene::Find("ViewRootHelper"));
    ClientLogger::SetLevel(LogLevel());
    Input::SetMultiTouchEnabled(debugInfo.multiTouchEnable);
}

void Main::OnFirstFrame() {
    Log::Info("StartUp ...");
    AppFacade::Instance().StartUp();
}

// A restart and a reload that overlapped would each stop the other's managers.
bool Main::BeginStartingOver() {
    // The exchange sets the flag and tells whether it was already set, so a second request changes
    // nothing.
    if (std::exchange(isStartingOver_, true)) return false;
    FPSManager::ResetTimeScale();
    // A script routine or a battle that went on would load scenes, views and units from what the client is closing.
    if (const Handle<LuaPanelManager> scripts = LuaPanelManager::Instance()) scripts->StopAllRoutines();
    const Handle<GameManager> battle = GameManager::Instance();
    if (battle && !battle->IsNotInBattle()) battle->GameExit_Immediately();
    return true;
}

void Main::Restart_Main() {
    if (!BeginStartingOver()) return;
    Log::Info("====>Restart !!");
    StartRoutine(CloseAndUnload());
}

Routine Main::CloseAndUnload() {
    // The request may come from a view in the middle of its own call, so the frame is finished
    // before the views close.
    co_await EndOfFrame{};
    ViewManager::CloseAll();
    UIEffectMgr::Instance().SingletonDestroy();
    ResetGameSetting();
    ViewRoot::Instance = nullptr;
    co_await EndOfFrame{};
    // The rest waits for the callback: the managers are stopped only once unloading has reported
    // its end.
    ResourceManager::UnLoadAll(true, {this, &Main::OnUnloaded});
}

void Main::OnUnloaded() {
    AppFacade::Instance().Stop();
    StartRoutine(ReplaceWithStartScene());
}

Routine Main::ReplaceWithStartScene() {
    // Closing a view may have paused the game again.
    FPSManager::ResetTimeScale();
    co_await Seconds{kSettleSeconds};
    // No wait may come between these two lines, since this routine belongs to the object being
    // destroyed and the load would never be asked for.
    CommonUtils::DestroyObject(object());
    SceneLoader::Load("StartLua");
}

// Unlike a restart, this neither unloads resources nor loads a scene.
void Main::Reload_Main() {
    if (!BeginStartingOver()) return;
    Log::Info("Reload ...");
    ViewManager::CloseAll();
    const Handle<SceneObject> self = object();
    for (Handle<SceneObject> other : Scene::Objects()) {
        if (other != self && other->parent() != self) CommonUtils::DestroyObject(other);
    }
    StartRoutine(StopAndStartUp());
}

Routine Main::StopAndStartUp() {
    FPSManager::ResetTimeScale();
    co_await Seconds{kSettleSeconds};
    AppFacade::Instance().Stop();
    // The second wait lets the stopped managers disappear before StartUp adds new ones.
    co_await Seconds{kSettleSeconds};
    // Cleared before StartUp, so that a restart or reload asked for during the start-up is
    // accepted.
    isStartingOver_ = false;
    AppFacade::Instance().StartUp();
}

void Main::ResetGameSetting() {
    GlobalVariables::ResetForRestart();
}

void Main::GetLoginBg(Handle<TextureWidget> texture) {
    StartRoutine(ShowPackagedImage("login_bg.png", texture));
}

void Main::GetDownBg(Handle<TextureWidget> texture) {
    StartRoutine(ShowPackagedImage("download.png", texture));
}

Routine Main::ShowPackagedImage(std::string fileName, Handle<TextureWidget> texture) {
    LocalFile file(QuarnFileUtil::AppContentPath() + fileName);
    co_await file.Read();
    // The widget may have been destroyed during the read, so it is checked after the wait. An
    // unreadable file leaves the widget as it was, without a log entry.
    if (!file.bytes() || !texture) co_return;
    try {
        texture->SetMainTexture(Texture::Decode(fileName, *file.bytes()));
    } catch (const std::runtime_error& error) {
        Log::Error("{}: {}", fileName, error.what());
    }
}

}  // namespace vuror
