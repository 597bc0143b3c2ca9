/*
 * Publishes the tween components under string names and connects tweeners to the UI messages.
 * RegisterTweenTypes installs the trigger source first, then registers the components that drive
 * other tweens, and last the tweens that animate a value. Each chain ties a name to a member
 * pointer, an accessor pair or a small function, so the published name is independent of the C++
 * one: renaming a member here does not rename it for whoever looks it up.
 */
#include "ui/tween/TweenTypes.h"

#include "app/view/TweenManager.h"
#include "platform/ui/CallbackListValue.h"
#include "platform/ui/Label.h"
#include "platform/ui/tween/PropertyTweenType.h"
#include "ui/tween/TweenAlphaGroup.h"
#include "ui/tween/TweenColor1.h"
#include "ui/tween/TweenFill.h"
#include "ui/tween/TweenNumber.h"
#include "ui/tween/TweenPlay.h"
#include "ui/tween/TweenRegister.h"

namespace vuror {
namespace {

void RegisterOrganisers(TypeRegistry& types) {
    // The class entry is kept in a variable because AddCallbackField takes it as an argument and
    // so cannot be a link of the chain.
    auto play = types.Class<TweenPlay, Behaviour>("TweenPlay");
    // Play goes through a lambda that fixes the call to its form without arguments; the other
    // methods are bound directly.
    play.Field("tweenTarget", &TweenPlay::tweenTarget)
        .Field("playDirection", &TweenPlay::playDirection)
        .Field("includeChildren", &TweenPlay::includeChildren)
        .Field("style", &TweenPlay::style)
        .Method("Begin", &TweenPlay::Begin)
        .Method("Play", [](TweenPlay& self) { self.Play(); })
        .Method("PlayForward", &TweenPlay::PlayForward)
        .Method("PlayReverse", &TweenPlay::PlayReverse)
        .Method("Toggle", &TweenPlay::Toggle)
        .Method("Pause", &TweenPlay::Pause)
        .Method("Resume", &TweenPlay::Resume)
        .Method("UpdateTween", &TweenPlay::UpdateTween)
        .Method("ResetToBeginning", &TweenPlay::ResetToBeginning)
        .Method("SetStartToCurrentValue", &TweenPlay::SetStartToCurrentValue)
        .Method("SetEndToCurrentValue", &TweenPlay::SetEndToCurrentValue);
    AddCallbackField(play, "onFinished", &TweenPlay::onFinished);

    types.Class<TweenManager, Behaviour>("TweenManager")
        .Field("finalTweener", &TweenManager::finalTweener)
        .Field("tweenScale", &TweenManager::tweenScale)
        .Field("tweeners", &TweenManager::tweeners)
        .Method("CollectObjects", &TweenManager::CollectObjects);
    types.Class<TweenRegister, Behaviour>("TweenRegister")
        .Field("tweeners", &TweenRegister::tweeners)
        .Method("CollectTweener", &TweenRegister::CollectTweener);
}

}  // namespace

void RegisterTweenTypes(TypeRegistry& types) {
    // Tweener receives a pointer to this object, so it has to outlive the call. As a
    // function-local static it lasts until the process ends, and a repeated call hands over the
    // same object.
    static UiMessageTriggers triggers;
    Tweener::SetTriggerSource(&triggers);
    RegisterOrganisers(types);

    // Property pairs a getter with a setter, so a write to "alpha" by name runs SetValue instead
    // of storing into a field.
    RegisterPropertyTween<TweenAlphaGroup>(types, "TweenAlphaGroup")
        .Property("alpha", &TweenAlphaGroup::value, &TweenAlphaGroup::SetValue)
        .VisibleToScripts();
    RegisterPropertyTween<TweenColor1>(types, "TweenColor1")
        .Property("color", &TweenColor1::value, &TweenColor1::SetValue)
        .Method("SetCurrentValueToStart", &TweenColor1::SetCurrentValueToStart)
        .Method("SetCurrentValueToEnd", &TweenColor1::SetCurrentValueToEnd);
    // Two independent values are published, each with its own setter: "fill" and "value2".
    RegisterPropertyTween<TweenFill>(types, "TweenFill")
        .Property("fill", &TweenFill::value, &TweenFill::SetValue)
        .Property("value2", &TweenFill::value2, &TweenFill::SetValue2)
        .Method("Pause", &TweenFill::Pause)
        .Method("Resume", &TweenFill::Resume);
    // Registered through Class with Tweener as the explicit base, not through
    // RegisterPropertyTween, so its "from" and "to" are listed here by hand.
    types.Class<TweenNumber, Tweener>("TweenNumber")
        .Field("text", &TweenNumber::text)
        .Field("from", &TweenNumber::from)
        .Field("to", &TweenNumber::to)
        .Field("preStr", &TweenNumber::preStr)
        .Field("endStr", &TweenNumber::endStr)
        .Field("colorStr", &TweenNumber::colorStr)
        .VisibleToScripts();
}

}  // namespace vuror
