/*
 * Keeps an enabled obstacle listed in `NavWorld` and reports its changes there, so that its shape
 * is turned into a world-space carving when `CurrentMesh` next runs, not at each change.
 */
#include "platform/navigation/NavObstacle.h"

#include <algorithm>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavWorld.h"

namespace vuror::platform {

Carving NavObstacle::MakeCarving() const {
    const Vec3 center = transform().PointToWorld(center_);
    const Vec3 scale = glm::abs(transform().worldScale());
    // A cylinder stays round under uneven scale, so the larger horizontal one counts: radius 0.5
    // at scale (2, 1, 1) gives 1.
    if (form_ == Form::Cylinder)
        return {center, kUp * (height_ * scale.y * 0.5f), radius_ * std::max(scale.x, scale.z)};

    const Vec3 axis = AngleAxis(transform().eulerAngles().y, kUp) * kRight;
    return {center, glm::abs(size_) * scale * 0.5f, 0, {axis.x, axis.z}};
}

void NavObstacle::OnEnabled() {
    Global<NavWorld>().obstacles.emplace_back(this);
    Global<NavWorld>().NoteObstacleChange();
}

void NavObstacle::OnDisabled() {
    std::erase(Global<NavWorld>().obstacles, Handle(*this));
    Global<NavWorld>().NoteObstacleChange();
}

void NavObstacle::NoteChange() {
    if (isActiveAndEnabled()) Global<NavWorld>().NoteObstacleChange();
}

}  // namespace vuror::platform
