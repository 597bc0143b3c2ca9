/*
 * Opens the client from its options, runs frames until a quit is requested, and takes everything
 * down again. Open puts types, package, paths, seed and web server in place first, then the screen
 * and sound, and loads the start scene last, since its behaviours rely on the rest. Close serves
 * both the destructor and a failed Open.
 */
#include "app/Client.h"

#include <random>

#include "app/AllTypes.h"
#include "app/WebManager.h"
#include "platform/assets/Package.h"
#include "platform/assets/SceneLoader.h"
#include "platform/audio/AudioOutput.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/base/TypeRegistry.h"
#include "platform/os/Application.h"
#include "platform/os/KeyValueStore.h"
#include "platform/render/Graphics.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace vuror {

bool ClientOptions::SetSize(std::string_view size) {
    const std::vector<std::string> sides = Split(size, "x");
    const int newWidth = ParseInt(sides.front()).value_or(0);
    const int newHeight = ParseInt(sides.back()).value_or(0);
    // The count is checked after parsing: "1280" has one part that serves as both front and back,
    // and is refused here.
    if (sides.size() != 2 || newWidth <= 0 || newHeight <= 0) return false;
    width = newWidth;
    height = newHeight;
    return true;
}

bool ClientOptions::SetWebUrl(std::string_view url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string_view::npos || scheme + 3 == url.size() ||
        (url.substr(0, scheme) != "http" && url.substr(0, scheme) != "https")) {
        return false;
    }
    webUrl = url;
    if (!webUrl.ends_with('/')) webUrl += '/';
    return true;
}

Client::Client(const ClientOptions& options) {
    try {
        Open(options);
    } catch (...) {
        // The destructor does not run when a constructor throws, so what was opened so far is
        // closed here.
        Close();
        throw;
    }
}

Client::~Client() {
    // Objects hear of the quit while they still exist, and saving comes after, so settings they
    // write in reply are kept.
    Scene::NotifyQuit();
    KeyValueStore::Save();
    Close();
}

void Client::Open(const ClientOptions& options) {
    using Output = ClientOptions::Output;
    Application::KeepMemoryCompact();
    RegisterAllTypes(TypeRegistry::Instance());
    BattlePresenter::Install(&presenter_);
    Package::Open(options.package);
    std::filesystem::create_directories(options.data);
    Application::facts().persistentPath = std::filesystem::absolute(options.data);
    Random::SeedAll(options.seed.value_or(std::random_device()()));
    WebManager::UseWebServer(options.webUrl);

    Screen::SetResolution(options.width, options.height, false);
    if (options.output != Output::Nothing) {
        display_ = std::make_unique<Display>(WindowOptions{
            .width = Screen::width(), .height = Screen::height(), .offScreen = options.output == Output::OffScreen});
    }
    Graphics::Start();
    if (options.output == Output::Window) Global<AudioOutput>().UseDevice();

    if (options.reportsUi) report_.emplace();
    Time::SetClock(options.clock ? options.clock : std::make_shared<SystemClock>());
    if (!SceneLoader::LoadNow(Package::settings().startScene)) {
        throw std::runtime_error("the package has no start scene \"" + Package::settings().startScene + "\"");
    }
}

void Client::Close() {
    Scene::DestroyAll();
    display_.reset();
    BattlePresenter::Install(nullptr);
    ResetProcessState();
}

void Client::Run() {
    while (!Application::isQuitRequested()) {
        FrameLoop::RunFrame();
        if (report_) report_->Write();
    }
}

}  // namespace vuror
