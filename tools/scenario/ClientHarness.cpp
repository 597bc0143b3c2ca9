/*
 * Runs the game client frame by frame for scripted scenarios, on a private copy of a package in a
 * temporary folder. Unless a web address is given, it brings its own development server. In
 * stepped mode, clock, pending work and socket are kept in step with the frames, so real waiting
 * does not shift what happens in which frame. Write receives the log, and RunToLogin follows the
 * client's progress by counting certain lines in it.
 */
#include "scenario/ClientHarness.h"

#include <cstdlib>

#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/os/Application.h"
#include "platform/os/Files.h"
#include "platform/render/Camera.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/ui/events/InputCamera.h"
#include "scripting/net/GameSocket.h"

namespace vuror::scenario {
namespace {

namespace fs = std::filesystem;

/// Real seconds. It lies above the client's own time-outs, so a silent server shows as the client's error.
constexpr double kPendingWorkLimit = 15;

/// The update's log line just before the update screen asks whether to download, and the button that agrees.
constexpr std::string_view kDownloadQuestion = "OnCheckDownloadFilesFinished ";
constexpr std::string_view kAgreeToDownload = "PopView/Right";

fs::path MakeTemporaryFolder() {
    // mkdtemp replaces the X's in place and creates the folder, so it needs a writable string,
    // which then holds the real path.
    std::string pattern = fs::temp_directory_path() / "vuror-run-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

}  // namespace

fs::path HarnessOptions::SamplePackage() {
    return Application::ProgramFolder().parent_path() / "sample";
}

ClientHarness::ClientHarness(HarnessOptions options) : options_(std::move(options)), folder_(MakeTemporaryFolder()) {
    try {
        Prepare();
    } catch (...) {
        // The destructor does not run when a constructor throws, so the folder has to be removed
        // here. The log sink is set only after Prepare, so a failure leaves no sink bound to a
        // dead object.
        fs::remove_all(folder_);
        throw;
    }
    outerSink_ = Log::SetSink(std::bind_front(&ClientHarness::Write, this));
}

ClientHarness::~ClientHarness() {
    Quit();
    Log::SetSink(std::move(outerSink_));
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void ClientHarness::Prepare() {
    // The folder stays the same for later calls of Start, so a restarted client finds the data of
    // the one before.
    if (options_.data.empty()) options_.data = folder_ / "data";
    if (!FolderExists(options_.package)) throw std::runtime_error("there is no package " + options_.package.string());
    fs::copy(options_.package, package(), fs::copy_options::recursive);

    if (options_.webUrl.empty()) {
        devserver::DevServerOptions server;
        server.MatchPackage(package());
        // A new stepped clock gives the same starting time as the one Start hands to the client,
        // so both sides agree on the date.
        if (!options_.realTime) server.world.fixedTime = ToInt64(SteppedClock().unixNow());
        server_.emplace(server);
    }
}

void ClientHarness::Start() {
    using Output = ClientOptions::Output;
    Quit();
    client_ =
        std::make_unique<Client>(ClientOptions{.package = package(),
                                               .data = options_.data,
                                               .width = options_.width,
                                               .height = options_.height,
                                               .output = options_.draws ? Output::OffScreen : Output::Nothing,
                                               .seed = options_.seed,
                                               .clock = options_.realTime ? nullptr : std::make_shared<SteppedClock>(),
                                               .webUrl = server_ ? server_->url() : options_.webUrl});
    GameSocket::getInstance().SetLockstep(!options_.realTime);
}

void ClientHarness::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Finishing background work before the frame makes its results arrive in the same frame on
        // each run, however slow the machine is.
        if (!options_.realTime) PendingWork::WaitForAll(kPendingWorkLimit);
        FrameLoop::RunFrame();
    }
}

bool ClientHarness::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The limit counts steps, not real time. If the product is 15, RunFrames is called at most 15
    // times and the condition tested at most 16 times, the last time after the final step.
    for (int left = RoundToInt(seconds * Time::kDefaultFrameRate); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

bool ClientHarness::Tap(std::string_view path) {
    if (!RunUntil([path] { return !!Scene::Find(path); })) return false;
    RunFrames();
    const Vec2 point = InputCamera::mainCamera()->WorldToScreen(Scene::Find(path)->transform().position());
    // Press and release are injected with frames between them, so the client sees them as separate
    // events.
    Input::InjectPointerDown(point);
    RunFrames();
    Input::InjectPointerUp(point);
    RunFrames();
    return true;
}

bool ClientHarness::RunToLogin(float seconds) {
    // Counts from before the call are kept, so an earlier login or question in the log does not
    // satisfy this one.
    const int before = logins_;
    const int asked = downloadQuestions_;
    const auto loggedIn = [this, before] { return logins_ > before; };
    if (!options_.agreesToUpdate) return RunUntil(loggedIn, seconds);

    // An update is not certain, so a login without a question also ends this wait. The waits
    // before and after the tap each get the full `seconds`.
    if (!RunUntil([&] { return loggedIn() || downloadQuestions_ > asked; }, seconds)) return false;
    if (!loggedIn() && !Tap(kAgreeToDownload)) return false;
    return RunUntil(loggedIn, seconds);
}

std::vector<ClientHarness::Line> ClientHarness::lines(size_t first) const {
    const std::scoped_lock lock(mutex_);
    // The lines are copied under the lock. With 10 lines, a `first` of 7 gives the last three and
    // 12 gives none.
    return {lines_.begin() + static_cast<ptrdiff_t>(std::min(first, lines_.size())), lines_.end()};
}

void ClientHarness::Write(LogKind kind, std::string_view text) {
    // Called before the lock is taken, so an echo function may itself call lines().
    if (echo) echo(kind, text);
    const std::scoped_lock lock(mutex_);
    lines_.push_back({kind, std::string(text)});
    if (text == "CommonSDKLogin") ++logins_;
    if (text.starts_with(kDownloadQuestion)) ++downloadQuestions_;
}

}  // namespace vuror::scenario
