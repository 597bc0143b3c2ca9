/*
 * Drives the interface controls with simulated pointer, keyboard and text input, and checks
 * events, state and drawn pixels. Show builds objects from JSON under the shared root, and Tap,
 * Press, Drag and Hover act at points in the root's units. Listeners write what they receive into
 * one list in order of arrival, which Heard hands over and empties. Many checks therefore cover
 * the exact sequence, and an event that should be absent fails them as well.
 */
#include "platform/audio/AudioSource.h"
#include "platform/base/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/script/ScriptState.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/controls/SoundTrigger.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/events/EventListener.h"
#include "platform/ui/events/InputCamera.h"
#include "platform/ui/support/UiTest.h"

namespace vuror::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The callbacks capture `this`, so the lists they fill must live as long as the objects listened
// to.
class ControlsTest : public UiTest {
protected:
    /// Notes the object's events in `heard`.
    void Listen(std::string_view path) {
        using Source = Handle<SceneObject>;
        EventListener& listener = *EventListener::Of(*root->object().Find(path));
        listener.pressed.Add([this](Source on, bool down) { heard.push_back(on->name() + (down ? " down" : " up")); });
        listener.clicked.Add([this](Source on) { heard.push_back(on->name() + " click"); });
        listener.dragEnded.Add([this](Source on) { heard.push_back(on->name() + " drag end"); });
        // The event is raised on the object that receives the drop; `other` is the one that was
        // dragged, which gives "B on Bin".
        listener.dropped.Add([this](Source on, Source other) { heard.push_back(other->name() + " on " + on->name()); });
        listener.dragged.Add([this](Source, Vec2 delta) { dragged += delta; });
    }
    // Empties the list as it returns it, so each check starts afresh. The sum in `dragged` is not
    // reset.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    void ShowButton() {
        Show(R"({"name": "B", "components": [{"class": "Sprite"}, {"class": "Button"}]})");
        Listen("B");
    }

    std::vector<std::string> heard;
    Vec2 dragged;
};

TEST_F(ControlsTest, ATapClicksAndADragOffTheObjectDrops) {
    ShowButton();
    Show(R"({"name": "Bin", "position": [200, 0], "components": [{"class": "Widget", "touchable": true}]})");
    Listen("Bin");

    // The point lies near a corner of the button, while x = 55 below is already past its edge.
    Tap({45, -45});
    EXPECT_THAT(Heard(), ElementsAre("B down", "B up", "B click"));
    EXPECT_EQ(InputCamera::selectedObject(), root->object().Find("B"));
    // A tap on empty ground raises nothing, but it clears the selection.
    Tap({55, 0});
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(InputCamera::selectedObject());

    // Leaving the object turns the click into a drop. The deltas must add up to the whole way, so
    // the movement before the drag is recognised may not be lost.
    Drag({0, 0}, {200, 10});
    EXPECT_THAT(Heard(), ElementsAre("B down", "B drag end", "B up", "B on Bin"));
    EXPECT_THAT(dragged, IsNear(Vec2(200, 10), 0.01f));

    // Down and up arrive before any frame has run; both must still be delivered, in order, as a
    // full click.
    Input::InjectPointerDown(ToScreen({0, 0}));
    Input::InjectPointerUp(ToScreen({0, 0}));
    RunFrames(2);
    EXPECT_THAT(Heard(), ElementsAre("B down", "B up", "B click"));
}

