#pragma once

#include <cstdint>
#include <map>

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace vuror::platform {

/// Turns the window's mouse, touch and keyboard events into `Input`'s. The window owns it.
class EventTranslator {
public:
    void Translate(const SDL_Event& event);

private:
    void TranslateFinger(const SDL_TouchFingerEvent& event);

    /// The device's finger ids are arbitrary; the game gets the lowest free number.
    std::map<int64_t, int> fingers_;
};

}  // namespace vuror::platform
