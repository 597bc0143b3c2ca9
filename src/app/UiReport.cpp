#include "app/UiReport.h"

#include <optional>

#include "app/view/ViewManager.h"
#include "battle/GameManager.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/os/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventListener.h"
#include "platform/ui/events/InputCamera.h"

namespace vuror {
namespace {

using Point = UiReport::Point;

/// The window pixel over the middle of the object's collider, when a click there would reach the object itself and not
/// something in front of it. A disabled button takes no clicks.
std::optional<Point> ClickPoint(SceneObject& object) {
    const Handle<Collider> collider = object.GetComponent<Collider>();
    const Handle<Camera> camera = InputCamera::CameraFor(object.layer());
    if (!collider || !collider->isActiveAndEnabled() || !camera || !Button::Allows(object)) return std::nullopt;
    const Vec3 middle = camera->WorldToScreen(collider->bounds().center());
    // The window counts rows from the top, the screen from the bottom.
    const Point pixel(RoundToInt(middle.x), Screen::height() - 1 - RoundToInt(middle.y));
    const Vec2 clicked(pixel.x, Screen::height() - 1 - pixel.y);
    if (InputCamera::ObjectAt(clicked).get() != &object) return std::nullopt;
    return pixel;
}

template <class T>
void AddClickable(std::map<std::string, Point>& clickable) {
    for (const Handle<T>& component : Scene::FindAll<T>()) {
        if (!component->isActiveAndEnabled()) continue;
        if (const std::optional<Point> point = ClickPoint(component->object())) {
            clickable.emplace(component->object().path(), *point);
        }
    }
}

}  // namespace

void UiReport::Write() {
    if (std::string views = ViewManager::GetOpenViewListString(); views != views_) {
        views_ = std::move(views);
        Log::Info("ui views: " + views_);
    }
    if (GameManager::isPlaying() != isPlaying_) {
        isPlaying_ = !isPlaying_;
        Log::Info(isPlaying_ ? "ui battle: playing" : "ui battle: over");
    }

    std::map<std::string, Point> clickable;
    AddClickable<EventListener>(clickable);
    AddClickable<Button>(clickable);
    for (const auto& [path, point] : clickable) {
        const auto before = clickable_.find(path);
        if (before == clickable_.end() || before->second != point) {
            Log::Info("ui clickable: {} {} {}", point.x, point.y, path);
        }
    }
    clickable_ = std::move(clickable);
}

}  // namespace vuror
