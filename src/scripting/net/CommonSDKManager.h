// The client's wrapper over the login channel. It reports the channel's results to the script function
// "PlatformWrapper.onBackCall". Its state lasts for the process, so a restart does not initialise the channel again.
#pragma once

#include <string>

#include "platform/base/Delegate.h"
#include "platform/packages/ChannelSdk.h"

namespace vuror {

/// The kinds of result, as the scripts get them.
enum class CallBackType {
    kInit = 1,
    kLogin = 2,
    kGetServerlist = 3,
    kGetHash = 4,
    kGetVersion = 5,
    kQuit = 7,
    kLogout = 8,
    kCrash = 9,
    kDiffAccount = 10,
    kShareBack = 11,
    kPlayFinish = 12,
    kLowMemory = 13,
    kHandleOpenURL = 14,
    kShowLogoFinish = 15,
    kGetLoginedServerInfo = 16,
    kGetNotice = 17,
    kQuestion = 18,
    kGetAppleReview = 19,
    kGetSuperNotice = 20,
    kGetUserInformation = 21,
    kGetBrowseActive = 22,
    kGetForceFix = 25,
    kHandleUrl = 26,
    kGetSwitch = 27,
    kClipImage = 28,
};

class CommonSDKManager {
public:
    static inline bool isSDKInit = false;
    static inline bool isSDKLogin = false;
    /// Set by a login; only the scripts read it.
    static inline bool isListenEscapeKey = false;

    /// `cb` is kept, and runs at every initialisation report for as long as its owner lives.
    static void Init(Callback cb);

    static void login();
    static void loginCustom(const std::string& loginType);
    static void loginFailed();
    static void logout();
    static void enterUserCenter();

    /// Submits the role to the channel and keeps the text for the quit. A bad text throws and the previous one stays;
    /// the empty text forgets the role.
    static void ChangeRoleInfo(const std::string& jsonData);
    /// Leaves the question to the channel, or has the scripts ask it.
    static void IsQuitGame();
    static void OnSureQuit();

    static void SetServerList(std::string s);
    static void GetServerList();
    static void SelectService(const std::string& serverid);
    static std::string GetChannelID();

    static void OnServerLoginSuc(const ChannelLogin& data);
    static void OnLogout();
    static void OnCallBack(int backType, const std::string& values);

    // Scripts written for other channels call these.
    static void showToolBar(int /*pos*/) {}
    static void hideToolBar() {}
    static void QuitGame() {}
    static void GetLastServiceList(const std::string& /*pid*/) {}
    static void OnQ7LoginSuc(const ChannelLogin& /*data*/) {}
};

}  // namespace vuror
