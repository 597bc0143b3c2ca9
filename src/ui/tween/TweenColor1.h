#pragma once
// Tints the widget, the material and the light of its object, or else the first widget below it.

#include "platform/base/Asset.h"
#include "platform/ui/tween/Tweens.h"

namespace vuror::platform {
class Light;
class Material;
class Widget;
}  // namespace vuror::platform

namespace vuror {

class TweenColor1 : public PropertyTween<Color> {
public:
    TweenColor1() : PropertyTween(kWhite) {}
    using Tweener::Begin;
    static Handle<TweenColor1> Begin(SceneObject& object, float duration, Color color);

    Color value() override;
    /// A light is switched off while the colour is all but black.
    void SetValue(Color color) override;
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

private:
    void OnUpdate(float factor, bool /*isFinished*/) override { SetValue(Lerp(from, to, factor)); }
    void Cache();

    bool mCached = false;
    Handle<Widget> mWidget;
    AssetRef<Material> mMat;
    Handle<Light> mLight;
};

}  // namespace vuror
