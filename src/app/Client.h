#pragma once
// The whole client: the package, the window and the sound, with the start scene loaded. The program or test owns it,
// and there is one at a time; its end shuts the application down and resets the process state.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/GamePresenter.h"
#include "app/UiReport.h"
#include "platform/base/Clock.h"
#include "platform/os/Screen.h"

namespace vuror::platform {
class Display;
}

namespace vuror {

struct ClientOptions {
    enum class Output { Window, OffScreen, Nothing };

    std::filesystem::path package;
    /// Where downloads and settings are kept. It is made when it is missing.
    std::filesystem::path data;
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    /// Only a window comes with sound.
    Output output = Output::Window;
    /// Without one, every run differs.
    std::optional<uint64_t> seed;
    /// Without one, the system's.
    std::shared_ptr<Clock> clock;
    /// The web server to ask, "http://host:port/", in place of the one in the package's "game_config.json".
    std::string webUrl;
    /// Logs the open views, the battle and where each button can be clicked (`UiReport`).
    bool reportsUi = false;

    /// Takes "1280x720"; false, changing nothing, for any other form.
    bool SetSize(std::string_view size);
    /// Takes "http://…" or "https://…", adding the closing "/"; false, changing nothing, for any other form.
    bool SetWebUrl(std::string_view url);
};

class Client {
public:
    /// Throws std::runtime_error, in one line fit for the player, when the package or the display cannot be opened.
    explicit Client(const ClientOptions& options);
    ~Client();

    /// Runs frames until the game or the player quits.
    void Run();

private:
    void Open(const ClientOptions& options);
    void Close();

    std::unique_ptr<Display> display_;
    GamePresenter presenter_;
    std::optional<UiReport> report_;
};

}  // namespace vuror
