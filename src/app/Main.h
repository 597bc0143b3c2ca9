#pragma once
// The root behaviour, on "GlobalObject" of the start scene. It starts the application on its first frame, carries the
// scene's debug and test settings, and owns the two ways of starting over.

#include <string>
#include <string_view>

#include "app/MainSettings.h"
#include "data/IdList.h"
#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class TextureWidget;
}

namespace vuror {

class Main final : public Behaviour {
public:
    /// The one made last. Without one, the queries below answer from the records' defaults.
    static inline Handle<Main> Instance;

    static bool useFPS() { return debug().isShowFPS; }
    static bool useMem() { return debug().isShowMem; }
    static bool useSplash() { return debug().isShowSplash; }
    static bool useLoginEffect() { return debug().isShowLoginEffect; }
    static bool useVersion() { return debug().isShowVersion; }
    static bool usePrivacy() { return debug().isShowPrivacy; }
    static bool useLog();
    static bool useTestMode() { return test().isTestMode; }
    static bool useDebug() { return Instance && Instance->isDebug; }
    /// Assets always come from bundles.
    static bool useBundle() { return true; }
    static bool useGuide() { return true; }
    static UpdateMode useUpdateMode() { return UpdateMode::Web; }
    static vuror::LogLevel LogLevel() { return vuror::LogLevel::Error; }
    static std::string scriptVersion() { return Instance ? Instance->webInfo.tarVersion : ""; }
    static void SetScriptVersion(std::string version);

    static int GetTestBattleMode() { return static_cast<int>(test().battleMode); }
    static std::string GetTestPlayer() { return test().playerInfo.playerId; }
    static std::string GetTestHeroes() { return test().playerInfo.herolist; }
    static int GetTestLevel() { return test().playerInfo.level; }
    static int GetTestJinjieLevel() { return test().playerInfo.jinjielevel; }
    static std::string GetTestScene() { return test().playerInfo.sceneId; }
    static std::string GetTestRobot() { return test().enemyInfo.robotId; }
    static std::string GetTestTargetPlayer() { return test().enemyInfo.playerId; }
    static std::string GetTestTargetHerolist() { return test().enemyInfo.herolist; }
    static int GetTestTargetLevel() { return test().enemyInfo.level; }
    static int GetTestTargetJinjieLevel() { return test().enemyInfo.jinjielevel; }
    // In test mode a list that is there replaces the ids of the player's own skills.
    static IdList GetBuffByHit();
    static IdList GetHighEffByHit();
    static IdList GetBuffByStart();
    static IdList GetHighEffByStart();

    // Whether the scripts should write a trace.
    static bool CheckDebugSkill(std::string_view caster, std::string_view skillId, std::string_view target);
    static bool CheckCaster(std::string_view caster) { return CheckDebugSkill(caster, "", ""); }
    static bool CheckTarget(std::string_view target) { return CheckDebugSkill("", "", target); }
    static bool CheckDebugMsg(std::string_view caster);

    /// Tears everything down, this object included, and loads the start scene again.
    void Restart_Main();
    /// Keeps this object and its direct children, and runs "Stop" and "StartUp" again.
    void Reload_Main();
    static void ResetGameSetting();

    // The packaged backgrounds. One that cannot be read leaves the texture as it is.
    void GetLoginBg(Handle<TextureWidget> texture);
    void GetDownBg(Handle<TextureWidget> texture);

    bool LoadFromBundle = false;
    /// The debug content of the servers is used.
    bool isDebug = false;
    WebInfo webInfo;
    DebugInfo debugInfo;
    TestInfo testInfo;
    LogInfo logInfo;

private:
    static const DebugInfo& debug();
    static const TestInfo& test();

    void OnCreation() override;
    void OnFirstFrame() override;

    bool BeginStartingOver();
    Routine CloseAndUnload();
    void OnUnloaded();
    Routine ReplaceWithStartScene();
    Routine StopAndStartUp();
    Routine ShowPackagedImage(std::string fileName, Handle<TextureWidget> texture);

    bool isStartingOver_ = false;
};

}  // namespace vuror
