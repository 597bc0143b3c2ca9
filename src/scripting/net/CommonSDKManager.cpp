/*
 * Hands login, role and quit requests to the current `ChannelSdk` and turns its answers into
 * numbered results for the scripts. `Init` installs the handlers for those answers, so it has to
 * run before a login whose result matters. Results go through `Report` to `OnCallBack`, which
 * deals with initialisation itself and forwards the other kinds. The role text kept by
 * `ChangeRoleInfo` is parsed again when the player leaves, and the server list is only stored and
 * handed back.
 */
#include "scripting/net/CommonSDKManager.h"

#include "core/time/ServerTime.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/os/Application.h"
#include "scripting/Util.h"

namespace vuror {
namespace {

// The channel's `dataType`: on what occasion the role is submitted.
constexpr int kOtherOccasion = 0;
constexpr int kRoleCreated = 2;
constexpr int kGameEntered = 3;
constexpr int kLevelUp = 4;
constexpr int kGameLeft = 5;
/// Of the server list, the log gets no more than this.
constexpr size_t kLoggedListLength = 300;

Callback InitFinish;
// The last role text that parsed, kept as it came. Empty means that there is no role to submit on
// leaving.
std::string roleInfoJson;
std::string serverList;
const ResetWithProcess kReset{InitFinish,
                              roleInfoJson,
                              serverList,
                              CommonSDKManager::isSDKInit,
                              CommonSDKManager::isSDKLogin,
                              CommonSDKManager::isListenEscapeKey};

void Report(CallBackType type, const std::string& values = {}) {
    CommonSDKManager::OnCallBack(static_cast<int>(type), values);
}

// The scripts get uid and token as one JSON text. The report goes out before the flag is set,
// whereas `HandleLogout` clears the flag first.
void HandleLogin(const ChannelLogin& login) {
    Report(CallBackType::kLogin, WriteJson(ValueMap{{"uid", login.uid}, {"token", login.token}}));
    CommonSDKManager::isSDKLogin = true;
}

void HandleLogout() {
    CommonSDKManager::isSDKLogin = false;
    Report(CallBackType::kLogout);
}

std::string TextOf(const Value& role, std::string_view key) {
    if (role[key].isNull()) throw std::invalid_argument(fmt::format("The role info lacks \"{}\"", key));
    return role[key].ToText();
}

// The value is read by way of its text, so a number and a string of digits are both accepted.
int IntegerOf(const Value& role, std::string_view key) {
    if (const std::optional<int> number = ParseInt(TextOf(role, key))) return *number;
    throw std::invalid_argument(fmt::format("The role info's \"{}\" is not an integer", key));
}

// Maps the scripts' "Type" to the channel's code: 0, 1 and 2 become 2, 3 and 4, and any other
// number, negative ones included, becomes 0. `kGameLeft` cannot be reached from here;
// `LeavingRole` sets it.
int OccasionOf(int type) {
    constexpr std::array kOccasions{kRoleCreated, kGameEntered, kLevelUp};
    return type >= 0 && type < std::ssize(kOccasions) ? kOccasions[type] : kOtherOccasion;
}

// Every key is required: one that is null, or an integer field that does not parse, throws before
// a role is returned.
ChannelRole ParseRole(const std::string& json) {
    const Value role = ParseJson(json);
    if (!role.isMap()) throw std::invalid_argument("The role info is not a JSON object");
    return {.dataType = OccasionOf(IntegerOf(role, "Type")),
            .roleID = TextOf(role, "UID"),
            .roleName = TextOf(role, "Uname"),
            .roleLevel = TextOf(role, "Ulevel"),
            .serverID = IntegerOf(role, "ServerID"),
            .serverName = TextOf(role, "ServerName"),
            .moneyNum = IntegerOf(role, "Balance"),
            .roleCreateTime = TextOf(role, "RoleCreateTime")};
}

// The stored text still carries the occasion of its last submission, so that is overwritten: a
// "Type" of 2 parses to 4 and leaves as 5.
std::optional<ChannelRole> LeavingRole() {
    if (roleInfoJson.empty()) return std::nullopt;
    ChannelRole role = ParseRole(roleInfoJson);
    role.dataType = kGameLeft;
    return role;
}

}  // namespace

void CommonSDKManager::Init(Callback cb) {
    InitFinish = std::move(cb);
    ChannelSdk& sdk = ChannelSdk::Current();
    // The handlers are in place before `Initialise`, so a report made during that call is not
    // lost.
    sdk.onInitialised = [] { Report(CallBackType::kInit); };
    sdk.onLogin = HandleLogin;
    sdk.onLogout = HandleLogout;
    sdk.Initialise();
}

void CommonSDKManager::login() {
    Log::Info("login default");
    ChannelSdk::Current().LogIn();
    // Set whatever comes of the login, and not cleared by a logout.
    isListenEscapeKey = true;
}

void CommonSDKManager::loginCustom(const std::string& loginType) {
    Log::Info("loginCustom {}", loginType);
    ChannelSdk::Current().LogInAs(loginType);
    isListenEscapeKey = true;
}

void CommonSDKManager::loginFailed() {
    Log::Info("loginFailed ");
    Util::CallMethod("LoginView", "PlayGameunEnable");
}

void CommonSDKManager::logout() {
    ChannelSdk::Current().LogOut();
    // Reports the logout at once instead of waiting for the channel to call `onLogout`.
    HandleLogout();
}

void CommonSDKManager::enterUserCenter() {
    ChannelSdk::Current().ShowAccountCentre();
}

void CommonSDKManager::ChangeRoleInfo(const std::string& jsonData) {
    if (jsonData.empty()) return roleInfoJson.clear();
    ChannelRole role = ParseRole(jsonData);
    // The time goes only into the submitted role, not into the kept text, so the role sent on
    // leaving has none.
    if (role.dataType == kLevelUp) role.roleLevelUpTime = std::to_string(ServerTime::CurrentTime());
    roleInfoJson = jsonData;
    ChannelSdk::Current().SubmitRole(role);
}

void CommonSDKManager::IsQuitGame() {
    Log::Info("IsQuitGame roleInfoJson={}", roleInfoJson);
    // True means that the channel handles the question itself; otherwise the scripts show their
    // own tip.
    const bool channelAsks = ChannelSdk::Current().Exit(LeavingRole());
    Log::Info("IsQuitGame isUseSDK={}", channelAsks ? "True" : "False");
    if (!channelAsks) Util::CallMethod("ViewHelper", "ShowQuitTip");
}

void CommonSDKManager::OnSureQuit() {
    Log::Info("OnSureQuit roleInfoJson={}", roleInfoJson);
    // Submitted before `Quit`, and skipped when no role is kept.
    if (const std::optional<ChannelRole> role = LeavingRole()) ChannelSdk::Current().SubmitRole(*role);
    Application::Quit();
}

void CommonSDKManager::SetServerList(std::string s) {
    serverList = std::move(s);
    // A server's list may be large.
    Log::Info("SetServerlist: {}", EscapedForLog(serverList, kLoggedListLength));
}

// The list comes back as a callback result, not a return value, and is empty text if none was set.
void CommonSDKManager::GetServerList() {
    Report(CallBackType::kGetServerlist, serverList);
}

// The server id is not used; the scripts get a `kGetHash` result with empty values.
void CommonSDKManager::SelectService(const std::string&) {
    Report(CallBackType::kGetHash);
}

std::string CommonSDKManager::GetChannelID() {
    return fmt::format("q7_{}", ChannelSdk::Current().channelNumber());
}

// Sends the bare uid, not the JSON that `HandleLogin` sends, and leaves `isSDKLogin` as it is.
void CommonSDKManager::OnServerLoginSuc(const ChannelLogin& data) {
    Report(CallBackType::kLogin, data.uid);
}

void CommonSDKManager::OnLogout() {
    Report(CallBackType::kLogout);
}

void CommonSDKManager::OnCallBack(int backType, const std::string& values) {
    if (backType != static_cast<int>(CallBackType::kInit)) {
        Util::CallMethod("PlatformWrapper", "onBackCall", {backType, values});
        return;
    }
    // Set first, so that `InitFinish` already sees the channel as initialised. This result is not
    // passed to "onBackCall".
    isSDKInit = true;
    InitFinish();
    Log::Info("Current channelId is :{}", GetChannelID());
}

}  // namespace vuror
