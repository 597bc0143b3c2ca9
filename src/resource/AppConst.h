#pragma once
// The framework's fixed names, and the process-wide settings that the start-up and the scripts overwrite.

#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/ContentPath.h"
#include "platform/base/Platform.h"

namespace vuror {

class AppConst {
public:
    static constexpr bool LuaByteMode = false;
    static constexpr bool CompressBundle = false;
    static constexpr int TimerInterval = 1;
    static constexpr int GameFrameRate = 30;

    static constexpr std::string_view AppName = "vurorudidaz";
    static constexpr std::string_view AppPrefix = "vurorudidaz_";
    static constexpr std::string_view LuaTempDir = "_ExportLua/";
    static constexpr std::string_view BundleExtName = ".assetbundle";
    static constexpr std::string_view PrefabExtName = kTemplateExtension;

    static constexpr std::string_view hotfixFileName = "hotfix.txt";
    static constexpr std::string_view bundleFileName = "files.txt";
    static constexpr std::string_view bundleAllFileName = "files_all.txt";
    static constexpr std::string_view dataVersionFileName = "data_version.txt";
    static constexpr std::string_view clientVersionFileName = "client_version.txt";
    static constexpr std::string_view serverListFileName = "serverlist.txt";
    static constexpr std::string_view announcementFileName = "announcement.txt";
    static constexpr std::string_view forceupdateFileName = "forceupdate.txt";
    static constexpr std::string_view gameResFileName = "game_res";
    static constexpr std::string_view performFileName = "skill_perform";
    static constexpr std::string_view heroPerformFile = "hero_perform";
    static constexpr std::string_view korvoLineFileName = "update.json";
    static constexpr std::string_view korvoLinePackageFileName = "package.json";
    /// Follows `rootUrl` in the server-list request.
    static constexpr std::string_view webserver = "gameapi/openserver/getServerAll?";

    // Copied from the packaged game configuration at start-up: one that the file lacks has no value, which the
    // scripts read as nil and compiled code as the empty text.
    static std::optional<std::string> rootUrl;
    static std::optional<std::string> privacyUrl;
    static std::optional<std::string> bundleName;
    static std::optional<std::string> bundleID;
    static std::optional<std::string> groupBase;

    // For the scripts.
    static std::string md5FilePath;
    static std::string luaFileName;
    static std::string UserId;
    static int SocketPort;
    static std::string SocketAddress;
    static std::string clientVersion;
    static std::string dataVerison;
    static int targetPlatform;
    // Functions, because their first values follow the data path.
    static std::string& outputPath();
    static std::string& mixDir();

    /// Where the loose scripts of development are.
    static std::string FrameworkRoot();
};

}  // namespace vuror