TEST_F(ControlsTest, TheFrontmostVisibleObjectTakesTheTouch) {
    // Three widgets overlap around the centre. Deep beats Near by widget depth, 9 against the
    // default, although their z positions differ. Later has the same depth as Deep and wins where
    // they overlap, at x = -40, as it comes later in the tree.
    Show(R"({"name": "Low", "components": [{"class": "Panel", "depth": 1}], "children": [
        {"name": "Deep", "components": [{"class": "Widget", "touchable": true, "depth": 9}]},
        {"name": "Later", "position": [-80, 0, 3], "components": [{"class": "Widget", "touchable": true, "depth": 9}]},
        {"name": "Near", "position": [0, 0, -5], "components": [{"class": "Widget", "touchable": true}]}]})");
    // Panel depth counts before widget depth, so Clipped wins at the centre even with -9. Its
    // panel is 20 wide and clips at x = 10, so a touch at 20 goes through to Deep.
    Show(R"({"name": "High", "components": [{"class": "Panel", "depth": 2, "size": [20, 20]}], "children": [
        {"name": "Clipped", "components": [{"class": "Widget", "touchable": true, "depth": -9}]}]})");
    const auto nameAt = [&](Vec2 point) { return InputCamera::ObjectAt(ToScreen(point))->name(); };
    EXPECT_EQ(nameAt({0, 0}), "Clipped");
    EXPECT_EQ(nameAt({20, 0}), "Deep");
    EXPECT_EQ(nameAt({-40, 0}), "Later");
    // An invisible panel takes no touches, so the one below is reached again.
    Get<Panel>("High")->SetAlpha(0);
    EXPECT_EQ(nameAt({0, 0}), "Deep");
}

TEST_F(ControlsTest, TheLockSilencesInputAndLeavesNothingStuck) {
    ShowButton();
    InputCamera::SetLocked(true);
    Tap({0, 0});
    EXPECT_THAT(Heard(), IsEmpty());

    InputCamera::SetLocked(false);
    // The press is heard, then the lock falls before the release. The object must still get its
    // "up", without a click, or it would stay pressed after unlocking.
    Press({0, 0});
    InputCamera::SetLocked(true);
    Release();
    RunFrames();
    InputCamera::SetLocked(false);
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("B down", "B up"));
    EXPECT_FALSE(InputCamera::IsPressed(*root->object().Find("B")));
}

TEST_F(ControlsTest, AButtonShowsItsStateAndIsDeafWhenDisabled) {
    ShowButton();
    const Handle<Button> button = Get<Button>("B");
    button->onClick.Add([this] { heard.push_back("callback"); });
    Hover({1, 1});
    EXPECT_EQ(button->state(), Button::State::Hover);
    Press({0, 0});
    EXPECT_THAT(ColorAt(Draw(), {0, 0}), LooksLike(button->pressedTint));
    Release();
    // Moving the pointer away ends the hover, and the short wait lets the tint return to white.
    Hover({200, 0});
    Advance(0.2f);
    EXPECT_THAT(ColorAt(Draw(), {0, 0}), LooksLike(kWhite));
    // The button's own callbacks run before the listener's click event.
    EXPECT_THAT(Heard(), ElementsAre("B down", "B up", "callback", "B click"));

    // A disabled button still lets the listener hear down and up, but neither the callback nor the
    // click follows.
    button->SetEnabled(false);
    Tap({0, 0});
    EXPECT_THAT(ColorAt(Draw(), {0, 0}), LooksLike(button->disabledTint));
    EXPECT_THAT(Heard(), ElementsAre("B down", "B up"));
}

TEST_F(ControlsTest, AHandlerMayDestroyItsOwnObject) {
    ShowButton();
    // The object dies inside its own click callback, so the listener's click, which would come
    // next, must not be raised.
    Get<Button>("B")->onClick.Add([this] { DestroyImmediate(root->object().Find("B")); });
    Tap({0, 0});
    EXPECT_THAT(Heard(), ElementsAre("B down", "B up"));

    ShowButton();
    // Here it dies at the press, with the drag still to come: no drag end, release or drop may
    // follow for the dead object.
    Get<EventListener>("B")->pressed.Add([](Handle<SceneObject> object, bool) { DestroyImmediate(object); });
    Drag({0, 0}, {30, 0});
    EXPECT_THAT(Heard(), ElementsAre("B down"));
}

