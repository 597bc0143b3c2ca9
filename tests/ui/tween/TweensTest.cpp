/*
 * Plays tweens on a simulated clock and checks their values, their finish callbacks and what they
 * write to widgets, renderers and lights. The sequence tests build a string out of callbacks, one
 * letter for each tweener that ends, so a single comparison covers both order and count. Other
 * tests call `Sample` with a chosen factor, or `Begin` with a duration of 0, to see a value
 * without waiting for it. Where time matters, `Advance` moves the clock on.
 */
#include "app/view/TweenManager.h"
#include "core/message/MessageFacades.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "ui/support/ScriptedUiTest.h"
#include "ui/tween/TweenAlphaGroup.h"
#include "ui/tween/TweenColor1.h"
#include "ui/tween/TweenFill.h"
#include "ui/tween/TweenNumber.h"
#include "ui/tween/TweenPlay.h"

namespace vuror {
namespace {

/// A button that plays the tweeners a and b (group 0; b is the longer), c (group 2) and x (left out).
class TweenPlayTest : public ScriptedUiTest {
protected:
    // The children are listed against the order in which they should play, so a correct result
    // comes from groups and durations and not from the hierarchy.
    void SetUp() override {
        ScriptedUiTest::SetUp();
        Show(R"({"name": "S", "components": [{"class": "Widget"},
            {"class": "Button", "onClick": [{"target": {"object": ""}, "class": "TweenPlay", "method": "PlayForward"}]},
            {"class": "TweenPlay", "includeChildren": true}], "children": [
            {"name": "c", "components": [{"class": "PositionTween", "duration": 0.2, "tweenGroup": 2}]},
            {"name": "b", "components": [{"class": "PositionTween", "duration": 0.4, "style": "Loop"}]},
            {"name": "a", "components": [{"class": "PositionTween", "duration": 0.1}]},
            {"name": "x", "components": [{"class": "PositionTween", "duration": 99, "tweenGroup": -1}]}]})");
        sequence = Get<TweenPlay>("S");
        // The dot marks the end of the whole sequence. This listener is heard before the last
        // tweener's own one, so the dot stands before the final letter, as in "ab.c".
        sequence->onFinished.Add([this] { finished += "."; });
        for (const std::string name : {"a", "b", "c", "x"}) {
            sequence->AddTweenEvent(Get<Tweener>("S/" + name), [this, name] { finished += name; });
        }
    }

    Handle<TweenPlay> sequence;
    std::string finished;
};

TEST_F(TweenPlayTest, GroupsFollowEachOtherInBothDirections) {
    // Nothing may start by itself; the sequence waits for the button.
    Advance(1);
    EXPECT_EQ(finished, "");
    Tap({0, 0});
    // The second tap comes while the sequence is already playing, and each tweener must still
    // report just once.
    Tap({0, 0});
    Advance(1);
    EXPECT_EQ(finished, "ab.c");
    // The sequence leaves x alone and does not switch it off either.
    EXPECT_TRUE(Get<Tweener>("S/x")->enabled());

    finished.clear();
    sequence->PlayReverse();
    Advance(1);
    // Backwards the groups change places, but within group 0 the shorter a still ends before b.
    EXPECT_EQ(finished, "ca.b");
}

TEST_F(TweenPlayTest, LoopsStartOverAndPingPongsTurnRound) {
    struct Case {
        Tweener::Style style;
        void (TweenPlay::*play)();
        std::string expected;
    };
    // A sequence that repeats has no end, so no dots appear. PingPong plays the group at the turn
    // twice: "abc" forwards, "cab" back, then "ab" of the next run forwards.
    for (const Case& c : {Case{Tweener::Style::Loop, &TweenPlay::PlayForward, "abcabcab"},
                          Case{Tweener::Style::Loop, &TweenPlay::PlayReverse, "cabcabca"},
                          Case{Tweener::Style::PingPong, &TweenPlay::PlayForward, "abccabab"}}) {
        SCOPED_TRACE(c.expected);
        finished.clear();
        sequence->style = c.style;
        (*sequence.*c.play)();
        // Stops at the eighth letter, as these sequences would go on for ever.
        RunUntil([&] { return finished.size() >= 8; });
        EXPECT_EQ(finished, c.expected);
    }
}

