/*
 * Describes the input enums, `Touch`, `Input` and the clipboard to the type registry under
 * `Engine.` names and marks them as visible to scripts. The entries hold pointers to the C++
 * members and functions, so the behaviour itself stays in `Input` and `Clipboard`.
 */
#include "platform/input/InputTypes.h"

#include "platform/base/TypeRegistry.h"
#include "platform/input/Clipboard.h"
#include "platform/input/Input.h"

namespace vuror::platform {

void RegisterInputTypes(TypeRegistry& types) {
    // The values are listed by hand: a phase added to the enum needs a line here before it has a
    // registered name.
    types
        .Enum<TouchPhase>("Engine.TouchPhase", {{"Began", TouchPhase::Began},
                                                {"Moved", TouchPhase::Moved},
                                                {"Stationary", TouchPhase::Stationary},
                                                {"Ended", TouchPhase::Ended},
                                                {"Canceled", TouchPhase::Canceled}})
        .VisibleToScripts();
    // This list has to follow `Key` in the same way.
    types
        .Enum<Key>("Engine.Key", {{"Escape", Key::Escape},
                                  {"Enter", Key::Enter},
                                  {"Backspace", Key::Backspace},
                                  {"Delete", Key::Delete},
                                  {"Tab", Key::Tab},
                                  {"Space", Key::Space},
                                  {"Left", Key::Left},
                                  {"Right", Key::Right},
                                  {"Up", Key::Up},
                                  {"Down", Key::Down},
                                  {"Home", Key::Home},
                                  {"End", Key::End}})
        .VisibleToScripts();
    types.Class<Touch>("Engine.Touch")
        .Property("finger", &Touch::finger)
        .Property("phase", &Touch::phase)
        .Property("position", &Touch::position)
        .Property("delta", &Touch::delta)
        .VisibleToScripts();
    // Just a part of `Input` is registered: scrolling, key strokes, typed text, the text input
    // switch and the `Inject` calls are left out.
    types.Class<Input>("Engine.Input")
        .StaticProperty("touches", [] { return std::vector(Input::touches().begin(), Input::touches().end()); })
        .StaticProperty("pointerPosition", &Input::pointerPosition)
        .StaticProperty("pointerPressed", &Input::pointerPressed)
        .StaticProperty("pointerHeld", &Input::pointerHeld)
        .StaticProperty("pointerReleased", &Input::pointerReleased)
        .StaticProperty("isMultiTouchEnabled", &Input::isMultiTouchEnabled, &Input::SetMultiTouchEnabled)
        .StaticMethod("KeyPressed", &Input::KeyPressed)
        .StaticMethod("KeyHeld", &Input::KeyHeld)
        .StaticMethod("KeyReleased", &Input::KeyReleased)
        .VisibleToScripts();
    // Given a getter and a setter, like `isMultiTouchEnabled` above; the other static properties
    // have a getter alone.
    types.Class<Clipboard>("Engine.Clipboard")
        .StaticProperty("text", &Clipboard::text, &Clipboard::SetText)
        .VisibleToScripts();
}

}  // namespace vuror::platform
