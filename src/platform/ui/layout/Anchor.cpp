/*
 * Places and stretches an object against a frame, which is another element or the screen, measured
 * in the space of the object's parent. `Apply` runs again in each late frame. It brings the
 * target's own anchor up to date first, then sets the size, then the position that follows from
 * that size.
 */
#include "platform/ui/layout/Anchor.h"

#include "platform/ui/Panel.h"
#include "platform/ui/UiObjects.h"
#include "platform/ui/Widget.h"

namespace vuror::platform {
namespace {

/// Less than this is rounding noise, which must not make a panel rebuild.
constexpr float kNegligible = 0.01f;

Handle<Element> SizedElementOf(const SceneObject& object) {
    // A panel that does not clip is passed over for the widget beside it.
    const Handle<Panel> panel = object.GetComponent<Panel>();
    if (panel && panel->clips()) return panel;
    return object.GetComponent<Widget>();
}

Bounds BoundsOf(const Rect& rect) {
    return {{rect.x, rect.y, 0}, {rect.x + rect.width, rect.y + rect.height, 0}};
}

}  // namespace

Handle<Element> Anchor::FindTarget() const {
    if (toScreen) return nullptr;
    // A set target without a sized element gives null, which `Apply` takes as the screen.
    if (target) return SizedElementOf(*target);
    for (Handle<SceneObject> above = object().parent(); above; above = above->parent()) {
        if (const Handle<Element> element = SizedElementOf(*above)) return element;
    }
    return nullptr;
}

void Anchor::Apply() {
    const Handle<Transform> parent = transform().parent();
    // The flag ends the recursion when two anchors target each other.
    if (!parent || std::exchange(isApplying_, true)) return;
    const Handle<Element> other = FindTarget();
    if (const Handle<Anchor> first = other ? other->object().GetComponent<Anchor>() : nullptr) {
        if (first->enabled()) first->Apply();
    }
    isApplying_ = false;

    const Bounds frame = other ? other->BoundsIn(*parent) : BoundsOf(UiObjects::ScreenRectIn(*parent));
    const Vec2 low = Vec2(frame.min) + Vec2{left.value_or(0), bottom.value_or(0)};
    const Vec2 high = Vec2(frame.max) - Vec2{right.value_or(0), top.value_or(0)};

    // Its own scale is left out, so that a scale tween does not move it.
    const Handle<Element> own = SizedElementOf(object());
    const auto ownBounds = [own] { return own ? BoundsOf(own->localRect()) : Bounds{}; };
    if (own && ((left && right) || (top && bottom))) {
        const Vec2 size = ownBounds().size();
        // A frame from 0 to 800 with `left` 20 and `right` 30 leaves 770 - 20 = 750.
        const Vec2 room = glm::max(glm::round(high - low), Vec2{1, 1});
        own->SetSize({left && right ? room.x : size.x, top && bottom ? room.y : size.y});
    }

    // Measured again, as `SetSize` may have changed the box.
    const Bounds box = ownBounds();
    Vec3 position = transform().localPosition();
    // If the box runs from -50 to 50 and `low.x` is 20, x becomes 70.
    if (left || right) position.x = left ? low.x - box.min.x : high.x - box.max.x;
    if (top || bottom) position.y = top ? high.y - box.max.y : low.y - box.min.y;
    if (Distance(position, transform().localPosition()) > kNegligible) transform().SetLocalPosition(position);
}

}  // namespace vuror::platform