TEST_F(ControlsTest, AClonedButtonKeepsItsNamedCallsAimedAtItsOwnTree) {
    // The call names its target by object, so a clone can look it up in its own tree. The duration
    // of 0 puts the Box at its end position, x = 7, as soon as the tween plays.
    const Handle<SceneObject> first = Show(R"({"name": "B", "components": [{"class": "Widget"}, {"class": "Button",
            "onClick": [{"target": {"object": "Box"}, "class": "PositionTween", "method": "PlayForward"}]}],
        "children": [{"name": "Box", "components": [
            {"class": "PositionTween", "enabled": false, "to": [7, 0], "duration": 0}]}]})");
    // A C++ callback belongs to the instance it was added to; a clone takes over just the named
    // calls.
    first->GetComponent<Button>()->onClick.Add([] { FAIL() << "a callback of the source reached the clone"; });
    const Handle<SceneObject> clone = Instantiate(first, root->transform());
    // Moves the clone off the source, so the tap can hit one of them alone.
    clone->transform().SetLocalPosition({200, 0, 0});
    Tap({200, 0});
    EXPECT_THAT(clone->transform().Find("Box")->localPosition(), IsAt(7, 0, 0));
    EXPECT_THAT(PositionOf("B/Box"), IsAt(0, 0, 0));
}

TEST_F(ControlsTest, OnlyOneToggleOfAGroupIsOn) {
    for (int i = 0; i < 3; ++i) {
        // T0 and T1 share group 1, while T2 has group 0 and stands alone. The doubled braces are
        // fmt's escapes for single ones.
        Show(fmt::format(R"({{"name": "T{}", "position": [{}, 0], "children": [{{"name": "Mark"}}], "components": [
            {{"class": "Widget"}}, {{"class": "Toggle", "group": {}, "shownWhenOn": {{"object": "Mark"}}}}]}})",
                         i, i * 120, i < 2 ? 1 : 0));
    }
    const auto marks = [&] {
        std::string shown;
        for (const char* path : {"T0/Mark", "T1/Mark", "T2/Mark"})
            shown += root->object().Find(path)->activeSelf() ? 'x' : '-';
        return shown;
    };
    // Tapping T1 while it is on leaves it on, because a group keeps its choice. T2 has no group to
    // hold it, so its second tap turns it off again.
    for (const auto& [tapped, expected] : {std::pair{0, "x--"}, {1, "-x-"}, {1, "-x-"}, {2, "-xx"}, {2, "-x-"}}) {
        Tap({tapped * 120, 0});
        EXPECT_EQ(marks(), expected);
    }
}

TEST_F(ControlsTest, ASliderFollowsThePointerInScaledUnits) {
    // With scaling on, a unit of the root need not be one pixel, so a slider that mixed up the two
    // would give wrong values.
    root->scaling = UiRoot::Scaling::Fit;
    root->designSize = {400, 300};
    Show(R"({"name": "S", "components": [{"class": "Sprite", "size": [200, 20], "color": "#0000FF"},
            {"class": "Slider", "foreground": {"object": "Fill"}, "thumb": {"object": "Thumb"}}],
        "children": [{"name": "Fill", "components": [{"class": "Sprite", "size": [200, 20], "color": "#00FF00"}]},
                     {"name": "Thumb"}]})");
    const Handle<Slider> slider = Get<Slider>("S");
    // The bar runs from -100 to 100, so -50 gives (-50 + 100) / 200 = 0.25. The fill ends at -50
    // as well, hence green at -53 and blue at -47.
    Tap({-50, 0});
    EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
    EXPECT_THAT(PositionOf("S/Thumb"), IsAt(-50, 0, 0, 1));
    EXPECT_THAT(ColorAt(Draw(), {-53, 0}), LooksLike(kGreen));
    EXPECT_THAT(ColorAt(Draw(), {-47, 0}), LooksLike(kBlue));

    // The pointer ends beyond the right end and well above the bar; the slider keeps following it
    // and stops at 1.
    Drag({0, 0}, {180, 90});
    EXPECT_EQ(slider->value(), 1);
    // Three steps allow 0, 0.5 and 1, so a tap at 20, which is 0.6 of the way, snaps to 0.5.
    slider->steps = 3;
    Tap({20, 0});
    EXPECT_EQ(slider->value(), 0.5f);
}

