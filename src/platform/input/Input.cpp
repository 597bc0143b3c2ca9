/*
 * Queues injected input and turns it, once per frame, into a snapshot that the getters read.
 * `ReadInput` lets the window inject what has arrived; then `BeginFrame` clears the `Moment`, ages
 * the touches and applies queued events in order until one has to wait. Touches, held keys and the
 * pointer position carry over from frame to frame, in one `InputState` shared by everything here.
 * An `Inject` call only appends to the queue, so it changes nothing that the current frame sees.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <variant>
#include <vector>

#include "platform/base/Global.h"
#include "platform/input/Window.h"
#include "platform/scene/FrameLoop.h"

namespace vuror::platform {
namespace {

struct PointerEvent {
    enum class Kind { Down, Move, Up } kind;
    int finger;
    Vec2 position;
};
struct CancelEvent {};
struct ScrollEvent {
    float notches;
};
struct KeyEvent {
    Key key;
    bool down;
};
struct TextEvent {
    std::string text;
};
using InputEvent = std::variant<PointerEvent, CancelEvent, ScrollEvent, KeyEvent, TextEvent>;

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

class InputState {
public:
    /// What is true of this frame only.
    struct Moment {
        bool pointerPressed = false;
        bool pointerReleased = false;
        float scroll = 0;
        std::set<Key> keysPressed;
        std::set<Key> keysReleased;
        std::vector<Key> strokes;
        std::string text;
    };

    void BeginFrame() {
        moment = {};
        AgeTouches();
        // An event that must wait also holds back those behind it, which keeps a later move or
        // release from overtaking its press.
        while (!queue.empty() && !MustWait(queue.front())) {
            std::visit([this](const auto& event) { Apply(event); }, queue.front());
            queue.pop_front();
        }
    }

    std::deque<InputEvent> queue;
    Moment moment;
    std::vector<Touch> touches;
    // Empty once the primary finger is up, even if others are still down; the next press with no
    // touch down sets it again.
    std::optional<int> primaryFinger;
    Vec2 pointerPosition{};
    std::set<Key> keysHeld;
    bool textInputActive = false;
    bool multiTouch = true;

private:
    // Touches shown as over in the last frame go first. Late endings are put in afterwards, so
    // that they are shown for one frame before the next call removes them.
    void AgeTouches() {
        std::erase_if(touches, IsOver);
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
        // The touch is still in the list: it was left as Began, and `MustWait` keeps the same
        // finger from starting another.
        for (const Touch& ending : std::exchange(lateEndings_, {})) *Find(ending.finger) = ending;
    }

    Touch* Find(int finger) {
        const auto touch = std::ranges::find(touches, finger, &Touch::finger);
        return touch == touches.end() ? nullptr : &*touch;
    }

    // A touch with a late ending still shows Began but already counts as up.
    bool IsDown(const Touch& touch) const {
        return !IsOver(touch) && std::ranges::count(lateEndings_, touch.finger, &Touch::finger) == 0;
    }

    /// A new touch waits until the game has seen the end of the one it would be mistaken for.
    bool MustWait(const InputEvent& event) {
        const auto* pointer = std::get_if<PointerEvent>(&event);
        if (!pointer || pointer->kind != PointerEvent::Kind::Down) return false;
        const Touch* earlier = Find(pointer->finger);
        return moment.pointerReleased || (earlier && !IsDown(*earlier));
    }

    void Apply(const PointerEvent& event) {
        Touch* touch = Find(event.finger);
        const bool anyDown = std::ranges::any_of(touches, [this](const Touch& other) { return IsDown(other); });
        // A second down for a finger that is already down counts as a move. An up moves the touch
        // first, so that it ends where the finger left.
        if (touch && IsDown(*touch)) {
            Move(*touch, event.position);
            if (event.kind == PointerEvent::Kind::Up) End(*touch, TouchPhase::Ended);
        } else if (event.kind == PointerEvent::Kind::Down && (multiTouch || !anyDown)) {
            touches.push_back({.finger = event.finger, .position = event.position});
            if (!anyDown) Press(event);
        } else if (!anyDown && !moment.pointerReleased) {
            pointerPosition = event.position;
        }
    }

    void Press(const PointerEvent& event) {
        primaryFinger = event.finger;
        pointerPosition = event.position;
        moment.pointerPressed = true;
    }

    void Move(Touch& touch, Vec2 position) {
        if (position == touch.position) return;
        // Several moves in one frame add up: from x 10 to 14 and on to 20 gives a delta of 10.
        touch.delta += position - touch.position;
        touch.position = position;
        // A touch that began in this frame stays Began however far it moves.
        if (touch.phase == TouchPhase::Stationary) touch.phase = TouchPhase::Moved;
        if (touch.finger == primaryFinger) pointerPosition = position;
    }

    void End(Touch& touch, TouchPhase ending) {
        // Overwriting Began here would hide the start of a short touch, so its ending is kept for
        // the next frame.
        if (touch.phase == TouchPhase::Began) {
            lateEndings_.push_back({.finger = touch.finger, .phase = ending, .position = touch.position});
        } else {
            touch.phase = ending;
        }
        if (touch.finger != primaryFinger) return;
        primaryFinger.reset();
        moment.pointerReleased = true;
    }

    void Apply(CancelEvent) {
        for (Touch& touch : touches) {
            if (IsDown(touch)) End(touch, TouchPhase::Canceled);
        }
        // The exchange empties `keysHeld`, so a real key-up that arrives later is not reported as
        // a second release.
        moment.keysReleased.merge(std::exchange(keysHeld, {}));
    }

    void Apply(KeyEvent event) {
        if (event.down) {
            moment.strokes.push_back(event.key);
            // Only the first down of a held key counts as a press. Down, down, up within one frame
            // gives two strokes, one press and one release.
            if (keysHeld.insert(event.key).second) moment.keysPressed.insert(event.key);
        } else if (keysHeld.erase(event.key) > 0) {
            moment.keysReleased.insert(event.key);
        }
    }

    void Apply(ScrollEvent event) { moment.scroll += event.notches; }
    void Apply(const TextEvent& event) { moment.text += event.text; }

    /// Touches that ended in the frame they began in, as they will be shown in the next.
    std::vector<Touch> lateEndings_;
};

InputState& State() {
    return Global<InputState>();
}

void ReadInput() {
    // The events must be in the queue before `BeginFrame` runs, or they would take effect a frame
    // late.
    if (Window* window = Window::current()) window->PumpEvents();
    State().BeginFrame();
}

const PermanentStep kReadInput{Stage::Input, ReadInput};

}  // namespace

// The span looks into the live list, which changes when the next frame begins; copy what has to
// last longer.
std::span<const Touch> Input::touches() {
    return State().touches;
}

Vec2 Input::pointerPosition() {
    return State().pointerPosition;
}

bool Input::pointerPressed() {
    return State().moment.pointerPressed;
}

bool Input::pointerHeld() {
    // The second test covers a tap whose release, in the same frame, has already cleared the
    // primary finger.
    return State().primaryFinger || pointerPressed();
}

bool Input::pointerReleased() {
    return State().moment.pointerReleased;
}

float Input::scrollDelta() {
    return State().moment.scroll;
}

bool Input::KeyPressed(Key key) {
    return State().moment.keysPressed.contains(key);
}

bool Input::KeyHeld(Key key) {
    return State().keysHeld.contains(key);
}

bool Input::KeyReleased(Key key) {
    return State().moment.keysReleased.contains(key);
}

std::span<const Key> Input::keyStrokes() {
    return State().moment.strokes;
}

const std::string& Input::typedText() {
    return State().moment.text;
}

bool Input::isTextInputActive() {
    return State().textInputActive;
}

void Input::SetTextInputActive(bool active) {
    State().textInputActive = active;
}

bool Input::isMultiTouchEnabled() {
    return State().multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    State().multiTouch = enabled;
}

void Input::InjectPointerDown(Vec2 position, int finger) {
    State().queue.emplace_back(PointerEvent{PointerEvent::Kind::Down, finger, position});
}

void Input::InjectPointerMove(Vec2 position, int finger) {
    State().queue.emplace_back(PointerEvent{PointerEvent::Kind::Move, finger, position});
}

void Input::InjectPointerUp(Vec2 position, int finger) {
    State().queue.emplace_back(PointerEvent{PointerEvent::Kind::Up, finger, position});
}

void Input::InjectCancel() {
    State().queue.emplace_back(CancelEvent{});
}

void Input::InjectScroll(float notches) {
    State().queue.emplace_back(ScrollEvent{notches});
}

void Input::InjectKey(Key key, bool down) {
    State().queue.emplace_back(KeyEvent{key, down});
}

void Input::InjectText(std::string text) {
    State().queue.emplace_back(TextEvent{std::move(text)});
}

}  // namespace vuror::platform
