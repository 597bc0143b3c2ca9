/*
 * Sorts SDL events by type and passes them on as `Input::Inject` calls, which queue them for the
 * next time input is read. Positions are converted on the way to pixels from the bottom left. The
 * mouse acts as finger 0, while touches get small numbers from a table that lasts from finger down
 * to finger up or to the loss of focus.
 */
#include "platform/input/EventTranslator.h"

#include <SDL.h>

#include <algorithm>

#include "platform/input/Clipboard.h"
#include "platform/input/Input.h"
#include "platform/os/Screen.h"

namespace vuror::platform {
namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

// SDL counts mouse rows down from the top: at a height of 600, row 0 becomes 599 and row 599
// becomes 0.
Vec2 FromTopLeft(int x, int y) {
    return Vec2(x, Screen::height() - 1 - y);
}

void TranslateButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const auto inject = event.state == SDL_PRESSED ? Input::InjectPointerDown : Input::InjectPointerUp;
    inject(FromTopLeft(event.x, event.y), 0);
}

void TranslateKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    const bool isPaste = event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0;
    // A held Ctrl+V pastes again with each key repeat, because repeats also arrive as presses.
    if (down && isPaste && Input::isTextInputActive()) Input::InjectText(Clipboard::text());
    for (const auto& [code, key] : kKeys) {
        if (code == event.keysym.sym) Input::InjectKey(key, down);
    }
}

}  // namespace

void EventTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TranslateButton(event.button);
        case SDL_MOUSEMOTION:
            // The mouse shares number 0 with the first finger, so its motion must not drag a touch
            // that is under way.
            if (fingers_.empty()) Input::InjectPointerMove(FromTopLeft(event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEWHEEL: return Input::InjectScroll(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TranslateFinger(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return Input::InjectText(event.text.text);
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
            // The cancel ends these touches, so later events of fingers still on the glass find no
            // entry and are dropped.
            fingers_.clear();
            return Input::InjectCancel();
    }
}

void EventTranslator::TranslateFinger(const SDL_TouchFingerEvent& event) {
    // Touch positions are fractions of the window with y pointing down, hence the flip and the
    // scaling.
    const Vec2 position = Vec2(event.x, 1 - event.y) * Vec2(Screen::width(), Screen::height());
    if (event.type == SDL_FINGERDOWN) {
        // With 0 and 2 taken, a new finger gets 1.
        int number = 0;
        while (std::ranges::any_of(fingers_, [&](const auto& finger) { return finger.second == number; })) ++number;
        Input::InjectPointerDown(position, fingers_.try_emplace(event.fingerId, number).first->second);
        return;
    }
    const auto finger = fingers_.find(event.fingerId);
    if (finger == fingers_.end()) return;
    if (event.type == SDL_FINGERMOTION) return Input::InjectPointerMove(position, finger->second);
    Input::InjectPointerUp(position, finger->second);
    fingers_.erase(finger);
}

}  // namespace vuror::platform
