/*
 * Joins a web server, a game server and the game world, so that a client fetches its server list
 * and content from one and plays against the other. A request body goes from the game server into
 * a session, is decoded from AMF3 and answered by the world, and goes back encoded and framed.
 * Options are matched to a package before the server is built, since the constructor hands them on
 * to its parts.
 */
#include "devserver/DevServer.h"

#include <fmt/format.h>
#include <algorithm>
#include <iterator>

#include "devserver/PackageTables.h"
#include "platform/base/Json.h"
#include "platform/os/Crypto.h"
#include "platform/os/Files.h"
#include "platform/script/Amf3.h"

namespace vuror::devserver {
namespace {

/// Nil, which the world refuses, for bytes that are not AMF3.
Value DecodeRequest(const std::string& body) {
    try {
        return DecodeAmf3(body);
    } catch (const Amf3Error&) {
        return {};
    }
}

}  // namespace

void DevServerOptions::MatchPackage(const std::filesystem::path& packageFolder) {
    const auto settings = PlayerSettings::FromJson(ParseJson(ReadWholeFile(packageFolder / PlayerSettings::kFileName)));
    clientConstant = settings.clientConstant;
    world.token = settings.channelToken;
    // A client takes the published data versions only when told to check for updates.
    world.heroRows.reset();
    const std::optional<std::set<std::string>> packaged = HeroRowsOf(packageFolder);
    if (!packaged) return;
    std::set<std::string> updated = *packaged;
    if (!contentFolder.empty()) {
        try {
            updated = HeroRowsOf(packageFolder, contentFolder).value_or(*packaged);
        } catch (const std::exception&) {
            // Without --hot-update the updates only explain a refusal, and a client never reads them.
            if (hotUpdate) throw;
        }
    }
    HeroRows& rows = world.heroRows.emplace(HeroRows{.package = hotUpdate ? updated : *packaged});
    // With rows {1001, 1002} in the package and {1001, 1002, 1003} after the updates, this leaves
    // {1003}. Both sets are sorted, as set_difference requires.
    std::ranges::set_difference(updated, *packaged, std::inserter(rows.updates, rows.updates.end()));
}

// The game server's thread runs as soon as `game_` is built, so a session may touch only what is
// declared before it. `world_` comes first and so also outlives that thread.
DevServer::DevServer(const DevServerOptions& options)
    : world_(options.world),
      game_(options.gamePort, options.clientConstant, [this] { return NewSession(); }),
      web_(options.webPort, options.contentFolder) {
    SetHotUpdate(options.hotUpdate);
    web_.SetRate(options.bytesPerSecond);
}

void DevServer::SetHotUpdate(bool on) {
    const ValueMap server{{"id", 1}, {"name", "Home Server"}, {"host", "127.0.0.1"}, {"port", game_.port()}};
    const ValueMap data{{"cdn", url()}, {"hotUpdate", on ? 1 : 0}, {"servers", ValueList{Value(server)}}};
    web_.Put(kServerListPath, WriteJson(ValueMap{{"data", data}}));
}

std::string DevServer::PlatformPath(const std::string& groupBase) {
    return "assetbundles/android/release/" + groupBase;
}

void DevServer::PublishDataVersion(const std::string& groupBase, const std::string& version,
                                   const std::map<std::string, std::string>& files) {
    // The folder drops the suffix, while both version files keep it: "1.4.2_test" goes into the
    // folder "1.4.2".
    const std::string folder = PlatformPath(groupBase) + "/" + version.substr(0, version.find('_')) + "/";
    ValueMap list;
    for (const auto& [key, contents] : files) {
        const std::string md5 = Md5Hex(contents);
        list.Set(key, ValueMap{{"md5", md5}, {"size", contents.size()}});
        web_.Put(fmt::format("{}{}.{}", folder, key, md5), contents);
    }
    web_.Put(folder + "files.txt", WriteJson(list));
    // The version files come after the contents and the list, so a client that reads the new
    // version finds what it names already there.
    web_.Put(folder + "data_version.txt", version);
    web_.Put(PlatformPath(groupBase) + "/data_version.txt", version);
}

void DevServer::PublishClientVersion(const std::string& groupBase, const std::string& version) {
    web_.Put(PlatformPath(groupBase) + "/client_version.txt", version);
}

GameServer::Session DevServer::NewSession() {
    // Each connection gets its own closure, and `uid` stays empty in it until a login succeeds.
    return [this, uid = std::string()](const std::string& body) mutable {
        return GameServer::Frame(EncodeAmf3(world_.Answer(DecodeRequest(body), uid)));
    };
}

}  // namespace vuror::devserver
