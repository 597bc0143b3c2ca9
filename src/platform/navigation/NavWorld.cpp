/*
 * Decides which mesh is in force and carves it lazily. Changes just set a flag, and the next
 * `CurrentMesh` gathers the carving obstacles and applies them in one go. A step in the navigation
 * stage moves the agents.
 */
#include "platform/navigation/NavWorld.h"

#include "platform/base/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavSurface.h"
#include "platform/scene/FrameLoop.h"

namespace vuror::platform {

NavWorld::NavWorld() {
    FrameLoop::AddStep(Stage::Navigation, {this, &NavWorld::Step});
}

void NavWorld::NoteSurfaceChange() {
    ++revision_;
    areCarvingsStale_ = true;
}

const NavMesh* NavWorld::CurrentMesh() {
    // Returning here leaves the stale flag set, so obstacle changes made while there is no mesh
    // are applied once there is one.
    if (surfaces.empty() || !surfaces.back()->ground()) return nullptr;
    NavMesh& mesh = surfaces.back()->ground()->mesh();

    if (std::exchange(areCarvingsStale_, false)) {
        std::vector<Carving> carvings;
        for (Handle<NavObstacle> obstacle : obstacles) {
            if (obstacle->carving()) carvings.push_back(obstacle->MakeCarving());
        }
        if (mesh.SetCarvings(carvings)) ++revision_;
    }
    return &mesh;
}

void NavWorld::Step() {
    if (Time::delta() == 0) return;
    // Moving a transform runs no hook that could change the list.
    for (Handle<NavAgent> agent : agents) agent->Step(Time::delta());
}

}  // namespace vuror::platform
