#pragma once
// The enabled surfaces, obstacles and agents, and the step that moves the agents. A global, private to this directory.

#include <vector>

#include "platform/base/Global.h"
#include "platform/base/Handle.h"

namespace vuror::platform {

class NavAgent;
class NavMesh;
class NavObstacle;
class NavSurface;

class NavWorld : public Tracked {
public:
    NavWorld();

    /// The mesh of the surface enabled last, carved up to date. Null when there is none.
    const NavMesh* CurrentMesh();
    /// Rises whenever what is walkable has changed. It is up to date after `CurrentMesh`.
    int revision() const { return revision_; }

    void NoteSurfaceChange();
    void NoteObstacleChange() { areCarvingsStale_ = true; }

    std::vector<Handle<NavSurface>> surfaces;
    std::vector<Handle<NavObstacle>> obstacles;
    std::vector<Handle<NavAgent>> agents;

private:
    void Step();

    int revision_ = 0;
    bool areCarvingsStale_ = false;
};

}  // namespace vuror::platform
