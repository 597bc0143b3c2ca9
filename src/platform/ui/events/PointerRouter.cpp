/*
 * Turns the touches of each frame into handler calls. `Update` runs as a frame step: it first
 * moves or ends the presses it already holds, then begins new ones, and looks at hovering only
 * when no press is left. A press goes through `Begin`, `Move` and `End`, with `StartDrag` once it
 * strays far enough, and it carries the scroll views it has grabbed. Handlers can destroy objects,
 * change the selection or lock the UI, so state is updated before they are called and handles are
 * tested again afterwards.
 */
#include "platform/ui/events/PointerRouter.h"

#include <algorithm>
#include <limits>

#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/FrameLoop.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/events/PointerHandler.h"
#include "platform/ui/layout/ScrollView.h"

namespace vuror::platform {
namespace {

/// How many pixels a pointer may stray before its press becomes a drag.
constexpr float kDragThreshold = 8;
constexpr int kBackmost = std::numeric_limits<int>::min();
constexpr std::string_view kActivity = "UI event";

/// Calls `hook` on each enabled handler of an object that may be gone.
template <class Hook>
void Send(Handle<SceneObject> object, Hook hook) {
    if (!object) return;
    for (const Handle<Component>& component : object->GetComponents<Component>()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        // Tested right before the call, so a handler that an earlier one has disabled is left out.
        if (handler && component->isActiveAndEnabled()) RunGuarded(kActivity, component.get(), [&] { hook(*handler); });
    }
}

void SendClick(Handle<SceneObject> object) {
    Send(object, [](PointerHandler& handler) { handler.OnClick(); });
    // The handlers above may have destroyed the object, hence the second test.
    if (object) object->CallByName("OnClick");
}

bool IsTransparent(const SceneObject& object) {
    // One enabled element with zero alpha anywhere up to the root hides the object.
    for (const SceneObject* at = &object; at; at = at->parent().get()) {
        for (const Handle<Element>& element : at->GetComponents<Element>()) {
            if (element->enabled() && element->alpha() <= 0) return true;
        }
    }
    return false;
}

/// The panel's depth, then the widget's. The bare area of a scroll view lies behind its content.
std::pair<int, int> DepthOf(const SceneObject& object, Handle<Panel> panel) {
    // Objects outside a panel sort behind those in one.
    if (!panel) return {kBackmost, kBackmost};
    const bool isPanelItself = &panel->object() == &object;
    // For the panel's own object only its own widget counts. A search of the children would find
    // the content's widget and lift the bare area to that depth.
    const Handle<Widget> widget =
        isPanelItself ? object.GetComponent<Widget>() : object.GetComponentInChildren<Widget>();
    return {panel->depth(), widget ? widget->depth() : (isPanelItself ? kBackmost : 0)};
}

/// Among equal depths the later object of the tree is drawn in front.
bool ComesLater(const SceneObject& a, const SceneObject& b) {
    const auto route = [](const SceneObject& object) {
        std::vector<int> indices;
        for (const SceneObject* at = &object; at; at = at->parent().get()) {
            indices.insert(indices.begin(), at->transform().siblingIndex());
        }
        return indices;
    };
    // Routes compare from the root down: {0, 2} comes after {0, 1, 5}, and a child {0, 1, 0} after
    // its parent {0, 1}.
    return route(a) > route(b);
}

Handle<SceneObject> FrontmostAt(const Camera& camera, Vec2 screenPoint) {
    Handle<SceneObject> best;
    std::pair<int, int> bestDepth;
    const float reach = camera.farClip - camera.nearClip;
    for (const RayHit& hit : Physics::CastRayAll(camera.ScreenRay(screenPoint), reach, camera.cullingMask)) {
        const SceneObject& object = hit.collider->object();
        const Handle<Panel> panel = object.GetComponentInParent<Panel>();
        if (panel && (!panel->Shows(hit.point) || IsTransparent(object))) continue;
        const std::pair<int, int> depth = DepthOf(object, panel);
        // The panel depth decides first, so {2, 0} beats {1, 9}. On a tie the later object in the
        // tree wins within panels; outside them the hit that was met first stays.
        if (best && (depth < bestDepth || (depth == bestDepth && !(panel && ComesLater(object, *best))))) continue;
        best = object;
        bestDepth = depth;
    }
    return best;
}

std::vector<Handle<ScrollView>> ViewsAround(Handle<SceneObject> object) {
    std::vector<Handle<ScrollView>> views;
    // Starts at the object itself and climbs, which puts the innermost view first. `StartDrag` and
    // `UpdateHover` depend on that order.
    for (; object; object = object->parent()) {
        const Handle<ScrollView> view = object->GetComponent<ScrollView>();
        if (view && view->isActiveAndEnabled()) views.push_back(view);
    }
    return views;
}

}  // namespace

PointerRouter::PointerRouter() {
    FrameLoop::AddStep(Stage::UiEvents, {this, &PointerRouter::Update});
}

std::vector<Handle<Camera>> PointerRouter::camerasInOrder() const {
    std::vector<Handle<Camera>> cameras;
    for (const Handle<SceneObject>& object : cameraObjects) {
        // Entries are dereferenced untested, so an object has to leave the list before it is
        // destroyed; `InputCamera::OnDisabled` takes it out.
        const Handle<Camera> camera = object->GetComponent<Camera>();
        if (camera && camera->enabled()) cameras.push_back(camera);
    }
    // The highest depth comes first, and cameras of equal depth keep the order in which they were
    // enabled.
    std::ranges::stable_sort(cameras, std::greater(), [](Handle<Camera> camera) { return camera->depth; });
    return cameras;
}

PointerRouter::Hit PointerRouter::HitAt(Vec2 screenPoint) const {
    for (const Handle<Camera>& camera : camerasInOrder()) {
        if (!camera->pixelRect().Contains(screenPoint)) continue;
        // A camera that hits nothing lets the point through to the next one behind it.
        if (const Handle<SceneObject> object = FrontmostAt(*camera, screenPoint)) return {object, camera};
    }
    return {};
}

bool PointerRouter::IsPressed(const SceneObject& object) const {
    return std::ranges::any_of(presses_, [&](const Press& press) { return press.hit.object.get() == &object; });
}

Handle<SceneObject> PointerRouter::selected() const {
    // An inactive object is reported as no selection but stays stored, so it counts again once it
    // is active.
    return selected_ && selected_->activeInHierarchy() ? selected_ : nullptr;
}

void PointerRouter::Select(Handle<SceneObject> object) {
    // Stored before anything is sent, so that a handler that asks for the selection gets the new
    // object. `TextInput::SetFocus` relies on this to avoid selecting itself again.
    const Handle<SceneObject> before = std::exchange(selected_, object);
    if (before != object) Send(before, [](PointerHandler& handler) { handler.OnSelect(false); });
    // Sent even if the object was selected already. That is how a press gives a text field the
    // focus back after Enter has dropped it.
    Send(object, [](PointerHandler& handler) { handler.OnSelect(true); });
}

void PointerRouter::Update() {
    if (isLocked) return;
    const std::vector<Touch> touches(Input::touches().begin(), Input::touches().end());

    for (size_t i = 0; i < presses_.size();) {
        // A touch that is gone, or has begun again, ended while the UI was locked.
        const auto touch = std::ranges::find(touches, presses_[i].finger, &Touch::finger);
        const bool isCancelled =
            touch == touches.end() || touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Canceled;
        // An ended touch is moved too, so that its last stretch is delivered and `End` finds the
        // release point in `eventPosition`.
        if (!isCancelled) Move(presses_[i], touch->position);
        if (!isCancelled && touch->phase != TouchPhase::Ended) {
            ++i;
            continue;
        }
        // Taken out of the list first, so `IsPressed` no longer counts this press while its final
        // handlers run. `i` stays put, as the next press has moved into its place.
        Press ended = std::move(presses_[i]);
        presses_.erase(presses_.begin() + static_cast<ptrdiff_t>(i));
        End(std::move(ended), isCancelled);
    }
    for (const Touch& touch : touches) {
        // The lock is read again because a handler called above may have set it.
        if (touch.phase == TouchPhase::Began && !isLocked) Begin(touch);
    }
    if (presses_.empty() && !isLocked) UpdateHover();
}

void PointerRouter::Focus(const Hit& hit, Vec2 position) {
    // A point that meets nothing keeps the camera of the event before.
    if (hit.camera) eventCamera = hit.camera;
    eventPosition = position;
}

void PointerRouter::Begin(const Touch& touch) {
    const Hit hit = HitAt(touch.position);
    Focus(hit, touch.position);
    // A second finger on an object, or in a view, that is already held would fight the first.
    if (hit.object && IsPressed(*hit.object)) return;
    std::vector<Handle<ScrollView>> views = ViewsAround(hit.object);
    for (const Press& other : presses_) {
        // The new press goes on without the views that another finger holds, so each view follows
        // one finger.
        for (const Handle<ScrollView>& held : other.views) std::erase(views, held);
    }

    // Recorded before the handlers run, so `IsPressed` is already true in `OnPress`.
    presses_.push_back({touch.finger, hit, views, touch.position, touch.position});
    for (const Handle<ScrollView>& view : views) view->Grab();
    Select(hit.object);
    Send(hit.object, [](PointerHandler& handler) { handler.OnPress(true); });
}

void PointerRouter::Move(Press& press, Vec2 position) {
    Focus(press.hit, position);
    if (!press.isDragging) {
        // `delivered` stays at the start until the threshold is reached, so no movement is lost:
        // at 5 pixels nothing is sent, at 9 the first `OnDrag` gets all 9.
        if (Distance(position, press.start) < kDragThreshold) return;
        StartDrag(press, position - press.start);
    }
    const Vec2 delta = position - std::exchange(press.delivered, position);
    if (delta == Vec2{0, 0}) return;
    Send(press.hit.object, [delta](PointerHandler& handler) { handler.OnDrag(delta); });
    for (const Handle<ScrollView>& view : press.views) {
        if (view) RunGuarded(kActivity, view.get(), [&] { view->Drag(delta); });
    }
}

void PointerRouter::StartDrag(Press& press, Vec2 direction) {
    press.isDragging = true;
    bool isClaimed = false;
    Send(press.hit.object, [&](PointerHandler& handler) { isClaimed = isClaimed || handler.ClaimsDrag(); });

    // Of nested views, the innermost that runs the way of the drag takes it.
    const Axis axis = std::abs(direction.x) > std::abs(direction.y) ? kAxisX : kAxisY;
    // Views destroyed since the press are dropped first, as `CanMove` is called on the rest
    // without a test.
    std::erase_if(press.views, [](Handle<ScrollView> view) { return !view; });
    auto chosen = std::ranges::find_if(press.views, [axis](Handle<ScrollView> view) { return view->CanMove(axis); });
    // If no view runs that way, the innermost one takes the drag.
    if (chosen == press.views.end()) chosen = press.views.begin();
    // Copied out of the list before the next line empties it and invalidates `chosen`.
    const Handle<ScrollView> moved = isClaimed || chosen == press.views.end() ? nullptr : *chosen;
    for (const Handle<ScrollView>& view : std::exchange(press.views, {})) {
        if (view && view != moved) view->Release();
    }
    if (moved) press.views.push_back(moved);

    // A drag that no handler claimed and no view follows can still end as a click.
    press.mayClick = !isClaimed && !moved;
    Send(press.hit.object, [](PointerHandler& handler) { handler.OnDragStart(); });
}

void PointerRouter::End(Press press, bool isCancelled) {
    const Handle<SceneObject> object = press.hit.object;
    // Looked up before the release handlers run, since they may move or hide what lies there.
    const Handle<SceneObject> under = isCancelled ? nullptr : HitAt(eventPosition).object;
    for (const Handle<ScrollView>& view : press.views) {
        if (view) RunGuarded(kActivity, view.get(), [&] { view->Release(); });
    }
    if (press.isDragging) Send(object, [](PointerHandler& handler) { handler.OnDragEnd(); });
    // Cancelled presses get this as well, so that a handler does not stay in its pressed state.
    Send(object, [](PointerHandler& handler) { handler.OnPress(false); });

    if (!object || isCancelled) return;
    // A button that shrinks under a still finger has been clicked all the same.
    if (press.mayClick && (under == object || !press.isDragging)) {
        SendClick(object);
    } else if (press.isDragging && under != object) {
        Send(under, [object](PointerHandler& handler) { handler.OnDrop(object); });
    }
}

void PointerRouter::UpdateHover() {
    const Vec2 position = Input::pointerPosition();
    const float notches = Input::scrollDelta();
    // With the pointer and the wheel at rest the hit test is skipped, so an object that slides
    // under a still pointer is noticed at the next movement.
    if (position == hoverPosition_ && notches == 0) return;
    hoverPosition_ = position;

    const Hit hit = HitAt(position);
    Focus(hit, position);
    if (hit.object != hovered_) {
        // `hovered_` changes before either call, and the old object hears of the leave before the
        // new one hears of the entry.
        Send(std::exchange(hovered_, hit.object), [](PointerHandler& handler) { handler.OnHover(false); });
        Send(hit.object, [](PointerHandler& handler) { handler.OnHover(true); });
    }
    if (notches == 0) return;
    const std::vector<Handle<ScrollView>> views = ViewsAround(hit.object);
    if (!views.empty()) views.front()->TurnWheel(notches);
}

}  // namespace vuror::platform
