/*
 * Drives the channel SDK calls that scripts make and checks the outcome in Lua and in the locally
 * submitted role. The fixture applies a package with a channel number, uid and token, then starts
 * scripts whose callbacks append to one string, `trail`, so a single comparison covers both order
 * and content. Answers to calls such as login come in a later frame, so a test runs frames before
 * it reads the trail. The last test uses the same Lua host, but records the calls that
 * `NetworkHelper` makes into the scripts.
 */
#include "core/time/ServerTime.h"
#include "platform/assets/Package.h"
#include "platform/os/Application.h"
#include "platform/packages/LocalChannelSdk.h"
#include "scripting/net/CommonSDKManager.h"
#include "scripting/net/NetTypes.h"
#include "scripting/net/NetworkHelper.h"
#include "scripting/support/ScriptingTest.h"

namespace vuror {
namespace {

class ChannelTest : public ScriptingTest {
protected:
    ChannelTest() {
        RegisterNetTypes(types());
        Package::Apply({.channelNumber = 12, .channelUid = "ann", .channelToken = "secret-token"});
        // Each callback is noted as kind<text> followed by `isSDKLogin` at that moment, which
        // shows whether the flag changed before or after the script was told.
        StartLua(R"(Sdk, trail = CommonSDKManager, ""
            PlatformWrapper = {onBackCall = function(kind, text)
                trail = trail .. kind .. "<" .. text .. ">" .. tostring(Sdk.isSDKLogin) .. " "
            end}
            ViewHelper = {ShowQuitTip = function() trail = trail .. "quit? " end})");
    }

    // The doubled braces are fmt escapes for single ones. UID and Ulevel are numbers here and
    // ServerID is text, while the submitted role holds "10001", "3" and the number 2, so the
    // conversion goes both ways.
    static std::string RoleJson(int type) {
        return fmt::format(R"({{"Type": {}, "UID": 10001, "Uname": "Ann", "Ulevel": 3, "ServerID": "2",
                               "ServerName": "Home", "Balance": 50, "RoleCreateTime": "99"}})",
                           type);
    }
    // The cast holds only while the installed channel is a `LocalChannelSdk` or derives from it,
    // as `AskingChannel` does.
    static const std::optional<ChannelRole>& submitted() {
        return static_cast<LocalChannelSdk&>(ChannelSdk::Current()).role();
    }
};

TEST_F(ChannelTest, ReadinessComesLaterAndOnlyToALivingOwner) {
    const Handle<Behaviour> owner = Make<Behaviour>();
    int finished = 0;
    CommonSDKManager::Init({owner.get(), [&] { ++finished; }});
    EXPECT_FALSE(CommonSDKManager::isSDKInit);
    RunFrames();
    EXPECT_TRUE(CommonSDKManager::isSDKInit);
    EXPECT_TRUE(Logged("Current channelId is :q7_12"));

    // With the owner alive, code 1 runs the callback a second time. After the owner is destroyed
    // the same call leaves the count at 2. Neither call reaches `PlatformWrapper`, so the trail
    // stays empty.
    Do("Sdk.OnCallBack(1, '')");
    DestroyImmediate(owner);
    Do("Sdk.OnCallBack(1, '')");
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Eval("trail"), Value(""));
}

TEST_F(ChannelTest, ResultsReachTheScriptsAndTheTokenNeverTheLog) {
    CommonSDKManager::Init(nullptr);
    Do("Sdk.login()");
    RunFrames();
    EXPECT_EQ(Eval("Sdk.isSDKLogin and Sdk.isListenEscapeKey"), Value(true));
    Do("Sdk.SetServerList('list'); Sdk.GetServerList(); Sdk.SelectService('7'); Sdk.logout()");
    RunFrames();
    // The flag is still false inside the login callback (kind 2), true for kinds 3 and 4, and
    // already false again when logout reports kind 8.
    EXPECT_EQ(Eval("trail"), Value(R"(2<{"uid":"ann","token":"secret-token"}>false 3<list>true 4<>true 8<>false )"));
    EXPECT_FALSE(Logged("secret-token"));
}

