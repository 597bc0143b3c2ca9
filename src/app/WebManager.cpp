/*
 * Loads the packaged JSON settings into one process-wide record and can write such a file back. A
 * load reads the file, parses it, puts in the override server if one is set, stores the record and
 * then tells the callback. One table of keys and fields drives both parsing and writing, so a
 * field added there takes part in both.
 */
#include "app/WebManager.h"

#include "app/LocalFile.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/os/Files.h"
#include "resource/QuarnFileUtil.h"

namespace vuror {
namespace {

/// In the order in which they are written.
constexpr std::pair<std::string_view, GameInfo::Text GameInfo::*> kKeys[] = {
    {"apk_name", &GameInfo::apkName},
    {"groupbase", &GameInfo::groupBase},
    {"id", &GameInfo::bundleID},
    {"gn", &GameInfo::bundleName},
    {"host", &GameInfo::rootUrl},
    {"privacy", &GameInfo::privacyUrl},
    {"client_version", &GameInfo::clientVersion},
    {"data_version", &GameInfo::dataVersion},
    {"version", &GameInfo::versionCode},
    {"diff", &GameInfo::diffText},
    {"isdebug", &GameInfo::isdebug},
    {"issdk", &GameInfo::issdk},
    {"google", &GameInfo::google},
    {"obb", &GameInfo::obb},
};

std::optional<GameInfo> m_gameInfo;
std::string webServer;
const ResetWithProcess kReset{m_gameInfo, webServer};

}  // namespace

Routine WebManager::ReadConfigFile(ConfigCallback callback) {
    LocalFile file(QuarnFileUtil::AppContentPath() + std::string(configFile));
    co_await file.Read();
    std::optional<GameInfo> info = readConfig(file.text());
    // Applied only here, while a file is loading: an override set later does not change the record
    // that is already stored.
    if (info && !webServer.empty()) info->rootUrl = webServer;
    if (info) {
        SetGameInfo(*info);
    } else {
        Log::Error(file.bytes() ? file.path() + " is no JSON object" : file.error());
    }
    // Runs after a failure too, with nothing. A record stored by an earlier load then stays in
    // place.
    callback(info);
}

std::optional<GameInfo> WebManager::readConfig(std::string_view text) {
    const Value config = TryParseJson(text).value_or(Value());
    if (!config.isMap()) return std::nullopt;
    GameInfo info;
    for (const auto& [key, field] : kKeys) {
        // An explicit null counts like a missing key. Both clear the default that the new record
        // came with.
        info.*field = config[key].isNull() ? std::nullopt : GameInfo::Text(config[key].ToText());
    }
    return info;
}

bool WebManager::writeConfig(const GameInfo& info) {
    ValueMap config{{"os", "android"}};
    for (const auto& [key, field] : kKeys) {
        config[key] = info.*field ? Value(*(info.*field)) : Value();
        // Not in the table, so reading ignores it. Setting it inside the loop puts it between
        // "privacy" and "client_version".
        if (key == "privacy") config["debug"] = "1";
    }
    const std::filesystem::path folder = QuarnFileUtil::AppContentPath();
    WriteWholeFile(folder / configFile, WriteJson(config));

    const std::string diff = info.diffText.value_or("");
    // False has two causes: there is no diff text, which leaves an old "diff.txt" alone, or the
    // file already holds this very text.
    if (diff.empty() || TryReadWholeFile(folder / "diff.txt") == diff) return false;
    WriteWholeFile(folder / "diff.txt", diff);
    return true;
}

void WebManager::UseWebServer(std::string url) {
    webServer = std::move(url);
}

void WebManager::SetGameInfo(const GameInfo& info) {
    m_gameInfo = info;
    const auto text = [](const GameInfo::Text& value) { return value.value_or(""); };
    Log::Info(
        "SetGameInfo client_version={}; data_version={}; version={}; groupbase={}; bundleName={}; bundleID={}; "
        "apkName={}; diffText={}; rootUrl={}; privacyUrl={}",
        text(info.clientVersion), text(info.dataVersion), text(info.versionCode), text(info.groupBase),
        text(info.bundleName), text(info.bundleID), text(info.apkName), text(info.diffText), text(info.rootUrl),
        text(info.privacyUrl));
}

const std::optional<GameInfo>& WebManager::gameInfo() {
    return m_gameInfo;
}

}  // namespace vuror
