#pragma once
// Describes a `PropertyTween` to the type registry. For the files that register types.

#include "platform/base/TypeRegistry.h"
#include "platform/ui/tween/Tweens.h"

namespace vuror::platform {

/// With `from`, `to`, `value` and the static `Begin`, whose last parameter is a `Target`.
template <class Tween, class Target = decltype(Tween::from)>
ClassBuilder<Tween> RegisterPropertyTween(TypeRegistry& types, std::string_view fullName) {
    return types.Class<Tween, Tweener>(fullName)
        .Field("from", &Tween::from)
        .Field("to", &Tween::to)
        .Property("value", &Tween::value, &Tween::SetValue)
        .StaticMethod("Begin", static_cast<Handle<Tween> (*)(SceneObject&, float, Target)>(&Tween::Begin));
}

}  // namespace vuror::platform
