/*
 * Starts the client against a development server in the same process and takes it through login,
 * failed starts, restarts, quitting and scene loads. Most tests work from outside: they tap views,
 * run frames, evaluate script expressions, and then compare log lines, web requests or counts of
 * what is left. Log order serves as evidence of shutdown order, so several tests install script
 * stubs that print when they are called. Changes to the packaged configuration or the server's
 * answer have to be in place before the start that is to read them. The two tests at the end need
 * no running client.
 */
#include "AppTest.h"
#include "app/AppInitManager.h"
#include "app/LoadingScreens.h"
#include "app/Main.h"
#include "app/WebManager.h"
#include "battle/GameManager.h"
#include "core/time/ServerTime.h"
#include "platform/base/Json.h"
#include "platform/base/Time.h"
#include "platform/os/Application.h"
#include "platform/os/Files.h"
#include "unit/Monster.h"

namespace vuror {
namespace {

using devserver::DevServer;
using testing::ElementsAre;
using testing::ElementsAreArray;
using StartUpTest = AppTest;

// Replaces script globals with stubs that print when they are shut down. Lua makes a new name
// variable for each pass of the loop, so each stub prints its own. The listener and the timer
// belong to the old run: if either outlives the restart, "stale" turns up among the lines heard.
constexpr std::string_view kPrintShutdown = R"(
    for _, name in ipairs{"RedballManager", "PopupManager", "ModuleManager", "DialogManager", "GuideManager",
                          "BattleSceneEventManager"} do
        _G[name] = {SingletonDestroy = function() print(name) end}
    end
    ChatDataTool = {DeleteFiles = function() print("DeleteFiles") end}
    TopView.Destroy = function() print("TopView.Destroy") end
    ScriptFramework.CGameMessageManager.AddListener(GameMessageType.GameInitFinished, function() print("stale") end)
    ScriptFramework.LuaTimerManager.CreateTimerEventByLuaFunction(function() print("stale") end, 0.5, true, false)
)";

// Counts inactive objects too, so a hidden duplicate left by a restart is noticed.
int CountObjects(std::string_view name) {
    const auto objects = Scene::Objects(Search::IncludeInactive);
    return static_cast<int>(
        std::ranges::count(objects, name, [](Handle<SceneObject> object) { return object->name(); }));
}

// Under /proc/self, the task folder has one entry for each thread and the fd folder one for each
// open descriptor.
size_t CountEntries(const char* folder) {
    return ListFolder(folder).size();
}

TEST_F(StartUpTest, WithoutHotUpdateOneRequestLeadsToTheLogin) {
    StartToLogin();
    EXPECT_THAT(harness.server().web().requests(),
                ElementsAre("/gameapi/openserver/getServerAll?bundleIdentifier=org.vurorudidaz.client&bundleID=7"
                            "&platform=android&bundleName=sample&groupbase=1"));
    // The same list is the filter and the expected result: other log lines are ignored, while a
    // step that is missing, repeated or out of order fails.
    const std::vector<std::string> steps{
        "StartUp ...",   "InitGlobal",          "isNeedHot=False",     "LoadGameResData Start ...",
        "StartLua ...",  "OnStartLuaFinished!", "CreateManager OK !!", "GameInitFinished!",
        "CommonSDKLogin"};
    EXPECT_THAT(LoggedAmong({steps.begin(), steps.end()}), ElementsAreArray(steps));
    // Lua cannot join a boolean to a string, so the last part goes through tostring.
    EXPECT_EQ(Eval("Game.viewRoot.name .. TestSetting.herolist .. tostring(GameSetting.loadResBundle)"),
              "ViewRoot1206true");
    EXPECT_FALSE(Scene::Find("CheckVersionView"));
}

TEST_F(StartUpTest, BadServerListOffersARetryThatRestartsTheClient) {
    devserver::WebServer& web = harness.server().web();
    harness.Start();
    // The answers fail at different depths: the first is not JSON, the second is JSON without
    // data, and the third has a hotUpdate that is text instead of a boolean.
    for (const char* answer : {"<html>", R"({"code": 0})", R"({"data": {"hotUpdate": "maybe"}})"}) {
        web.Put(DevServer::kServerListPath, answer);
        EXPECT_EQ(BoxMessage(), "网络连接失败");
        // Error lines left in the log fail a test, so the expected one is taken out here, and
        // counted to show that it came once for this answer.
        EXPECT_EQ(TakeError("CheckNeedHotFix Error : url is"), 1);
        Tap("PopView/Right");
        harness.RunFrames(2);
    }
    // The last tap has already set off another start; with a usable server list in place, that one
    // gets through to the login.
    harness.server().SetHotUpdate(false);
    EXPECT_TRUE(harness.RunToLogin());
}

TEST_F(StartUpTest, BadConfigurationShowsTheFailureAndCancelQuits) {
    // An array is valid JSON, so this gets past the parser and fails on the demand for an object.
    WriteWholeFile(harness.package() / "StreamingAssets/game_config.json", "[]");
    harness.Start();
    EXPECT_EQ(BoxMessage(), "检查更新失败");
    EXPECT_EQ(TakeError("game_config.json is no JSON object"), 1);
    Tap("PopView/Left");
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(StartUpTest, RestartAndReloadFromAPauseShutTheScriptsDownAndLogInAgain) {
    StartToLogin();
    int connections = 0;
    for (const std::string message : {"Game_Restart", "Game_Reload"}) {
        Tap("LoginView/Enter");
        EXPECT_EQ(TextOf("TopView/Gold/Text"), "0");
        // Counted up by one in each pass: entering the game after a restart opens exactly one new
        // connection.
        EXPECT_EQ(harness.server().game().connectionCount(), ++connections);

        // Lines before this index belong to the login or to the previous pass, whose shutdown
        // printed the same names.
        const size_t first = harness.lines().size();
        Do(kPrintShutdown);
        // Two values to tell the messages apart: Game_Restart puts prefabChapter back to 1,
        // Game_Reload leaves it at 4, and fabaoChipId stays through both.
        Do("local G = VurorUdidaz.Framework.GlobalVariables; G.prefabChapter, G.fabaoChipId = 4, 'kept'");
        harness.RunFrames();
        // With the scale at 0, scaled time stands still, so a restart that waited for it would
        // never reach the login.
        Time::SetScale(0);
        Do("ScriptFramework.CGameMessageManager.SendMsg(GameMessageType." + message + ")");
        ASSERT_TRUE(harness.RunToLogin()) << message;
        // Gives a leftover timer the time to fire. In the fade test below, 30 frames are about
        // half of a fade of 2 seconds, so this is about one second, longer than the timer's 0.5.
        harness.RunFrames(30);

        std::vector<std::string> heard;
        for (const auto& line : harness.lines(first)) {
            if (line.text.ends_with("Manager") || line.text == "DeleteFiles" || line.text == "TopView.Destroy" ||
                line.text == "stale") {
                heard.push_back(line.text);
            }
        }
        // The order matters as well as the names: the view goes first, then the managers, and the
        // files are deleted last. A second shutdown would repeat names.
        EXPECT_THAT(heard, ElementsAre("TopView.Destroy", "RedballManager", "PopupManager", "ModuleManager",
                                       "DialogManager", "GuideManager", "BattleSceneEventManager", "DeleteFiles"));
        // Zero would mean that the restart did not build the object again, two that the old one
        // survived.
        for (const char* name : {"GlobalObject", "ViewRoot", "CameraRoot", "AudioManager"})
            EXPECT_EQ(CountObjects(name), 1);
        // The stub is gone because script globals do not outlast the restart, which is why each
        // pass installs the stubs again.
        EXPECT_TRUE(Eval("ChatDataTool").isNull());
        EXPECT_EQ(Eval("VurorUdidaz.Framework.GlobalVariables.prefabChapter"), message == "Game_Restart" ? 1 : 4);
        EXPECT_EQ(Eval("VurorUdidaz.Framework.GlobalVariables.fabaoChipId"), "kept");
        EXPECT_GT(ServerTime::CurrentTime(), 0);
    }
}

TEST_F(StartUpTest, RestartFromAPausedBattleLeavesTheNextOneItsTimedWaves) {
    StartToLogin();
    for (int battle = 0; battle < 2; ++battle) {
        // Makes the boss come in a later wave, so its arrival depends on a timer. The change is
        // made in each pass, as the restart sets up the script data again.
        Do("local stage = DataManager.GetItem('SysBattleSceneVo', '1'); stage.spawn_type, stage.monster_spawn_interval "
           "= {1, 1}, 2");
        Tap("LoginView/Enter");
        Tap("TopView/Fight");
        Tap("StageView/List/Grid/Stage1/Fight");
        EXPECT_TRUE(harness.RunUntil([] { return !!Scene::FindFirst<Monster>(); }, 5));
        const auto bossHasCome = [] {
            return std::ranges::any_of(Scene::FindAll<Monster>(), [](auto unit) { return unit->isBoss(); });
        };
        EXPECT_FALSE(bossHasCome());
        // In pass 0 this shows that the stage works as set up. Pass 1 follows a restart from a
        // pause, and would fail here if the time scale had stayed at 0.
        EXPECT_TRUE(harness.RunUntil(bossHasCome, 4)) << battle;

        Do("ScriptFramework.CBattleMessageManager.SendMsg(BattleMessageType.Battle_Control_GamePause)");
        ASSERT_TRUE(harness.RunUntil([] { return Time::scale() == 0; }, 1));
        Do("Game.Restart()");
        ASSERT_TRUE(harness.RunToLogin());
        EXPECT_FALSE(Scene::FindFirst<Monster>());
    }
}

// Otherwise it would go on spawning and casting from the bundles that the client is closing.
TEST_F(StartUpTest, RestartAndReloadEndTheBattleUnderWayAtOnce) {
    StartToLogin();
    for (const std::string message : {"Game_Restart", "Game_Reload"}) {
        Tap("LoginView/Enter");
        Tap("TopView/Fight");
        Tap("StageView/List/Grid/Stage1/Fight");
        ASSERT_TRUE(harness.RunUntil([] { return !!Scene::FindFirst<Monster>(); }, 5)) << message;
        Do("ScriptFramework.CGameMessageManager.SendMsg(GameMessageType." + message + ")");
        // The checks come before the run to the login, since the battle has to be over by now and
        // not just when the restart is complete.
        harness.RunFrames();
        EXPECT_TRUE(GameManager::Instance()->IsNotInBattle()) << message;
        EXPECT_FALSE(Scene::FindFirst<Monster>()) << message;
        ASSERT_TRUE(harness.RunToLogin()) << message;
    }
}

TEST_F(StartUpTest, RepeatedRestartsLeaveNothingBehind) {
    // The frames come first so that objects being destroyed can let go of their assets; only then
    // does releasing the unreferenced ones give a stable count.
    const auto census = [this] {
        harness.RunFrames(5);
        Global<AssetStore>().ReleaseUnreferenced();
        return std::vector{Scene::objectCount(), Global<AssetStore>().size()};
    };
    const auto restartFromTheTown = [this] {
        Tap("LoginView/Enter");
        Tap("TopView/LogOut");
        Tap("AskView/Yes");
        ASSERT_TRUE(harness.RunToLogin());
    };
    StartToLogin();
    // One restart before the baseline, so that what is created once on the first round and then
    // kept does not count as a leftover.
    restartFromTheTown();
    const std::vector<size_t> baseline = census();
    const size_t threads = CountEntries("/proc/self/task");
    const size_t descriptors = CountEntries("/proc/self/fd");

    for (int i = 0; i < 5; ++i) restartFromTheTown();
    EXPECT_EQ(census(), baseline);
    // The server shares the process, and may not yet have noticed the last hang-up.
    EXPECT_LE(CountEntries("/proc/self/task"), threads + 1);
    EXPECT_LE(CountEntries("/proc/self/fd"), descriptors + 2);
}

TEST_F(StartUpTest, LostConnectionIsOfferedAReconnect) {
    StartToLogin();
    Tap("LoginView/Enter");
    // The text itself is not needed; reading it makes sure that the town is open before the
    // connection is dropped.
    TextOf("TopView/Gold/Text");
    harness.server().game().DropConnections();
    // Nobody waits for this, so it arrives in real time.
    ASSERT_TRUE(harness.RunUntil([] { return usleep(1000), !!Scene::Find("AskView"); }, 300));
    EXPECT_EQ(TextOf("AskView/Question"), "The connection to the server was lost.");
    TakeError("");
}

TEST_F(StartUpTest, DebugFiltersMatchPrefixesInTheirMode) {
    StartToLogin();
    LogInfo& log = Main::Instance->logInfo;
    // The list is split at the comma and the blank is dropped, so hero_12 matches the second
    // prefix. It still fails on the next line because debug mode is off.
    log.skillInfo.caster = "boss_, hero_";
    EXPECT_FALSE(Main::CheckCaster("hero_12"));
    log.isDebugMode = true;
    EXPECT_TRUE(Main::CheckDebugSkill("hero_12", "any", "one"));
    EXPECT_FALSE(Main::CheckCaster("wolf"));
    // The caster list stays the same, but the mode decides which check may use it: messages now
    // pass and the caster check does not.
    log.debugMode = DebugLogMode::MESSAGE;
    EXPECT_TRUE(Main::CheckDebugMsg("hero_12") && !Main::CheckCaster("hero_12"));

    // Only an empty list lets every name pass; the texts that mean an empty config cell are prefixes here.
    const std::tuple<const char*, const char*, bool> lists[] = {
        {"", "hero_12", true},    {"null", "hero_12", false}, {"Null", "hero_12", false},
        {"[]", "hero_12", false}, {"null", "nullity", true},  {" h ero", "hero_12", true},
    };
    // Blanks are dropped even inside a prefix, so " h ero" matches hero_12. The text "null" is
    // compared like any other: it matches nullity but not hero_12.
    for (const auto& [list, name, passes] : lists) {
        log.skillInfo.caster = list;
        EXPECT_EQ(Main::CheckDebugMsg(name), passes) << list << " " << name;
    }

    Main::Instance->testInfo.playerInfo.addBuffToTarget = "101, 102";
    EXPECT_THAT(Main::GetBuffByHit(), testing::Optional(ElementsAre("101", "102")));
    EXPECT_EQ(Main::GetBuffByStart(), std::nullopt);
}

TEST_F(StartUpTest, ConfigurationIsWrittenAndReadBack) {
    StartToLogin();
    EXPECT_EQ(WebManager::gameInfo()->diffText, std::nullopt);
    EXPECT_EQ(WebManager::GetDiffName("f"), "f");
    EXPECT_TRUE(WebManager::writeConfig({.diffText = "d"}));
    // Writing the same value again changes nothing and is reported as false.
    EXPECT_FALSE(WebManager::writeConfig({.diffText = "d"}));
    WebManager::LoadFromLocal(nullptr);
    EXPECT_EQ(WebManager::GetDiffName("f"), "d%f");
}

TEST_F(StartUpTest, ASettingThatTheConfigurationLacksHasNoValueForTheScripts) {
    const std::filesystem::path file = harness.package() / "StreamingAssets/game_config.json";
    const ValueMap sample = ParseJson(ReadWholeFile(file)).map();
    // Builds a configuration from the sample's host and the given members alone, so a setting that
    // is not listed is really absent and not just empty.
    const auto only = [&](std::initializer_list<std::pair<const char*, Value>> members) {
        ValueMap config{{"host", *sample.Find("host")}};
        for (const auto& [key, value] : members) config.Set(key, value);
        return config;
    };
    // The settings as the scripts read them: the privacy address, the bundle's name and id, and the group base.
    const std::tuple<ValueMap, const char*, const char*> cases[] = {
        {sample, "nil sample 7 1", "&bundleID=7&platform=android&bundleName=sample&groupbase=1"},
        {only({}), "nil nil nil nil", "&bundleID=&platform=android&bundleName=&groupbase="},
        {only({{"privacy", "http://127.0.0.1/privacy.html"}, {"groupbase", "1"}}),
         "http://127.0.0.1/privacy.html nil nil 1", "&bundleID=&platform=android&bundleName=&groupbase=1"},
    };
    for (const auto& [config, settings, query] : cases) {
        WriteWholeFile(file, WriteJson(config));
        harness.server().web().ClearRequests();
        StartToLogin();
        // The function takes the settings table as c to name it once; tostring turns an absent
        // setting into "nil", where joining it directly would raise an error.
        EXPECT_EQ(Eval("(function(c) return tostring(c.privacyUrl) .. ' ' .. tostring(c.bundleName) .. ' ' .. "
                       "tostring(c.bundleID) .. ' ' .. tostring(c.groupBase) end)(VurorUdidaz.Utils.AppConst)"),
                  settings);
        // An absent setting keeps its parameter in the query with nothing after the equals sign.
        // The requests are cleared in each pass, so exactly one is expected.
        EXPECT_THAT(harness.server().web().requests(), ElementsAre(testing::EndsWith(query))) << settings;
    }
}

TEST_F(StartUpTest, QuittingShutsDownOnceAndSaysSoWhenItIsDone) {
    StartToLogin();
    // Prints the flag from inside the shutdown: "false" shows that isQuitApp is set only after the
    // files are deleted.
    Do(R"(
        local app = ScriptFramework.LuaHelper.GetLuaManager().facade:GetManager("AppInitManager")
        ChatDataTool = {DeleteFiles = function() print("deleting, shut down: " .. tostring(app.isQuitApp)) end}
    )");
    const Handle<AppInitManager> app = AppFacade::Instance().GetManager<AppInitManager>();
    ASSERT_FALSE(app->isQuitApp);
    // What quitting the application runs; the detach that follows must not run it again.
    app->QuiteApp();
    EXPECT_TRUE(app->isQuitApp);
    harness.Quit();
    // The line with "true" is asked for but not expected: a second shutdown would print it, and
    // the comparison would fail.
    EXPECT_THAT(LoggedAmong({"QuiteApp", "deleting, shut down: false", "deleting, shut down: true",
                             "~AppInitManager was destroyed"}),
                ElementsAre("QuiteApp", "deleting, shut down: false", "~AppInitManager was destroyed"));
}

TEST_F(StartUpTest, AManagerDestroyedByWhatTheShutdownCallsShutsDownOnce) {
    StartToLogin();
    Do(R"(
        local app = ScriptFramework.LuaHelper.GetLuaManager().facade:GetManager("AppInitManager")
        ChatDataTool = {DeleteFiles = function() print("deleting") Engine.Object.DestroyImmediate(app) end}
    )");
    // The destruction that the script starts comes back to the shutdown that is running; it must not run again.
    AppFacade::Instance().GetManager<AppInitManager>()->QuiteApp();
    harness.Quit();
    EXPECT_THAT(LoggedAmong({"QuiteApp", "DestroyManager OK !!", "deleting", "~AppInitManager was destroyed"}),
                ElementsAre("QuiteApp", "DestroyManager OK !!", "deleting", "~AppInitManager was destroyed"));
}

TEST_F(StartUpTest, SceneLoadOutlivesItsLoadingScreenWhileTheCoverFades) {
    StartToLogin();
    const Handle<LoadSlider> slider = SceneObject::Create("Loading")->AddComponent<LoadSlider>();
    const Handle<LoadFade> cover = Scene::Find("GlobalObject")->AddComponent<LoadFade>();
    std::string loaded;
    // The callback appends, so a second call would leave "TownTown".
    slider->StartScene("Town", [&] { loaded += Scene::name(); });
    cover->FadeIn(2);
    harness.RunFrames(30);
    EXPECT_EQ(loaded, "Town");
    // The loading screen is destroyed along with the scene it was in, yet the callback has still
    // run.
    EXPECT_FALSE(slider);
    EXPECT_NEAR(cover->alpha(), 0.5f, 0.04f);

    // Starting clears the cover, also one made opaque before.
    const Handle<LoadFade> early = Scene::Find("GlobalObject")->AddComponent<LoadFade>();
    early->FadeOut(0);
    EXPECT_EQ(early->alpha(), 1);
    harness.RunFrames(1);
    EXPECT_EQ(early->alpha(), 0);
    early->FadeOut(0);
    harness.RunFrames(1);
    EXPECT_EQ(early->alpha(), 1);
}

TEST_F(StartUpTest, TheWebServerOfTheOptionsIsAskedInPlaceOfThePackagedOne) {
    // Nothing listens on port 1: the client must not go there.
    const std::filesystem::path config = harness.package() / "StreamingAssets/game_config.json";
    const std::string packaged = ReadWholeFile(config);
    const std::string moved = ReplaceAll(packaged, "http://127.0.0.1:8710/", "http://127.0.0.1:1/");
    // If the package named another address, nothing would be replaced and the test would pass
    // without showing anything.
    ASSERT_NE(moved, packaged);
    WriteWholeFile(config, moved);
    StartToLogin();
    EXPECT_EQ(WebManager::gameInfo()->rootUrl, harness.server().url());
    EXPECT_THAT(harness.server().web().requests(), testing::Contains(testing::StartsWith("/gameapi/")));
}

TEST(ClientTest, AWebServerIsAnHttpUrlEndingInASlash) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:8711", "http://127.0.0.1:8711/"},
        {"https://example.org/game/", "https://example.org/game/"},
        {"127.0.0.1:8711", ""},
        {"ftp://127.0.0.1/", ""},
        {"http://", ""},
    };
    for (const auto& [url, taken] : cases) {
        ClientOptions options;
        // An empty second text stands for a refusal: SetWebUrl returns false and webUrl stays
        // empty. An accepted address gains the final slash only if it lacks one.
        EXPECT_EQ(options.SetWebUrl(url), *taken != 0) << url;
        EXPECT_EQ(options.webUrl, taken) << url;
    }
}

TEST(ClientTest, MissingPackageIsOneClearError) {
    // The constructor itself throws, so it is wrapped in a lambda for the matcher to call; the
    // message has to name the folder.
    EXPECT_THAT([] { Client({.package = "/nowhere", .output = ClientOptions::Output::Nothing}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("/nowhere")));
}

}  // namespace
}  // namespace vuror
