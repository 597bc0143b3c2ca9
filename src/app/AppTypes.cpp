/*
 * Enters the settings, managers and loading screens in the type registry, pairing a string name
 * with each C++ member it lists. RegisterAppTypes is the one entry point: it fills the hooks in
 * CoreLinks, then runs the register functions in turn. Several static functions that take texts go
 * through kOrNil, so that a missing argument reaches them as an empty string. The strings are the
 * outward names and do not always equal the C++ ones, so renaming a member must leave its string
 * alone unless the users of that name change too.
 */
#include "app/AppTypes.h"

#include "app/AppInitManager.h"
#include "app/LoadingScreens.h"
#include "app/Main.h"
#include "app/WebManager.h"
#include "app/update/DataVersion.h"
#include "app/update/DownloadManager.h"
#include "app/update/ThreadManager.h"
#include "app/update/VersionManager.h"
#include "core/CoreLinks.h"
#include "platform/base/TypeRegistry.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/controls/ProgressBar.h"

namespace vuror {
namespace {

// Ignores its parameter and always gives an optional string. The parameter is there so that a pack
// can be expanded through it, giving one optional for each argument of the wrapped function.
template <class Text>
using TextOrNil = std::optional<std::string>;

// Declared without a body, so kOrNil on anything but a plain function pointer, such as a
// non-static method, fails to compile.
template <auto kFunction>
struct TextFunction;

// Takes the function's type apart to learn its result and arguments. For Main::CheckDebugSkill,
// Result is bool and Texts is three string views, so Call takes three optional strings.
template <class Result, class... Texts, Result (*kFunction)(Texts...)>
struct TextFunction<kFunction> {
    // Each value_or makes a temporary string that lives until the wrapped call has returned. An
    // argument may therefore be a string view, but the function must not keep that view or return
    // it, since the text is gone afterwards.
    static Result Call(TextOrNil<Texts>... texts) { return kFunction(texts.value_or("")...); }
};

/// The function, all of whose arguments are texts, taking nil as the empty text.
template <auto kFunction>
constexpr auto kOrNil = &TextFunction<kFunction>::Call;

// The enums come ahead of the classes that have fields of those types, here and in
// RegisterTestSettings, where LogInfo uses DebugLogMode.
void RegisterSettings(TypeRegistry& types) {
    // The texts are tied to enumerators by name, so reordering the enumerators leaves the pairs
    // right. A new enumerator needs its own entry here, or it has no text.
    types.Enum<UpdateMode>("UpdateMode", {{"None", UpdateMode::None},
                                          {"Local", UpdateMode::Local},
                                          {"Web", UpdateMode::Web},
                                          {"Script", UpdateMode::Script}});
    types.Enum<TestBattleMode>(
        "TestBattleMode",
        {{"PVE", TestBattleMode::PVE}, {"PVP", TestBattleMode::PVP}, {"Normal", TestBattleMode::Normal}});
    types.Enum<DebugLogMode>("DebugLogMode", {{"SKILL", DebugLogMode::SKILL}, {"MESSAGE", DebugLogMode::MESSAGE}});
    // The only class here registered with a constructor, and the only one of the settings marked
    // visible to scripts. Its tarVersion is the field that Main::SetScriptVersion writes.
    types.Class<WebInfo>("VurorUdidaz.Framework.WebInfo")
        .Constructor<>()
        .Field("isTest", &WebInfo::isTest)
        .Field("groupBase", &WebInfo::groupBase)
        .Field("bundleName", &WebInfo::bundleName)
        .Field("bundleID", &WebInfo::bundleID)
        .Field("rootUrl", &WebInfo::rootUrl)
        .Field("testUrl", &WebInfo::testUrl)
        .Field("privacyUrl", &WebInfo::privacyUrl)
        .Field("updateMode", &WebInfo::updateMode)
        .Field("tarVersion", &WebInfo::tarVersion)
        .VisibleToScripts();
    // Not marked visible to scripts itself. Main registers static queries such as useFPS and
    // useLog beside it, and Main::debug() answers with default values while there is no root
    // behaviour.
    types.Class<DebugInfo>("DebugInfo")
        .Field("multiTouchEnable", &DebugInfo::multiTouchEnable)
        .Field("isShowGuide", &DebugInfo::isShowGuide)
        .Field("isShowFPS", &DebugInfo::isShowFPS)
        .Field("isShowSplash", &DebugInfo::isShowSplash)
        .Field("isShowLoginEffect", &DebugInfo::isShowLoginEffect)
        .Field("isShowVersion", &DebugInfo::isShowVersion)
        .Field("isShowPrivacy", &DebugInfo::isShowPrivacy)
        .Field("isShowMem", &DebugInfo::isShowMem)
        .Field("isShowLog", &DebugInfo::isShowLog)
        .Field("logLevel", &DebugInfo::logLevel);
}

// Inner types are registered before the types that hold them: PlayerInfo and EnemyInfo before
// TestInfo, and SkillInfo before LogInfo. Keep that order when adding a nested type.
void RegisterTestSettings(TypeRegistry& types) {
    // The four "add" fields are texts that Main parses into id lists on each query. Those ending
    // in "ToTarget" answer the queries "ByHit", and those ending in "ToSelf" answer the queries
    // "ByStart".
    types.Class<PlayerInfo>("PlayerInfo")
        .Field("playerId", &PlayerInfo::playerId)
        .Field("herolist", &PlayerInfo::herolist)
        .Field("level", &PlayerInfo::level)
        .Field("jinjielevel", &PlayerInfo::jinjielevel)
        .Field("sceneId", &PlayerInfo::sceneId)
        .Field("addBuffToSelf", &PlayerInfo::addBuffToSelf)
        .Field("addHighEffToSelf", &PlayerInfo::addHighEffToSelf)
        .Field("addBuffToTarget", &PlayerInfo::addBuffToTarget)
        .Field("addHighEffToTarget", &PlayerInfo::addHighEffToTarget);
    types.Class<EnemyInfo>("EnemyInfo")
        .Field("robotId", &EnemyInfo::robotId)
        .Field("playerId", &EnemyInfo::playerId)
        .Field("herolist", &EnemyInfo::herolist)
        .Field("level", &EnemyInfo::level)
        .Field("jinjielevel", &EnemyInfo::jinjielevel);
    // Main::test() hands out this whole group, or a default one while there is no root behaviour,
    // so the test queries need no check of their own.
    types.Class<TestInfo>("TestInfo")
        .Field("isTestMode", &TestInfo::isTestMode)
        .Field("battleMode", &TestInfo::battleMode)
        .Field("playerInfo", &TestInfo::playerInfo)
        .Field("enemyInfo", &TestInfo::enemyInfo);
    // The registered name has a dot where C++ writes "::". Each of the three fields is a
    // comma-separated list of prefixes: with skillId "10,20", the skill "2001" passes and "3001"
    // does not.
    types.Class<LogInfo::SkillInfo>("LogInfo.SkillInfo")
        .Field("caster", &LogInfo::SkillInfo::caster)
        .Field("target", &LogInfo::SkillInfo::target)
        .Field("skillId", &LogInfo::SkillInfo::skillId);
    // isDebugMode is the main switch: while it is false, both Main::CheckDebugMsg and
    // Main::CheckDebugSkill answer false. CheckDebugSkill also requires debugMode to be SKILL.
    types.Class<LogInfo>("LogInfo")
        .Field("isDebugMode", &LogInfo::isDebugMode)
        .Field("debugMode", &LogInfo::debugMode)
        .Field("skillInfo", &LogInfo::skillInfo);
}

// The fields belong to one root behaviour, while the static properties can be asked without one.
// Only scriptVersion has a setter, and that setter drops the value when there is no instance.
void RegisterMain(TypeRegistry& types) {
    // AppInitManager passes "Restart_Main" and "Reload_Main" as plain text to CallByName. The
    // compiler does not check those texts, so change them there and here together.
    types.Class<Main, Behaviour>("VurorUdidaz.Framework.Main")
        .Field("LoadFromBundle", &Main::LoadFromBundle)
        .Field("isDebug", &Main::isDebug)
        .Field("webInfo", &Main::webInfo)
        .Field("debugInfo", &Main::debugInfo)
        .Field("testInfo", &Main::testInfo)
        .Field("logInfo", &Main::logInfo)
        .StaticProperty("Instance", [] { return Main::Instance; })
        .StaticProperty("useFPS", &Main::useFPS)
        .StaticProperty("useMem", &Main::useMem)
        .StaticProperty("useSplash", &Main::useSplash)
        .StaticProperty("useLoginEffect", &Main::useLoginEffect)
        .StaticProperty("useVersion", &Main::useVersion)
        .StaticProperty("usePrivacy", &Main::usePrivacy)
        .StaticProperty("useLog", &Main::useLog)
        .StaticProperty("LogLevel", &Main::LogLevel)
        .StaticProperty("useBundle", &Main::useBundle)
        .StaticProperty("useGuide", &Main::useGuide)
        .StaticProperty("useUpdateMode", &Main::useUpdateMode)
        .StaticProperty("useTestMode", &Main::useTestMode)
        .StaticProperty("useDebug", &Main::useDebug)
        .StaticProperty("scriptVersion", &Main::scriptVersion, &Main::SetScriptVersion)
        .Method("Restart_Main", &Main::Restart_Main)
        .Method("Reload_Main", &Main::Reload_Main)
        .Method("GetLoginBg", &Main::GetLoginBg)
        .Method("GetDownBg", &Main::GetDownBg)
        .VisibleToScripts();
}

// Extends the entry that RegisterMain makes, so it must run after it. In the four checks a nil
// argument becomes the empty text, which passes every prefix list: CheckDebugMsg with nil is true
// whenever there is a root behaviour in debug mode.
void RegisterMainQueries(TypeRegistry& types) {
    types.Extend<Main>()
        .StaticMethod("GetTestBattleMode", &Main::GetTestBattleMode)
        .StaticMethod("GetTestPlayer", &Main::GetTestPlayer)
        .StaticMethod("GetTestHeroes", &Main::GetTestHeroes)
        .StaticMethod("GetTestLevel", &Main::GetTestLevel)
        .StaticMethod("GetTestJinjieLevel", &Main::GetTestJinjieLevel)
        .StaticMethod("GetTestScene", &Main::GetTestScene)
        .StaticMethod("GetTestRobot", &Main::GetTestRobot)
        .StaticMethod("GetTestTargetPlayer", &Main::GetTestTargetPlayer)
        .StaticMethod("GetTestTargetHerolist", &Main::GetTestTargetHerolist)
        .StaticMethod("GetTestTargetLevel", &Main::GetTestTargetLevel)
        .StaticMethod("GetTestTargetJinjieLevel", &Main::GetTestTargetJinjieLevel)
        .StaticMethod("GetBuffByHit", &Main::GetBuffByHit)
        .StaticMethod("GetHighEffByHit", &Main::GetHighEffByHit)
        .StaticMethod("GetBuffByStart", &Main::GetBuffByStart)
        .StaticMethod("GetHighEffByStart", &Main::GetHighEffByStart)
        .StaticMethod("CheckDebugSkill", kOrNil<&Main::CheckDebugSkill>)
        .StaticMethod("CheckCaster", kOrNil<&Main::CheckCaster>)
        .StaticMethod("CheckTarget", kOrNil<&Main::CheckTarget>)
        .StaticMethod("CheckDebugMsg", kOrNil<&Main::CheckDebugMsg>);
}

// GetGameConfig and CheckNeedHotFix are steps of the start-up chain. Calling one by name runs the
// chain from that step onwards, because each step goes on to the next by itself.
void RegisterStartUp(TypeRegistry& types) {
    types.Class<WebManager, Manager>("VurorUdidaz.Framework.WebManager");
    // The static methods at the end are written in UpdateCheck and DataVersion but registered
    // under this class's name. Moving them to another entry would change the name they are called
    // by.
    types.Class<AppInitManager, Manager>("VurorUdidaz.Framework.AppInitManager")
        .Property("isQuitApp", &AppInitManager::isQuitApp)
        .Property("isStartApp", &AppInitManager::isStartApp)
        .Method("GetGameConfig", &AppInitManager::GetGameConfig)
        .Method("CheckNeedHotFix", &AppInitManager::CheckNeedHotFix)
        .Method("Restart", &AppInitManager::Restart)
        .Method("Reload", &AppInitManager::Reload)
        .Method("onQuit", &AppInitManager::onQuit)
        .Method("OnClickCancel", &AppInitManager::OnClickCancel)
        .Method("OnClickGameRestart", &AppInitManager::OnClickGameRestart)
        .Method("ResumeApp", &AppInitManager::ResumeApp)
        .StaticMethod("CheckDataVersionExist", &UpdateCheck::CheckDataVersionExist)
        .StaticMethod("GetDataVersionNo", kOrNil<&DataVersion::GetDataVersionNo>)
        .StaticMethod("GetDataVersionPrefix", kOrNil<&DataVersion::GetDataVersionPrefix>)
        .StaticMethod("CheckVersionUpdate", kOrNil<&DataVersion::CheckVersionUpdate>)
        .StaticMethod("GetUpdateList", kOrNil<&DataVersion::GetUpdateList>)
        .VisibleToScripts();
}

void RegisterUpdate(TypeRegistry& types) {
    // The spelling "SavaBundleFiles" is part of the registered name, so correcting the C++ method
    // alone must not touch the string.
    types.Class<VersionManager, Manager>("VurorUdidaz.Framework.VersionManager")
        .StaticProperty("Instance", [] { return VersionManager::Instance; })
        .Property("clientVersion", &VersionManager::clientVersion)
        .Property("dataVersion", &VersionManager::dataVersion)
        .Property("versionString", &VersionManager::versionString)
        .Method("LoadVersion", &VersionManager::LoadVersion)
        .Method("SetVersion", &VersionManager::SetVersion)
        .StaticMethod("ReadVersion", &VersionManager::ReadVersion)
        .StaticMethod("GetClientVersion", &VersionManager::GetClientVersion)
        .StaticMethod("GetDataVersion", &VersionManager::GetDataVersion)
        .StaticMethod("GetVersionString", &VersionManager::GetVersionString)
        .StaticMethod("SaveDataVersion", kOrNil<&VersionManager::SaveDataVersion>)
        .StaticMethod("SaveDataToOutFile", &VersionManager::SaveDataToOutFile)
        .StaticMethod("SavaBundleFiles", kOrNil<&VersionManager::SavaBundleFiles>)
        .VisibleToScripts();
    // Registered with its base but without members, so this entry offers none of its own methods
    // by name.
    types.Class<DownloadManager, Manager>("VurorUdidaz.Framework.DownloadManager");
    types.Class<ThreadEvent>("ThreadEvent").Field("Key", &ThreadEvent::Key).Field("evParams", &ThreadEvent::evParams);
    types.Class<NotiData>("NotiData").Field("evName", &NotiData::evName).Field("evParams", &NotiData::evParams);
    types.Class<ThreadManager, Manager>("VurorUdidaz.Framework.ThreadManager")
        .Method("AddEvent", &ThreadManager::AddEvent)
        .VisibleToScripts();
}

void RegisterLoadingScreens(TypeRegistry& types) {
    types.Class<LoadFade, Behaviour>("LoadFade")
        .Method("FadeIn", &LoadFade::FadeIn)
        .Method("FadeOut", &LoadFade::FadeOut)
        .Method("Test_FadeIn", &LoadFade::Test_FadeIn)
        .Method("Test_FadeOut", &LoadFade::Test_FadeOut)
        .Method("Reset", &LoadFade::Reset)
        .VisibleToScripts();
    // The method is called "StartLoading" outside and StartScene in C++; search for both when
    // changing it.
    types.Class<LoadSlider, Behaviour>("LoadSlider")
        .Field("slider", &LoadSlider::slider)
        .Method("StartLoading", &LoadSlider::StartScene);
    // Needs no members here: it does its work in OnFirstFrame.
    types.Class<LoadTexture, Behaviour>("LoadTexture");
}

}  // namespace

// Only the order of RegisterMain and RegisterMainQueries is binding, since the second extends what
// the first registers.
void RegisterAppTypes(TypeRegistry& types) {
    // These hooks let core code ask for the test settings without including Main. They read the
    // settings when called, not now, so it does not matter that no root behaviour exists yet.
    CoreLinks& links = CoreLinks::Instance();
    links.isTestMode = &Main::useTestMode;
    // With onHit true this gives the ids from addHighEffToTarget, otherwise those from
    // addHighEffToSelf. The buffs below follow the same split.
    links.getTestHighEffects = [](bool onHit) { return onHit ? Main::GetHighEffByHit() : Main::GetHighEffByStart(); };
    links.getTestBuffs = [](bool onHit) { return onHit ? Main::GetBuffByHit() : Main::GetBuffByStart(); };
    RegisterSettings(types);
    RegisterTestSettings(types);
    RegisterMain(types);
    RegisterMainQueries(types);
    RegisterStartUp(types);
    RegisterUpdate(types);
    RegisterLoadingScreens(types);
}

}  // namespace vuror