TEST_F(TweenPlayTest, ResumingSkipsNoGroup) {
    sequence->PlayForward();
    // Paused before a single frame has run, which is where the first group could get lost on
    // resuming.
    sequence->Pause();
    Advance(1);
    EXPECT_EQ(finished, "");
    sequence->Resume();
    Advance(1);
    EXPECT_EQ(finished, "ab.c");

    const Handle<TweenPlay> empty = Make<TweenPlay>();
    // With no tweeners there is nothing to finish, so none of the calls below may report an end.
    empty->onFinished.Add([] { FAIL(); });
    for (const auto operation : {&TweenPlay::Begin, &TweenPlay::Toggle, &TweenPlay::Pause, &TweenPlay::Resume}) {
        (*empty.*operation)();
    }
}

using TweensTest = ScriptedUiTest;

TEST_F(TweensTest, UiMessagesReplayRegisteredTweeners) {
    constexpr int kMessage = 32149;
    // The bound id table, with one id that the scripts added and that is not a whole number.
    Do("UIMessageType.Fraction = 1.5");
    // Two of the three codes lead to no usable id, one unknown and one a fraction. They must not
    // keep the last one from being registered.
    const Handle<SceneObject> object = Show(R"({"components": [
        {"class": "PositionTween", "enabled": false, "to": [30, 0],
         "eventCodes": ["NoSuchMessage", "Fraction", "UI_Tween_End"]},
        {"class": "TweenRegister", "tweeners": [{"object": ""}]}]})");
    const Handle<PositionTween> tween = object->GetComponent<PositionTween>();
    tween->RegisterEvents();

    // No parameter and true play from 0, "False" plays back from 30. "maybe" is no truth value: it
    // logs an error and plays back like false.
    for (const auto& [parameter, start] : {std::pair{Value(), 0}, {"False", 30}, {true, 0}, {"maybe", 30}}) {
        UIMessageManager::SendMsg(kMessage, parameter);
        RunFrames(3);
        // Three frames have already moved the value away from its start, hence the wide tolerance.
        EXPECT_NEAR(tween->value().x, start, 3.1f);
        EXPECT_TRUE(tween->enabled());
    }
    EXPECT_EQ(TakeError("param not bool"), 1);

    DestroyImmediate(object);
    // "maybe" makes a listening tween log an error, so a registration that outlived its object
    // would show here.
    UIMessageManager::SendMsg(kMessage, "maybe");
    RunFrames(2);
}

TEST_F(TweensTest, TheManagerReplacesTheFinishCallbacksOfItsTwoTweeners) {
    Show(R"({"name": "V", "components": [{"class": "PositionTween"}, {"class": "ScaleTween"},
        {"class": "TweenManager", "finalTweener": {"object": ""}, "tweenScale": {"object": ""}}]})");
    int calls = 0;
    // This callback must be gone once the next one is set; if callbacks were added up, it would
    // fail the test.
    Get<TweenManager>("V")->SetTweenerCallback([] { FAIL(); });
    Get<TweenManager>("V")->SetTweenerCallback([&] { ++calls; });
    Advance(1.1f);
    // One call comes from each of the two tweeners.
    EXPECT_EQ(calls, 2);
}

TEST_F(TweensTest, AnAlphaGroupFadesWidgetsOrElseRenderers) {
    Share("group",
          Show(R"({"name": "G", "children": [{"name": "W", "active": false, "components": [{"class": "Label"}]},
                                                      {"name": "R", "components": [{"class": "SpriteRenderer"}]}]})"));
    Do("TweenAlphaGroup.Begin(group, 1, 0)");
    Advance(0.5f);
    // The label counts although its object is inactive. As the group has a widget, the renderer
    // beside it is left alone.
    EXPECT_NEAR(Get<Label>("G/W")->alpha(), 0.5f, 0.01f);
    EXPECT_EQ(Get<SpriteRenderer>("G/R")->color().a, 1);

    const Handle<MeshRenderer> body = Make<MeshRenderer>();
    const Handle<MeshRenderer> limb = Make<MeshRenderer>("Limb", body->transform());
    const AssetRef<Material> shared = Material::Stock(ShaderNames::kUnlit);
    body->SetSharedMaterial(shared);
    limb->SetSharedMaterial(shared);
    // Only the body's own material turns red. The limb takes over this colour below, since the
    // fade works from the first renderer's colour and writes it to all of them.
    body->material()->SetColor(kRed);
    TweenAlphaGroup::Begin(body->object(), 0, 0.25f);
    EXPECT_EQ(limb->material()->color(), kRed.WithAlpha(0.25f));
    // The fade writes to each renderer's own copy of the material; the shared one must keep its
    // colour for its other users.
    EXPECT_EQ(shared->color(), kWhite);
}

