#pragma once
// Writes what a player could see and click to the log, for a program that drives the real window: the open views, the
// battle as it begins and ends, and where each button can be clicked. The client owns one when asked; it writes a line
// only when something has changed.

#include <glm/vec2.hpp>
#include <map>
#include <string>

namespace vuror {

class UiReport {
public:
    /// In window pixels, from the top left.
    using Point = glm::ivec2;

    /// Looks at the scene as it is after a frame.
    void Write();

private:
    std::string views_;
    bool isPlaying_ = false;
    std::map<std::string, Point> clickable_;
};

}  // namespace vuror
