#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "devserver/GameServer.h"
#include "devserver/GameWorld.h"
#include "devserver/WebServer.h"
#include "platform/assets/PlayerSettings.h"

namespace vuror::devserver {

struct DevServerOptions {
    /// 0 takes a free port.
    int webPort = 0;
    int gamePort = 0;
    /// What the content server serves: it holds "assetbundles/" and "serverlist/". May be empty.
    std::filesystem::path contentFolder;
    bool hotUpdate = false;
    /// Bytes a second at most for each answer of the web and content server; 0 sends at once.
    size_t bytesPerSecond = 0;
    std::string clientConstant = PlayerSettings().clientConstant;
    WorldOptions world;

    /// Takes the client constant and the login token from a package's "player.json", and the keys of its hero rows
    /// (with those of the updates in `contentFolder` when `hotUpdate` is on) for the new player. Throws
    /// std::runtime_error.
    void MatchPackage(const std::filesystem::path& packageFolder);
};

/// The sample's web, content and game servers, on loopback, from construction to destruction. `vuror-devserver` runs
/// one; a test or a scenario makes its own. The web and content servers share one address.
class DevServer {
public:
    static constexpr const char* kServerListPath = "gameapi/openserver/getServerAll";

    explicit DevServer(const DevServerOptions& options = {});

    /// What belongs under "host" in "game_config.json".
    std::string url() const { return web_.url(); }
    WebServer& web() { return web_; }
    GameServer& game() { return game_; }
    GameWorld& world() { return world_; }

    void SetHotUpdate(bool on);

    /// The folder of a group base's release content, relative to `url()`.
    static std::string PlatformPath(const std::string& groupBase);
    /// These two publish from memory, for tests. `version` is "A.B.N" with an optional "_suffix" and becomes the
    /// newest; `files` maps keys to contents.
    void PublishDataVersion(const std::string& groupBase, const std::string& version,
                            const std::map<std::string, std::string>& files);
    void PublishClientVersion(const std::string& groupBase, const std::string& version);

private:
    GameServer::Session NewSession();

    GameWorld world_;
    GameServer game_;
    WebServer web_;
};

}  // namespace vuror::devserver
