/*
 * Gives the process-wide settings their first values and lists them for the process reset. The
 * plain ones are ordinary statics, while the folders that depend on the data path live in one
 * shared object made on demand.
 */
#include "resource/AppConst.h"

#include "platform/base/Global.h"
#include "platform/os/Application.h"

namespace vuror {

std::optional<std::string> AppConst::rootUrl = "http://127.0.0.1/";
std::optional<std::string> AppConst::privacyUrl = "http://127.0.0.1/privacy";
std::optional<std::string> AppConst::bundleName = "";
std::optional<std::string> AppConst::bundleID = "";
std::optional<std::string> AppConst::groupBase = "";
std::string AppConst::md5FilePath = "md5/";
std::string AppConst::luaFileName = "Lua.txt";
std::string AppConst::UserId;
int AppConst::SocketPort = 0;
std::string AppConst::SocketAddress;
std::string AppConst::clientVersion = "4.0.0";
std::string AppConst::dataVerison = "1.0.0";
int AppConst::targetPlatform = 1;

namespace {

// Stands below the definitions because statics of one source file are initialised in order, so the
// settings already hold their first values. A new setting must be added to this list to be
// covered.
const ResetWithProcess kReset{AppConst::rootUrl,       AppConst::privacyUrl,    AppConst::bundleName,
                              AppConst::bundleID,      AppConst::groupBase,     AppConst::md5FilePath,
                              AppConst::luaFileName,   AppConst::UserId,        AppConst::SocketPort,
                              AppConst::SocketAddress, AppConst::clientVersion, AppConst::dataVerison,
                              AppConst::targetPlatform};

struct FolderSettings {
    // Two levels above the data path: /app/Data gives /app/Data/../../BundleUpdate/.
    std::string outputPath = Application::facts().dataPath + "/../../BundleUpdate/";
    std::string mixDir = Application::facts().dataPath + "/_UIRes/Mix";
};

}  // namespace

// Returns the stored text itself, so an assignment through the reference lasts.
std::string& AppConst::outputPath() {
    return Global<FolderSettings>().outputPath;
}

std::string& AppConst::mixDir() {
    return Global<FolderSettings>().mixDir;
}

// Built anew on each call, so it follows the data path and cannot be overwritten.
std::string AppConst::FrameworkRoot() {
    return Application::facts().dataPath + "/Scripts/ScriptFramework";
}

}  // namespace vuror