TEST_F(ChannelTest, TheRoleIsSubmittedWithItsOccasion) {
    ServerTime::UpdateServerTime(1234);
    // Types 0, 1 and 2 become 2, 3 and 4, and the other values tried become 0. Only type 2 carries
    // the server time.
    const std::tuple<int, int, const char*> cases[] = {{0, 2, ""}, {1, 3, ""}, {2, 4, "1234"},
                                                       {3, 0, ""}, {7, 0, ""}, {-1, 0, ""}};
    for (const auto& [type, dataType, levelUpTime] : cases) {
        CommonSDKManager::ChangeRoleInfo(RoleJson(type));
        EXPECT_THAT(*submitted(), testing::FieldsAre(dataType, "10001", "Ann", "3", 2, "Home", 50, "99", levelUpTime));
    }
}

TEST_F(ChannelTest, ABadRoleTextNeverKeepsThePlayerFromQuitting) {
    CommonSDKManager::ChangeRoleInfo(RoleJson(2));
    for (const char* bad : {"{", "[]", R"({"Type": 1})", R"({"Type": "x"})"}) {
        EXPECT_ANY_THROW(CommonSDKManager::ChangeRoleInfo(bad)) << bad;
    }
    Do("Sdk.IsQuitGame()");
    EXPECT_EQ(Eval("trail"), Value("quit? "));
    EXPECT_FALSE(Application::isQuitRequested());
    // The role remembered from before the bad texts is submitted again, now with data type 5 and
    // without the level-up time that type 2 had.
    Do("Sdk.OnSureQuit()");
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_EQ(submitted()->dataType, 5);
    EXPECT_EQ(submitted()->roleLevelUpTime, "");
}

TEST_F(ChannelTest, AChannelWithItsOwnExitFlowAsksThePlayerItself) {
    struct AskingChannel : LocalChannelSdk {
        bool Exit(const std::optional<ChannelRole>& role) override { return !role; }
    };
    ChannelSdk::Install(std::make_unique<AskingChannel>());
    CommonSDKManager::ChangeRoleInfo(RoleJson(1));
    // An empty text clears the role set one line above. `Exit` therefore receives no role and
    // returns true, and the script's own quit prompt is not shown.
    CommonSDKManager::ChangeRoleInfo("");
    CommonSDKManager::IsQuitGame();
    EXPECT_TRUE(Logged("IsQuitGame isUseSDK=True"));
    EXPECT_EQ(Eval("trail"), Value(""));
}

using NetworkHelperTest = ScriptingTest;

TEST_F(NetworkHelperTest, RequestsReachTheScriptFunctionOfTheirName) {
    // `__index` supplies a recorder for whatever name is looked up, so the trail shows the exact
    // function name that C++ asked for. `ipairs` stops at the first nil, so a nil argument would
    // cut the record short.
    StartLua(R"lua(trail = ""
        NetworkHelper = setmetatable({}, {__index = function(_, name)
            return function(...)
                local words = {}
                for i, value in ipairs({...}) do words[i] = tostring(value) end
                trail = trail .. name .. "(" .. table.concat(words, ",") .. ") "
            end
        end}))lua");
    NetworkHelper::Instance().NightExplorFight(1, 2, 3, 0.5f, 1, 0, 1);
    // Leaves no entry: the expected trail goes from NightExplorFight straight to Tour_DefeatEnd.
    NetworkHelper::Instance().XueZhanEndCombat("a", "b");
    NetworkHelper::Instance().Tour_DefeatEnd();
    NetworkHelper::Instance().DYTPassLevel("11", true);
    NetworkHelper::Instance().InsertGuide("g1", 0);
    EXPECT_EQ(Eval("trail"), Value("NightExplorFight(1,2,3,0.5,1,0,1) Tour_DefeatEnd() DYTPassLevel(11,true) "
                                   "InsertGuide(g1,0) "));
}

}  // namespace
}  // namespace vuror
