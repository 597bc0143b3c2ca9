/*
 * Collects its targets on first use and drops the destroyed ones before each read or write, so
 * front() is usable whenever a list is not empty. Elements outrank sprite renderers, which outrank
 * materials, for reading and writing alike.
 */
#include "ui/tween/TweenAlphaGroup.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Element.h"

namespace vuror {
namespace {

/// Gives them all the first one's colour with that alpha.
template <class Tinted>
void FadeLikeFirst(const std::vector<Tinted>& all, float alpha) {
    if (all.empty()) return;
    const Color color = all.front()->color().WithAlpha(alpha);
    for (const Tinted& one : all) one->SetColor(color);
}

}  // namespace

Handle<TweenAlphaGroup> TweenAlphaGroup::Begin(SceneObject& object, float duration, float alpha) {
    return BeginOn<TweenAlphaGroup>(object, duration, alpha);
}

void TweenAlphaGroup::Cache() {
    if (!std::exchange(mCached, true)) {
        mRect = object().GetComponentsInChildren<Element>(Search::IncludeInactive);
        mSr = object().GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive);
        // Materials are fetched only when this one search finds neither elements nor sprite
        // renderers. Objects added to the subtree later are not noticed.
        if (mRect.empty() && mSr.empty()) {
            for (const Handle<Renderer>& renderer :
                 object().GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
                mMat.push_back(renderer->material());
            }
        }
    }
    const auto isGone = [](const auto& target) { return !target; };
    std::erase_if(mRect, isGone);
    std::erase_if(mSr, isGone);
    std::erase_if(mMat, isGone);
}

float TweenAlphaGroup::value() {
    Cache();
    if (!mRect.empty()) return mRect.front()->alpha();
    if (!mSr.empty()) return mSr.front()->color().a;
    // Without any target the group reads as fully opaque.
    return mMat.empty() ? 1 : mMat.front()->color().a;
}

void TweenAlphaGroup::SetValue(float alpha) {
    Cache();
    for (const Handle<Element>& element : mRect) element->SetAlpha(alpha);
    // Sprite renderers were collected as well but stay untouched while an element is left; once
    // the last is gone, later calls fade them instead.
    if (!mRect.empty()) return;
    FadeLikeFirst(mSr, alpha);
    FadeLikeFirst(mMat, alpha);
}

}  // namespace vuror
