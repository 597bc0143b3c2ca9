/*
 * Finds its targets once, then writes the colour to each of them but reads it back from just one:
 * the widget first, then the light, then the material.
 */
#include "ui/tween/TweenColor1.h"

#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Widget.h"

namespace vuror {
namespace {

// Compared with r + g + b, alpha left out: 0.003 in each channel sums to 0.009 and counts as dark.
constexpr float kDimmestLight = 0.01f;

}  // namespace

Handle<TweenColor1> TweenColor1::Begin(SceneObject& object, float duration, Color color) {
    return BeginOn<TweenColor1>(object, duration, color);
}

void TweenColor1::Cache() {
    if (std::exchange(mCached, true)) return;
    mWidget = object().GetComponent<Widget>();
    if (const Handle<Renderer> renderer = object().GetComponent<Renderer>()) mMat = renderer->material();
    mLight = object().GetComponent<Light>();
    // Children are searched only when the object itself has none of the three.
    if (!mWidget && !mMat && !mLight) mWidget = object().GetComponentInChildren<Widget>();
}

Color TweenColor1::value() {
    Cache();
    if (mWidget) return mWidget->color();
    if (mLight) return mLight->color;
    return mMat ? mMat->color() : kBlack;
}

void TweenColor1::SetValue(Color color) {
    Cache();
    if (mWidget) mWidget->SetColor(color);
    if (mMat) mMat->SetColor(color);
    if (!mLight) return;
    mLight->color = color;
    mLight->SetEnabled(color.r + color.g + color.b > kDimmestLight);
}

}  // namespace vuror
