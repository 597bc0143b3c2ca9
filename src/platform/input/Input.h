#pragma once

#include <span>
#include <string>

#include "platform/base/Math.h"

namespace vuror::platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// Positions are pixels from the bottom left.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    /// The movement since the last frame.
    Vec2 delta{};
};

/// The keys that the game and text fields use. Escape is also a phone's back key.
enum class Key { Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End };

/// What the player did, as of this frame: events queue up and take effect at the start of the next frame, so every
/// reader within a frame sees the same. The window and tests feed it through the same `Inject` calls. Process-wide.
class Input {
public:
    /// In the order they came down. Each touch is seen as Began in one frame and as Ended or Canceled in a later one,
    /// however short it was. The left mouse button is a touch too.
    static std::span<const Touch> touches();

    /// The primary pointer is the mouse, or the finger that came down first. A press and its release may share a frame,
    /// in which it also counts as held.
    static Vec2 pointerPosition();
    static bool pointerPressed();
    static bool pointerHeld();
    static bool pointerReleased();
    /// Notches of the mouse wheel in this frame; away from the player is positive.
    static float scrollDelta();

    static bool KeyPressed(Key key);
    static bool KeyHeld(Key key);
    static bool KeyReleased(Key key);
    /// This frame's presses in order, with the repeats of a held key: what a text field acts on.
    static std::span<const Key> keyStrokes();

    /// The UTF-8 text typed or pasted in this frame.
    static const std::string& typedText();
    /// A text field switches this on while it has the focus; it brings up the input method.
    static bool isTextInputActive();
    static void SetTextInputActive(bool active);

    /// While off, a finger is ignored when another is already down.
    static bool isMultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static void InjectPointerDown(Vec2 position, int finger = 0);
    /// With no finger down this is the mouse hovering.
    static void InjectPointerMove(Vec2 position, int finger = 0);
    static void InjectPointerUp(Vec2 position, int finger = 0);
    /// Cancels every touch and releases every key, as when the window loses the focus.
    static void InjectCancel();
    static void InjectScroll(float notches);
    static void InjectKey(Key key, bool down);
    static void InjectText(std::string text);
};

}  // namespace vuror::platform
