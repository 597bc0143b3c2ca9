#pragma once
// The real client, off-screen, with a development server of its own, a captured log and by default a stepped clock.
// Scenarios and tests own one. The client itself knows nothing of it: it runs from a copy of the package, pointed at
// the server as `vuror --web` points it.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Client.h"
#include "devserver/DevServer.h"
#include "platform/base/Log.h"

namespace vuror::scenario {

struct HarnessOptions {
    /// The sample of this build.
    static std::filesystem::path SamplePackage();

    std::filesystem::path package = SamplePackage();
    /// When empty, a fresh folder.
    std::filesystem::path data;
    uint64_t seed = 1;
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    bool draws = true;
    bool realTime = false;
    /// Another web server, in place of its own.
    std::string webUrl;
    /// Whether the way to the login agrees when the update screen asks to download.
    bool agreesToUpdate = false;
};

class ClientHarness {
public:
    struct Line {
        LogKind kind;
        std::string text;
    };

    /// Starts the server, but not yet the client.
    explicit ClientHarness(HarnessOptions options = {});
    ~ClientHarness();

    /// As when the program is launched; a client that is running quits first. The log goes on.
    void Start();
    void Quit() { client_.reset(); }

    /// On the stepped clock, each frame first waits for outstanding requests and downloads.
    void RunFrames(int count = 1);
    /// False when the condition still does not hold after that many seconds' worth of frames.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Runs until the client next calls the scripts' "CommonSDKLogin". The update screen's question to download is
    /// answered as the options say, or left open.
    bool RunToLogin(float seconds = 30);
    /// Taps the object at a scene path as a player would, once it is there. False when it never comes.
    bool Tap(std::string_view path);

    /// Only when it has a server of its own.
    devserver::DevServer& server() {
        if (!server_) throw std::logic_error("the client runs against another web server");
        return *server_;
    }
    /// The copy that the client runs from.
    std::filesystem::path package() const { return folder_ / "package"; }
    bool draws() const { return options_.draws; }
    const std::filesystem::path& data() const { return options_.data; }

    std::vector<Line> lines(size_t first = 0) const;
    /// Gets each line as it is written.
    Log::Sink echo;

private:
    void Prepare();
    void Write(LogKind kind, std::string_view text);

    HarnessOptions options_;
    std::filesystem::path folder_;
    std::optional<devserver::DevServer> server_;
    std::unique_ptr<Client> client_;
    Log::Sink outerSink_;
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    int logins_ = 0;
    int downloadQuestions_ = 0;
};

}  // namespace vuror::scenario
