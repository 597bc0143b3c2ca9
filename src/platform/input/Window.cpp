/*
 * Opens the single SDL window with its GL context and keeps it in step with the rest of the
 * platform. `Native` holds all SDL state; its constructor starts the video library, then makes the
 * window and then the context. On each `PumpEvents` the requests made through `Screen` and `Input`
 * are applied to the window, waiting events go through `Handle` to the translator, and the real
 * size is written back to `Screen`. In the background the pump may block, which halts the frame.
 */
#include "platform/input/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "platform/input/EventTranslator.h"
#include "platform/input/Input.h"
#include "platform/os/Application.h"

namespace vuror::platform {
namespace {

// Set only after `Native` has been built, so a failed opening leaves it null and another attempt
// is possible.
Window* currentWindow = nullptr;

// SDL reads these when it creates the window and context, so they have to be set before either.
constexpr std::pair<SDL_GLattr, int> kContextAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 24},
    {SDL_GL_STENCIL_SIZE, 8},
};

// Passes a good result through; a null or false one becomes an exception that carries SDL's own
// error text.
template <class T>
T Checked(T result, std::string_view what) {
    if (!result) throw std::runtime_error(fmt::format("Cannot {}: {}", what, SDL_GetError()));
    return result;
}

/// The graphics driver makes some tables once and never frees them. If it were unloaded with the window, they would be
/// lost each time, and the leak checker could not tell whose they were.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    const auto collect = [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &names);
    for (const std::string& name : names) {
        // RTLD_NOLOAD finds just what is already loaded, and RTLD_NODELETE marks it to stay. The
        // mark outlasts `dlclose`, which gives back only the reference taken here.
        if (void* library = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(library);
    }
}

/// The video library, from start to shutdown.
struct Video {
    explicit Video(bool offScreen) {
        // Hints outlive a window, so the override of an earlier off-screen one is dropped first.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (offScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // With a window, an interrupt asks the game to quit in order; a test should simply end.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offScreen ? "1" : "0");
        // Otherwise SDL would also report a touch as a mouse click, and it would be injected
        // twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        Checked(SDL_Init(SDL_INIT_VIDEO) == 0, "open the display");
    }
    ~Video() { SDL_Quit(); }

    /// With no display the library falls back on drivers that show nothing.
    static bool isVisible() {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return driver != "offscreen" && driver != "dummy";
    }
};

}  // namespace

struct Window::Native {
    using WindowPointer = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

    explicit Native(const WindowOptions& given) : options(given), video(given.offScreen) {
        if (!options.offScreen && !Video::isVisible()) throw std::runtime_error("Cannot open a window: no display");
        for (const auto& [attribute, value] : kContextAttributes) SDL_GL_SetAttribute(attribute, value);
        // A compositor would let the desktop shine through a visible window's alpha channel.
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, options.offScreen ? 8 : 0);
        // `Open` takes its size from `Screen`, so this comes first.
        Screen::SetResolution(options.width, options.height, false);
        window = Open();
        context.reset(Checked(SDL_GL_CreateContext(window.get()), "create a GL ES 3 context"));
        // Creating the context has loaded the driver's libraries, so they can be found now.
        KeepLibrariesLoaded();
        SDL_GL_SetSwapInterval(0);
        ReportSize();
    }

    WindowPointer Open() const {
        SDL_Window* opened =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::width(),
                             Screen::height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
        return {Checked(opened, "open a window"), SDL_DestroyWindow};
    }

    void FollowResolution() {
        if (options.allowFullScreen && !options.offScreen && fullScreen != Screen::isFullScreen()) {
            fullScreen = Screen::isFullScreen();
            SDL_SetWindowFullscreen(window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        }
        // `width` and `height` hold the size last reported, so a difference means that a new one
        // was requested. Full screen keeps the desktop's size, and `ReportSize` then puts that
        // back into `Screen`.
        if (fullScreen || (width == Screen::width() && height == Screen::height())) return;
        if (!options.offScreen) return SDL_SetWindowSize(window.get(), Screen::width(), Screen::height());

        // An off-screen surface keeps its first size, so the context moves to a new one.
        WindowPointer resized = Open();
        Checked(SDL_GL_MakeCurrent(resized.get(), context.get()) == 0, "resize the window");
        // The old window is destroyed here, once the context is current on its successor.
        window = std::move(resized);
    }

    void FollowSwitches() const {
        SDL_ShowCursor(Screen::isCursorVisible() ? SDL_ENABLE : SDL_DISABLE);
        SDL_SetWindowMouseGrab(window.get(), Screen::isCursorLocked() ? SDL_TRUE : SDL_FALSE);
        Screen::maySleep() ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
        if (Input::isTextInputActive() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
        Input::isTextInputActive() ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    void ReportSize() {
        SDL_GL_GetDrawableSize(window.get(), &width, &height);
        Screen::SetResolution(width, height, fullScreen);
    }

    void Handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) Application::Quit();
        // An off-screen window never counts as being in the background, so it cannot stall a test.
        if (event.type == SDL_WINDOWEVENT && !options.offScreen) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) inBackground = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) inBackground = false;
        }
        translator.Translate(event);
    }

    bool MustStandStill() const {
        return inBackground && !Application::runsInBackground() && !Application::isQuitRequested();
    }

    // The order matters: members are destroyed from the last to the first, so the context goes
    // before its window, and the window before `Video` shuts SDL down.
    WindowOptions options;
    Video video;
    WindowPointer window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    EventTranslator translator;
    int width = 0;
    int height = 0;
    bool fullScreen = false;
    bool inBackground = false;
};

Window::Window(const WindowOptions& options) {
    if (currentWindow) throw std::runtime_error("Cannot open a second window");
    native_ = std::make_unique<Native>(options);
    currentWindow = this;
}

Window::~Window() {
    currentWindow = nullptr;
}

Window* Window::current() {
    return currentWindow;
}

void Window::Present() {
    SDL_GL_SwapWindow(native_->window.get());
}

void Window::PumpEvents() {
    // Requests are applied before `ReportSize` overwrites `Screen` with the actual size; the other
    // way round they would be lost.
    native_->FollowResolution();
    native_->FollowSwitches();
    // Polling empties the queue. If the game must then stand still, `SDL_WaitEvent` blocks until
    // something happens, and the test is repeated after each event: gaining the focus or a request
    // to quit ends the wait.
    SDL_Event event;
    while (SDL_PollEvent(&event) || (native_->MustStandStill() && SDL_WaitEvent(&event))) native_->Handle(event);
    native_->ReportSize();
}

}  // namespace vuror::platform
