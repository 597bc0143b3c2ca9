#pragma once
// Fades a whole subtree: its widgets and panels, or else its sprite renderers, or else its renderers' materials. It
// finds them once, at the first read or write.

#include <vector>

#include "platform/base/Asset.h"
#include "platform/ui/tween/Tweens.h"

namespace vuror::platform {
class Element;
class Material;
class SpriteRenderer;
}  // namespace vuror::platform

namespace vuror {

class TweenAlphaGroup : public PropertyTween<float> {
public:
    TweenAlphaGroup() : PropertyTween(1) {}
    using Tweener::Begin;
    static Handle<TweenAlphaGroup> Begin(SceneObject& object, float duration, float alpha);

    float value() override;
    void SetValue(float alpha) override;

private:
    void OnUpdate(float factor, bool /*isFinished*/) override { SetValue(Lerp(from, to, factor)); }
    void Cache();

    bool mCached = false;
    std::vector<Handle<Element>> mRect;
    std::vector<AssetRef<Material>> mMat;
    std::vector<Handle<SpriteRenderer>> mSr;
};

}  // namespace vuror
