// `LuaHelper`: starting tweens, with a script function that is called once when they finish.

#include "platform/base/TypeRegistry.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/tween/Tweens.h"
#include "scripting/LuaHelper.h"
#include "scripting/api/ScriptApiTypes.h"

namespace vuror {
namespace {

/// How many extra values a form of the helpers passes on to its function.
enum class Extras { None, One, Two };

/// One extra value is passed unless it is nil; two are always passed, nils included. Further script arguments are
/// ignored.
void CallWhenFinished(Tweener& tween, const ScriptFunctionRef& function, Extras form, ValueSpan extras) {
    const auto at = [&](size_t i) { return i < extras.size() ? extras[i] : Value(); };
    ValueList arguments;
    if (form == Extras::Two) {
        arguments = {at(0), at(1)};
    } else if (form == Extras::One && !at(0).isNull()) {
        arguments = {at(0)};
    }
    tween.SetOnFinished([function, arguments] { function->Call(arguments); }, CallbackList::Repeat::OneShot);
}

/// The Begin forms take one extra value or two.
Extras BeginForm(ValueSpan extras) {
    return extras.size() >= 2 ? Extras::Two : Extras::One;
}

template <class Tween, class Target>
Handle<Tween> BeginTween(SceneObject& go, float duration, Target target, const ScriptFunctionRef& lua,
                         ValueSpan extras) {
    const Handle<Tween> tween = Tween::Begin(go, duration, target);
    tween->RemoveFinishList();
    if (lua) CallWhenFinished(*tween, lua, BeginForm(extras), extras);
    return tween;
}

Handle<ScaleTween> TweenScaleBegin(SceneObject& go, float duration, Vec3 start, Vec3 end, const ScriptFunctionRef& lua,
                                   ValueSpan extras) {
    go.transform().SetLocalScale(start);
    return BeginTween<ScaleTween>(go, duration, end, lua, extras);
}

template <class Tween, Extras kForm>
void SetOnFinished(SceneObject& go, const ScriptFunctionRef& func, ValueSpan extras) {
    if (func) CallWhenFinished(*go.GetComponent<Tween>(), func, kForm, extras);
}

/// It attaches nothing after a Begin without a function, which has removed the list.
void SetTweenFinished(SceneObject& go, const ScriptFunctionRef& lua, ValueSpan extras) {
    if (go.GetComponent<ScaleTween>()->OnEnd()) SetOnFinished<ScaleTween, Extras::One>(go, lua, extras);
}

Handle<Tweener> GetTweenerByName(Handle<SceneObject> go, std::string_view name) {
    if (!go) return nullptr;
    for (Handle<Tweener> tween : go->GetComponents<Tweener>()) {
        if (tween->tweenName == name) return tween;
    }
    return nullptr;
}

}  // namespace

void RegisterTweenHelpers(TypeRegistry& types) {
    types.Extend<LuaHelper>()
        .StaticMethod("TweenScaleBegin", &TweenScaleBegin)
        .StaticMethod("TweenPositionBegin", &BeginTween<PositionTween, Vec3>)
        .StaticMethod("TweenRotationBegin", &BeginTween<RotationTween, Quat>)
        .StaticMethod("TweenAlphaBegin", &BeginTween<AlphaTween, float>)
        .StaticMethod("SetTweenFinished", &SetTweenFinished)
        .StaticMethod("TweenPositionSetOnFinished", &SetOnFinished<PositionTween, Extras::One>)
        .StaticMethod("TweenColorSetOnFinished", &SetOnFinished<ColorTween, Extras::None>)
        .StaticMethod("TweenScaleSetOnFinished", &SetOnFinished<ScaleTween, Extras::One>)
        .StaticMethod("GetTweenerByName", &GetTweenerByName)
        .StaticMethod("SetButtonState",
                      [](Button& button, Button::State state, bool immediate) { button.SetState(state, immediate); });
}

}  // namespace vuror
