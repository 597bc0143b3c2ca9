/*
 * Reads go to the desktop through SDL while a window exists and to a shared string otherwise;
 * writes reach that string in both cases, so it also holds text set while a window was open.
 */
#include "platform/input/Clipboard.h"

#include <SDL.h>

#include <memory>

#include "platform/base/Global.h"
#include "platform/input/Window.h"

namespace vuror::platform {

namespace {
struct PrivateClipboard {
    std::string text;
};
}  // namespace

std::string Clipboard::text() {
    if (!Window::current()) return Global<PrivateClipboard>().text;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    Global<PrivateClipboard>().text = text;
    if (Window::current()) SDL_SetClipboardText(text.c_str());
}

}  // namespace vuror::platform
