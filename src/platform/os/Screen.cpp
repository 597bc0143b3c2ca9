/*
 * Keeps the wished-for screen state in one shared ScreenState, which the getters read and the
 * setters overwrite at once. Nothing here touches a window, so whatever drives one has to read
 * these values itself.
 */
#include "platform/os/Screen.h"

#include <algorithm>

#include "platform/base/Global.h"

namespace vuror::platform {
namespace {

constexpr int kLongestSide = 8192;

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    bool fullScreen = false;
    bool cursorVisible = true;
    bool cursorLocked = false;
    bool maySleep = true;
};

ScreenState& State() {
    return Global<ScreenState>();
}

}  // namespace

int Screen::width() {
    return State().width;
}

int Screen::height() {
    return State().height;
}

bool Screen::isFullScreen() {
    return State().fullScreen;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Both sides end up between 1 and kLongestSide, so neither is ever zero or negative: a request
    // for 0 by 9000 is stored as 1 by 8192.
    State().width = std::clamp(width, 1, kLongestSide);
    State().height = std::clamp(height, 1, kLongestSide);
    State().fullScreen = fullScreen;
}

bool Screen::isCursorVisible() {
    return State().cursorVisible;
}

void Screen::SetCursorVisible(bool visible) {
    State().cursorVisible = visible;
}

bool Screen::isCursorLocked() {
    return State().cursorLocked;
}

void Screen::SetCursorLocked(bool locked) {
    State().cursorLocked = locked;
}

bool Screen::maySleep() {
    return State().maySleep;
}

void Screen::SetMaySleep(bool may) {
    State().maySleep = may;
}

}  // namespace vuror::platform
