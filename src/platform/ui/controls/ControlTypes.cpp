/*
 * Describes the UI's event classes and controls to the `TypeRegistry` it is given, under names
 * that start with "UI.". Four helpers each cover one group, and the function at the end runs them
 * in turn. Within a group, an enum is registered ahead of the class that has a field of that type,
 * and `ProgressBar` ahead of the two classes derived from it. Nothing is kept here: all results go
 * into the registry.
 */
#include "platform/ui/controls/ControlTypes.h"

#include "platform/audio/AudioClip.h"
#include "platform/render/Camera.h"
#include "platform/ui/CallbackListValue.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/DragDropItem.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/controls/SoundTrigger.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/events/EventListener.h"
#include "platform/ui/events/InputCamera.h"

namespace vuror::platform {
namespace {

// Covers what delivers or reacts to events: the camera, the listener, the draggable item and the
// sound trigger.
void RegisterEventTypes(TypeRegistry& types) {
    // The members bound here are all static, so they belong to the class and not to one camera.
    // Only `isLocked` and `selectedObject` are given a setter; the other three properties come
    // with a getter alone.
    types.Class<InputCamera, Behaviour>("UI.InputCamera")
        .StaticProperty("isLocked", &InputCamera::isLocked, &InputCamera::SetLocked)
        .StaticProperty("selectedObject", &InputCamera::selectedObject, &InputCamera::Select)
        .StaticProperty("mainCamera", &InputCamera::mainCamera)
        .StaticProperty("currentCamera", &InputCamera::currentCamera)
        .StaticProperty("eventPosition", &InputCamera::eventPosition)
        .StaticMethod("IsPressed", &InputCamera::IsPressed)
        .StaticMethod("ObjectAt", &InputCamera::ObjectAt)
        .VisibleToScripts();
    // `Of` is bound as a static method, since it is called without a listener at hand. The six
    // events are bound by member, one name each.
    types.Class<EventListener, Behaviour>("UI.EventListener")
        .StaticMethod("Of", &EventListener::Of)
        .Event("clicked", &EventListener::clicked)
        .Event("pressed", &EventListener::pressed)
        .Event("hovered", &EventListener::hovered)
        .Event("dragged", &EventListener::dragged)
        .Event("dragEnded", &EventListener::dragEnded)
        .Event("dropped", &EventListener::dropped)
        .VisibleToScripts();
    // `isDragged` has no setter because the flag goes together with the raised depths and the
    // switched-off collider. Only the item's own drag handling changes them as a set.
    types.Class<DragDropItem, Behaviour>("UI.DragDropItem")
        .Property("isDragged", &DragDropItem::isDragged)
        .VisibleToScripts();

    using Trigger = SoundTrigger::Trigger;
    // Each name is paired with its enumerator explicitly, so reordering the enum leaves the names
    // right. A new enumerator needs its own row here.
    types
        .Enum<Trigger>("UI.SoundTriggerKind", {{"Click", Trigger::Click},
                                               {"PointerOver", Trigger::PointerOver},
                                               {"PointerOut", Trigger::PointerOut},
                                               {"Press", Trigger::Press},
                                               {"Release", Trigger::Release},
                                               {"Custom", Trigger::Custom},
                                               {"Enable", Trigger::Enable},
                                               {"Disable", Trigger::Disable}})
        .VisibleToScripts();
    // `Play` is virtual, so a call through this member pointer reaches the override of a derived
    // class. `pitch` is registered although `Play` does not apply it, so that stored values have a
    // place to go.
    types.Class<SoundTrigger, Behaviour>("UI.SoundTrigger")
        .Field("clip", &SoundTrigger::clip)
        .Field("trigger", &SoundTrigger::trigger)
        .Field("volume", &SoundTrigger::volume)
        .Field("pitch", &SoundTrigger::pitch)
        .Method("Play", &SoundTrigger::Play)
        .VisibleToScripts();
}

void RegisterButtons(TypeRegistry& types) {
    using State = Button::State;
    // The order of these rows is free, but that of the enum itself is not: `Button::ShowTint` uses
    // the enumerator's value, 0 to 3, as an index into its tints.
    types
        .Enum<State>("UI.ButtonState", {{"Normal", State::Normal},
                                        {"Hover", State::Hover},
                                        {"Pressed", State::Pressed},
                                        {"Disabled", State::Disabled}})
        .VisibleToScripts();
    // The builder is kept in a variable because `AddCallbackField` needs it again after the chain.
    // The tints, sprite names and duration are bound as plain members, so writing one does not
    // call `ShowTint` or `SwapSprite`; a new look appears when those next run. `state` can only be
    // read, and changes through `SetState`.
    auto button = types.Class<Button, Behaviour>("UI.Button");
    button.Field("target", &Button::target)
        .Field("hoverTint", &Button::hoverTint)
        .Field("pressedTint", &Button::pressedTint)
        .Field("disabledTint", &Button::disabledTint)
        .Field("pressedSprite", &Button::pressedSprite)
        .Field("disabledSprite", &Button::disabledSprite)
        .Field("fadeDuration", &Button::fadeDuration)
        .Property("state", &Button::state)
        .Method("SetState", &Button::SetState, {false})
        .VisibleToScripts();
    AddCallbackField(button, "onClick", &Button::onClick);

    auto toggle = types.Class<Toggle, Behaviour>("UI.Toggle");
    // `value` is bound with `SetValue` as its setter, unlike the three plain members before it.
    toggle.Field("group", &Toggle::group)
        .Field("shownWhenOn", &Toggle::shownWhenOn)
        .Field("shownWhenOff", &Toggle::shownWhenOff)
        .Field("value", &Toggle::value, &Toggle::SetValue)
        .VisibleToScripts();
    AddCallbackField(toggle, "onChange", &Toggle::onChange);
}

void RegisterBars(TypeRegistry& types) {
    using Direction = ProgressBar::Direction;
    types
        .Enum<Direction>("UI.BarDirection", {{"LeftToRight", Direction::LeftToRight},
                                             {"RightToLeft", Direction::RightToLeft},
                                             {"BottomToTop", Direction::BottomToTop},
                                             {"TopToBottom", Direction::TopToBottom}})
        .VisibleToScripts();
    // `value` is written through `SetValue`, which limits it to 0..1, snaps it to the steps and
    // runs `onChange`. `steps` is a plain member: writing it leaves the present value alone until
    // the next `SetValue`. `alpha` is a property because the bar stores none itself and works it
    // out from its widgets.
    auto bar = types.Class<ProgressBar, Behaviour>("UI.ProgressBar");
    bar.Field("foreground", &ProgressBar::foreground)
        .Field("thumb", &ProgressBar::thumb)
        .Field("direction", &ProgressBar::direction)
        .Field("steps", &ProgressBar::steps)
        .Field("value", &ProgressBar::value, &ProgressBar::SetValue)
        .Property("alpha", &ProgressBar::alpha, &ProgressBar::SetAlpha)
        .VisibleToScripts();
    AddCallbackField(bar, "onChange", &ProgressBar::onChange);
    // Both name `ProgressBar` as their base, which is why it comes first. The slider differs only
    // in how it handles input, so it adds no members of its own.
    types.Class<Slider, ProgressBar>("UI.Slider").VisibleToScripts();
    types.Class<ScrollBar, ProgressBar>("UI.ScrollBar")
        .Field("barSize", &ScrollBar::barSize, &ScrollBar::SetBarSize)
        .VisibleToScripts();
}

void RegisterTextInput(TypeRegistry& types) {
    using Content = TextInput::Content;
    types
        .Enum<Content>("UI.InputContent",
                       {{"Text", Content::Text}, {"Password", Content::Password}, {"Digits", Content::Digits}})
        .VisibleToScripts();
    // `value` and `hasFocus` each have a setter, while the label, placeholder, content and length
    // limit are plain members.
    auto input = types.Class<TextInput, Behaviour>("UI.TextInput");
    input.Field("label", &TextInput::label)
        .Field("placeholder", &TextInput::placeholder)
        .Field("content", &TextInput::content)
        .Field("maxLength", &TextInput::maxLength)
        .Field("value", &TextInput::value, &TextInput::SetValue)
        .Property("hasFocus", &TextInput::hasFocus, &TextInput::SetFocus)
        .VisibleToScripts();
    // Two separate lists, so a script can follow edits and submission independently.
    AddCallbackField(input, "onChange", &TextInput::onChange);
    AddCallbackField(input, "onSubmit", &TextInput::onSubmit);
}

}  // namespace

// The groups do not name each other's types as a base or a field's enum. A control added to one of
// them must still come after its own base and enums.
void RegisterControlTypes(TypeRegistry& types) {
    RegisterEventTypes(types);
    RegisterButtons(types);
    RegisterBars(types);
    RegisterTextInput(types);
}

}  // namespace vuror::platform