TEST_F(TweensTest, ALightGoesOutWhenItsColourIsAllButBlack) {
    const Handle<Light> light = Make<Light>();
    // The limit for a light that counts as out lies between these two levels.
    for (const auto& [level, isOn] : {std::pair{0.003f, false}, {0.004f, true}}) {
        TweenColor1::Begin(light->object(), 0, {level, level, level, 1});
        EXPECT_EQ(light->enabled(), isOn);
    }
}

TEST_F(TweensTest, AFillCountsItsSecondsDownAndCanBePaused) {
    const Handle<SceneObject> object = Show(R"({"components": [{"class": "Sprite", "fill": "Clockwise"}],
        "children": [{"name": "Text", "components": [{"class": "Label"}]}]})");
    const Handle<TweenFill> fill = TweenFill::Begin(*object, 10, 0);
    // Of 10 seconds, factor 0.67 leaves 3.3, shown as "3", and 0.75 leaves 2.5, which rounds up to
    // "3". Below one second a decimal appears, as in "0.5", and at the end the text is empty.
    for (const auto& [factor, text] : {std::pair{0.0f, "10"}, {0.67f, "3"}, {0.75f, "3"}, {0.95f, "0.5"}, {1.0f, ""}}) {
        fill->Sample(factor, false);
        EXPECT_EQ(fill->value2(), text);
    }
    Advance(1);
    fill->Pause();
    Advance(1);
    fill->Resume();
    Advance(1);
    // Two of the three seconds count, so 8 of 10 are left. Sampling by hand above did not move the
    // tween's own clock.
    EXPECT_NEAR(fill->value(), 0.8f, 1e-3f);
}

TEST_F(TweensTest, ANumberRoundsUpAndMayOvershoot) {
    struct Case {
        int from, to;
        float factor;
        const char* text;
    };
    Show(
        R"({"name": "N", "components": [{"class": "Label", "fontSize": 60}, {"class": "TweenNumber", "enabled": false}]})");
    const Handle<TweenNumber> number = Get<TweenNumber>("N");
    // 0.1 becomes 1 whether counting up or down. The float 0.1 is slightly more than a tenth, so
    // 10 times it can come out just above 1 and must not be rounded up to 2. A factor of 1.25 goes
    // past the end of the range to 125.
    for (const Case& c :
         {Case{0, 100, 0.001f, "1"}, {100, 0, 0.999f, "1"}, {0, 10, 0.1f, "1"}, {0, 100, 1.25f, "125"}}) {
        number->from = c.from;
        number->to = c.to;
        // The curve ends at the wanted factor, so sampling at 1 gives exactly that, even beyond 1.
        number->animationCurve = Curve::Linear(0, 0, 1, c.factor);
        number->Sample(1, false);
        EXPECT_EQ(number->text->text(), c.text);
    }

    Share("number", number);
    // Range and curve are still those of the last case, 0 to 100 with an end at 1.25, which is
    // where 125 comes from.
    Do(R"(number.preStr, number.endStr, number.colorStr = "+", "%", "ff0000"; number:Play())");
    Advance(1.1f);
    EXPECT_EQ(number->text->text(), "<color=#ff0000>+125%</color>");
    // The text alone would not show that the label understands the colour tag, so the drawn
    // picture is checked too.
    EXPECT_GT(CountPixels(Draw(), LooksLike(kRed)), 500);
}

}  // namespace
}  // namespace vuror
