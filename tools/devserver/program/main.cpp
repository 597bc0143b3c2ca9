// vuror-devserver: the sample's web, content and game servers. It runs until it is interrupted or terminated.

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include <fmt/format.h>

#include "devserver/DevServer.h"

namespace {

constexpr int kDefaultWebPort = 8710;

int Serve(const vuror::devserver::DevServerOptions& options) {
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    vuror::devserver::DevServer server(options);
    fmt::print("web {}\ngame 127.0.0.1:{}\n", server.url(), server.game().port());
    std::fflush(stdout);
    int signal = 0;
    return sigwait(&stopSignals, &signal);
}

}  // namespace

// Only a mistake in the option table can throw before the try, and that should end the program loudly.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    vuror::devserver::DevServerOptions options{.webPort = kDefaultWebPort};
    std::filesystem::path package;
    const CLI::Range port(0, 65535);

    CLI::App app("The sample's web, content and game servers, on loopback only.");
    app.add_option("--package", package, "The package whose client constant and login token to expect")
        ->check(CLI::ExistingDirectory);
    app.add_option("--content", options.contentFolder, "The folder to serve updates from")
        ->check(CLI::ExistingDirectory);
    app.add_flag("--hot-update", options.hotUpdate, "Tell clients to check for updates");
    size_t kilobytesPerSecond = 0;
    app.add_option("--rate", kilobytesPerSecond, "Kilobytes a second at most for each file, to watch a download")
        ->capture_default_str();
    app.add_option("--web-port", options.webPort, "0 takes a free port")->check(port)->capture_default_str();
    app.add_option("--game-port", options.gamePort, "0 takes a free port")->check(port)->capture_default_str();
    app.add_option("--new-player", options.world.newPlayerFile, "A JSON file with a new player's role and heroes");
    app.add_option("--save", options.world.saveFile, "The file that keeps the players between runs");
    CLI11_PARSE(app, argc, argv);
    options.bytesPerSecond = kilobytesPerSecond * 1024;

    try {
        if (!package.empty()) options.MatchPackage(package);
        return Serve(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vuror-devserver: {}\n", error.what());
        return 1;
    }
}
