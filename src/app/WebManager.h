#pragma once
// Reads the packaged "game_config.json" and keeps it for the process. A manager on the global object.

#include <optional>
#include <string>
#include <string_view>

#include "core/facade/Manager.h"

namespace vuror {

/// The defaults hold only for a record made by hand: reading leaves a field without a value when its key is absent.
struct GameInfo {
    using Text = std::optional<std::string>;

    Text bundleID = "";
    Text groupBase = "";
    Text bundleName = "";
    Text rootUrl = "";
    Text privacyUrl = "";
    Text diffText = "";
    Text clientVersion = "1.0.0";
    Text dataVersion = "1.0.0";
    Text isdebug = "0";
    Text issdk = "1";
    Text google = "0";
    Text versionCode = "1";
    Text obb = "0";
    Text apkName = "";
};

class WebManager final : public Manager {
public:
    /// Gets nothing, after an error line, when the file is missing or is no JSON object.
    using ConfigCallback = Delegate<void(const std::optional<GameInfo>&)>;

    static constexpr std::string_view configFile = "game_config.json";
    static inline Handle<WebManager> Instance;

    static void LoadFromLocal(ConfigCallback callback) { Instance->LoadConfig(std::move(callback)); }
    void LoadConfig(ConfigCallback callback) { StartRoutine(ReadConfigFile(std::move(callback))); }
    static std::optional<GameInfo> readConfig(std::string_view text);
    /// For build tools. Tells whether "diff.txt" had to be written too. Throws FileError.
    static bool writeConfig(const GameInfo& info);

    /// A web server to ask in place of the file's "host", until the process state is reset; empty keeps the file's.
    static void UseWebServer(std::string url);
    static void SetGameInfo(const GameInfo& info);
    static const std::optional<GameInfo>& gameInfo();
    static GameInfo::Text diffText() { return gameInfo() ? gameInfo()->diffText : std::nullopt; }
    static bool useDiff() { return !diffText().value_or("").empty(); }
    static std::string GetDiffName(const std::string& fileName) {
        return useDiff() ? *diffText() + "%" + fileName : fileName;
    }

private:
    void OnCreation() override { Instance = this; }
    Routine ReadConfigFile(ConfigCallback callback);
};

}  // namespace vuror
