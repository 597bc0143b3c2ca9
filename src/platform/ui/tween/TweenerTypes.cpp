/*
 * Describes the tween enumerations, the tweener base and the five stock tweens to the type
 * registry and makes them visible to scripts. The enumerations go first, then the base class that
 * uses them, then the tweens that derive from it. The registered names are strings of their own,
 * so renaming a C++ member does not rename what is registered.
 */
#include "platform/ui/tween/TweenerTypes.h"

#include "platform/ui/CallbackListValue.h"
#include "platform/ui/tween/PropertyTweenType.h"

namespace vuror::platform {
namespace {

void RegisterEnumerations(TypeRegistry& types) {
    using Easing = Tweener::Easing;
    using Style = Tweener::Style;
    types
        .Enum<Easing>("UI.TweenEasing", {{"Linear", Easing::Linear},
                                         {"EaseIn", Easing::EaseIn},
                                         {"EaseOut", Easing::EaseOut},
                                         {"EaseInOut", Easing::EaseInOut},
                                         {"BounceIn", Easing::BounceIn},
                                         {"BounceOut", Easing::BounceOut}})
        .VisibleToScripts();
    types.Enum<Style>("UI.TweenStyle", {{"Once", Style::Once}, {"Loop", Style::Loop}, {"PingPong", Style::PingPong}})
        .VisibleToScripts();
    // `Tweener::direction` yields only Reverse or Forward; Toggle is never its result.
    types
        .Enum<PlayDirection>("UI.PlayDirection", {{"Reverse", PlayDirection::Reverse},
                                                  {"Toggle", PlayDirection::Toggle},
                                                  {"Forward", PlayDirection::Forward}})
        .VisibleToScripts();
}

}  // namespace

// `Tweener` names this function as a friend, which lets the `onFinished` accessors below reach
// private members. A change of its signature or namespace must be made in that declaration too.
void RegisterTweenerTypes(TypeRegistry& types) {
    RegisterEnumerations(types);
    // `SetOnFinished` and `AddOnFinished` are wrapped in lambdas because a member pointer does not
    // carry default arguments. Callbacks added this way thus get `Repeat::Always`.
    types.Class<Tweener, Behaviour>("UI.Tweener")
        .Field("method", &Tweener::method)
        .Field("steeperCurves", &Tweener::steeperCurves)
        .Field("animationCurve", &Tweener::animationCurve)
        .Field("style", &Tweener::style)
        .Field("delay", &Tweener::delay)
        .Field("duration", &Tweener::duration)
        .Field("ignoreTimeScale", &Tweener::ignoreTimeScale)
        .Field("tweenGroup", &Tweener::tweenGroup)
        .Field("eventReceiver", &Tweener::eventReceiver)
        .Field("callWhenFinished", &Tweener::callWhenFinished)
        .Field("tweenName", &Tweener::tweenName)
        .Field("eventCodes", &Tweener::eventCodes)
        .Field(
            "onFinished", [](Tweener& self) -> CallbackList& { return self.onFinished_; },
            [](Tweener& self, CallbackList list) {
                self.onFinished_ = std::move(list);
                // Assigning a list, even an empty one, makes `OnEnd` return it again after
                // `RemoveFinishList`.
                self.hasFinishList_ = true;
            })
        .Property("OnEnd", &Tweener::OnEnd)
        .Property("amountPerDelta", &Tweener::amountPerDelta)
        .Property("direction", &Tweener::direction)
        .Property("tweenFactor", &Tweener::tweenFactor, &Tweener::SetTweenFactor)
        .StaticProperty("current", &Tweener::current)
        .Method("Play", &Tweener::Play, {true})
        .Method("PlayForward", &Tweener::PlayForward)
        .Method("PlayReverse", &Tweener::PlayReverse)
        .Method("Toggle", &Tweener::Toggle)
        .Method("Begin", &Tweener::Begin)
        .Method("Replay", &Tweener::Replay, {true})
        .Method("ResetToBeginning", &Tweener::ResetToBeginning)
        .Method("Sample", &Tweener::Sample, {false})
        .Method("SetStartToCurrentValue", &Tweener::SetStartToCurrentValue)
        .Method("SetEndToCurrentValue", &Tweener::SetEndToCurrentValue)
        .Method("SetOnFinished", [](Tweener& self, Callback call) { self.SetOnFinished(std::move(call)); })
        .Method("AddOnFinished", [](Tweener& self, Callback call) { self.AddOnFinished(std::move(call)); })
        .Method("RemoveOnFinished", &Tweener::RemoveOnFinished)
        .Method("RegisterEvents", &Tweener::RegisterEvents)
        .VisibleToScripts();

    // `Begin` is overloaded here: the tween's static one stands beside the inherited one that
    // takes no arguments. The helper's cast picks the static one by its last parameter, which by
    // default has the type of `from`.
    RegisterPropertyTween<AlphaTween>(types, "UI.AlphaTween").VisibleToScripts();
    RegisterPropertyTween<ColorTween>(types, "UI.ColorTween").VisibleToScripts();
    RegisterPropertyTween<PositionTween>(types, "UI.PositionTween").VisibleToScripts();
    RegisterPropertyTween<ScaleTween>(types, "UI.ScaleTween").VisibleToScripts();
    // `from` and `to` are Euler angles while `Begin` takes a quaternion, so the target type must
    // be given; with the default, the cast would find no matching overload.
    RegisterPropertyTween<RotationTween, Quat>(types, "UI.RotationTween").VisibleToScripts();
}

}  // namespace vuror::platform