TEST_F(ControlsTest, ATextInputEditsCharactersWhileItHasTheFocus) {
    Show(R"({"name": "In", "components": [{"class": "Label", "size": [100, 30], "alignment": "Left"},
                                          {"class": "TextInput", "placeholder": "名字", "maxLength": 7}]})");
    const Handle<TextInput> input = Get<TextInput>("In");
    input->onSubmit.Add([&] { heard.push_back(input->value()); });
    // Sends the text first and then the keys, all within one frame, so the input has to apply them
    // in that order.
    const auto type = [&](const std::string& text, std::initializer_list<Key> keys = {}) {
        if (!text.empty()) Input::InjectText(text);
        for (const Key key : keys) {
            Input::InjectKey(key, true);
            Input::InjectKey(key, false);
        }
        RunFrames();
    };
    // Without focus the text is dropped and the placeholder stays.
    type("unheard");
    EXPECT_EQ(Get<Label>("In")->text(), "名字");

    Tap({0, 0});
    EXPECT_TRUE(Input::isTextInputActive());
    // Left puts the caret before the third character, and Backspace then removes the second,
    // leaving "英联" with the caret in between.
    type("英雄联", {Key::Left, Key::Backspace});
    // The new character goes in at the caret, the line break is dropped without submitting, and
    // End moves the caret back behind the text.
    type("勇\n", {Key::End});
    // Three characters are there and the limit is 7, so four of these six fit. The box has room
    // for about four, so the label shows the end of the text, where the caret is.
    type("军的队长很长");
    EXPECT_EQ(Get<Label>("In")->text(), "军的队长");
    type("", {Key::Enter});
    EXPECT_THAT(Heard(), ElementsAre("英勇联军的队长"));
    EXPECT_FALSE(Input::isTextInputActive());

    input->content = TextInput::Content::Password;
    // The value is masked character by character and not read as markup, so "[-]" gives three
    // stars.
    input->SetValue("[-]");
    EXPECT_EQ(Get<Label>("In")->text(), "***");
    Tap({0, 0});
    Tap({300, 0});
    EXPECT_FALSE(input->hasFocus());
}

TEST_F(ControlsTest, ASoundOutlastsTheWindowThatItsClickCloses) {
    Sound sound;
    // Half a second of interleaved samples: at 48000 Hz with 2 channels this makes 48000 values,
    // or 24000 for each channel.
    sound.samples.resize(static_cast<size_t>(sound.sampleRate * sound.channels / 2));
    assets["tick"] = MakeAsset<AudioClip>("tick", std::move(sound));
    const Handle<SceneObject> window = Show(R"({"components": [{"class": "Widget"},
        {"class": "SoundTrigger", "clip": {"asset": "tick"}}, {"class": "Button"}]})");
    // The click starts the sound and destroys the window, so the sound must not be played by an
    // object inside it.
    window->GetComponent<Button>()->onClick.Add([window] { Destroy(window); });
    Tap({0, 0});
    RunFrames(2);
    EXPECT_TRUE(Scene::FindFirst<AudioSource>()->isPlaying());
    // One second outlasts the clip, after which the audio source has to remove itself.
    Advance(1);
    EXPECT_FALSE(Scene::FindFirst<AudioSource>());
}

TEST_F(ControlsTest, ScriptsSetWidgetsAndHookCallbacks) {
    RegisterScriptTypes(types());
    ScriptState state;
    state.BindTypes(types());
    state.Set(
        "button",
        Show(R"({"components": [{"class": "Label", "text": "Play"}, {"class": "Button"}]})")->GetComponent<Button>());
    // Assigning a function to `onClick` sets a callback, and Add puts another after it, so the
    // text already reads "Wait" when the tween ends. The tween takes 0.1 seconds to reach 0.5,
    // well within the 0.2 advanced below.
    state.DoString(R"(
        local label = button.target
        button.onClick = function() label.text = "Wait" end
        button.onClick:Add(function()
            local tween = UI.AlphaTween.Begin(button.object, 0.1, 0.5)
            tween:SetOnFinished(function() result = label.text .. " " .. label.alpha .. " " .. tween.to end)
        end))");
    Tap({0, 0});
    Advance(0.2f);
    EXPECT_EQ(state.Get("result").ToText(), "Wait 0.5 0.5");
}

}  // namespace
}  // namespace vuror::platform
