/*
 * Feeds input in by hand, or as SDL events through an off-screen window, and checks what the game
 * sees frame by frame. Injected events wait until the next frame begins, so the tests queue some,
 * run a frame and compare its state. NextFrame packs touches and pointer into a short string: "0B
 * v_" means that finger 0 began and the pointer was pressed and is held.
 */
#include "platform/input/Input.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/input/Clipboard.h"
#include "platform/input/Window.h"
#include "platform/os/Application.h"
#include "support/PlatformTest.h"

namespace vuror {
namespace {

using testing::ElementsAre;

class InputTest : public PlatformTest {
protected:
    /// Runs a frame and describes it: each touch as finger and phase, then the primary pointer.
    std::string NextFrame() {
        RunFrames();
        std::string text;
        for (const Touch& touch : Input::touches()) {
            // The letters are indexed by the phase's number, so their order has to match the enum:
            // began, moved, stationary, ended, cancelled.
            text += fmt::format("{}{} ", touch.finger, "BMSEC"[static_cast<int>(touch.phase)]);
        }
        return text + (Input::pointerPressed() ? "v" : "") + (Input::pointerHeld() ? "_" : "") +
               (Input::pointerReleased() ? "^" : "");
    }
};

TEST_F(InputTest, ADragGoesThroughEveryPhase) {
    Input::InjectPointerDown({10, 20});
    // Nothing shows before a frame has run.
    EXPECT_TRUE(Input::touches().empty());
    EXPECT_EQ(NextFrame(), "0B v_");
    Input::InjectPointerMove({10, 20});
    EXPECT_EQ(NextFrame(), "0S _") << "a move to where it is leaves it still";
    Input::InjectPointerMove({12, 20});
    Input::InjectPointerMove({15, 24});
    EXPECT_EQ(NextFrame(), "0M _");
    // Both moves fall into one frame and add up: from (10, 20) to (15, 24).
    EXPECT_EQ(Input::touches()[0].delta, Vec2(5, 4));
    Input::InjectPointerUp({16, 24});
    // The finger is already up, so this move must not shift the pointer from where it was lifted.
    Input::InjectPointerMove({90, 90});
    EXPECT_EQ(NextFrame(), "0E ^");
    EXPECT_EQ(Input::pointerPosition(), Vec2(16, 24));
    EXPECT_EQ(NextFrame(), "");
}

TEST_F(InputTest, NoTapIsLostHoweverFastTheyCome) {
    // Two taps within one frame, by the same finger or by two: the second waits until the first's end has been seen.
    const struct {
        // The number is the finger of the second tap, and the float beside each frame is the
        // expected pointer x, which tells which tap drives the pointer. In its first frame a tap
        // is pressed, held and released at once, while its touch ends a frame later. Another
        // finger may begin in that very frame; the same finger has to wait one more, or its end
        // and new beginning would collide.
        int secondFinger;
        std::vector<std::pair<std::string, float>> frames;
    } cases[] = {
        {0, {{"0B v_^", 1}, {"0E ", 1}, {"0B v_^", 2}, {"0E ", 2}, {"", 2}}},
        {1, {{"0B v_^", 1}, {"0E 1B v_^", 2}, {"1E ", 2}, {"", 2}}},
    };
    for (const auto& [second, frames] : cases) {
        SCOPED_TRACE(second);
        Input::InjectPointerDown({1, 0}, 0);
        Input::InjectPointerUp({1, 0}, 0);
        Input::InjectPointerDown({2, 0}, second);
        Input::InjectPointerUp({2, 0}, second);
        for (const auto& [frame, x] : frames) {
            EXPECT_EQ(NextFrame(), frame);
            EXPECT_EQ(Input::pointerPosition().x, x);
        }
    }
}

TEST_F(InputTest, ASecondFingerNeverDrivesThePointer) {
    Input::InjectPointerDown({1, 1}, 0);
    Input::InjectPointerDown({2, 2}, 1);
    EXPECT_EQ(NextFrame(), "0B 1B v_");
    Input::InjectPointerUp({1, 1}, 0);
    // Finger 1 outlives finger 0 but doesn't inherit the pointer, which stays released at (1, 1).
    Input::InjectPointerMove({3, 3}, 1);
    EXPECT_EQ(NextFrame(), "0E 1M ^");
    EXPECT_EQ(Input::pointerPosition(), Vec2(1, 1));

    // Turning multi-touch off doesn't end the touch already there; it makes the new finger 2 go
    // unnoticed while finger 1 is down.
    Input::SetMultiTouchEnabled(false);
    Input::InjectPointerDown({4, 4}, 2);
    EXPECT_EQ(NextFrame(), "1S ");
    Input::InjectCancel();
    EXPECT_EQ(NextFrame(), "1C ");
}

TEST_F(InputTest, ARepeatIsAStrokeButNotAPress) {
    Input::InjectKey(Key::Backspace, true);
    RunFrames();
    EXPECT_TRUE(Input::KeyPressed(Key::Backspace));
    Input::InjectKey(Key::Backspace, true);
    RunFrames();
    EXPECT_FALSE(Input::KeyPressed(Key::Backspace));
    EXPECT_TRUE(Input::KeyHeld(Key::Backspace));
    // The repeat counts as a stroke, which is what text editing needs, though the key isn't newly
    // pressed.
    EXPECT_EQ(Input::keyStrokes().size(), 1u);
    // Cancelling also lets go of the keys, so none stays held without a release.
    Input::InjectCancel();
    RunFrames();
    EXPECT_TRUE(Input::KeyReleased(Key::Backspace));
    EXPECT_FALSE(Input::KeyHeld(Key::Backspace));
}

class WindowTest : public InputTest {
protected:
    // SDL copies the event into its queue, so the address of a parameter is enough.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    Window window{{.width = 200, .height = 100, .offScreen = true}};
};

TEST_F(WindowTest, TheSurfaceFollowsTheResolutionAndKeepsItsContext) {
    EXPECT_EQ(Screen::width(), 200);
    // The clear colour is state of the GL context. It is set before the resize and used after it,
    // so magenta pixels show that the context was kept.
    glClearColor(1, 0, 1, 1);
    Screen::SetResolution(640, 360, true);
    RunFrames();
    glClear(GL_COLOR_BUFFER_BIT);

    std::array<uint8_t, 4> corner{};
    // This is the last pixel of 640 by 360, far outside the first surface of 200 by 100.
    glReadPixels(639, 359, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
    EXPECT_THAT(corner, ElementsAre(255, 0, 255, 255));
    EXPECT_EQ(Screen::height(), 360);
}

TEST_F(WindowTest, TheLeftButtonAndFingersBecomeTouchesFromTheBottomLeft) {
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
    // SDL counts rows from the top, so row 9 of 100 becomes 99 - 9 = 90. The right button before
    // it must leave no touch.
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 30, .y = 9}});
    EXPECT_EQ(NextFrame(), "0B v_");
    EXPECT_EQ(Input::pointerPosition(), Vec2(30, 90));
    Push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED}});
    EXPECT_EQ(NextFrame(), "0E ^");

    // Finger positions are fractions of the window: 0.5 * 200 = 100 across, and a quarter from the
    // top is 75 from the bottom. SDL's ids 71 and 12 become fingers 0 and 1 in order of arrival.
    Push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 71, .x = 0.5f, .y = 0.25f}});
    Push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 12}});
    EXPECT_EQ(NextFrame(), "0B 1B v_");
    EXPECT_EQ(Input::pointerPosition(), Vec2(100, 75));
}

TEST_F(WindowTest, TypingPastingAndClosing) {
    Clipboard::SetText("英雄");
    // Text input is switched on a frame before the typing arrives.
    Input::SetTextInputActive(true);
    RunFrames();
    Push({.text = {.type = SDL_TEXTINPUT, .text = "a"}});
    // Ctrl+V inserts the clipboard after the letter typed just before, so one string holds both in
    // order.
    Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}}});
    // Closing the window is recorded as a request, and the frame still delivers the other input.
    Push({.type = SDL_QUIT});
    RunFrames();
    EXPECT_EQ(Input::typedText(), "a英雄");
    EXPECT_TRUE(Input::KeyPressed(Key::Escape));
    EXPECT_TRUE(Application::isQuitRequested());
}

}  // namespace
}  // namespace vuror
