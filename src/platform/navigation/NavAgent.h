#pragma once
// Walks its object along a path on the navigation mesh and turns it the way it walks. Agents are points that do not
// avoid each other, and paths are found inside the call, so none is ever pending.
//
// It writes the transform only while it walks, and it accepts what others write there: it goes on from the new place,
// and as high above the ground as it was put, until it is given another path. Disabling it drops its path.

#include <vector>

#include "platform/navigation/NavPath.h"
#include "platform/scene/SceneObject.h"

namespace vuror::platform {

class NavAgent final : public Component {
public:
    /// From where it stands; it does not take the path.
    NavPath FindPath(Vec3 goal) const;
    /// An invalid path drops the one it had, and answers false.
    bool SetPath(const NavPath& path);
    /// Takes the path that leads nearest to the goal, which may lie a little off the mesh.
    bool SetDestination(Vec3 goal);
    void ResetPath();

    /// Keeps the path.
    void Stop();
    void Resume() { isStopped_ = false; }
    bool isStopped() const { return isStopped_; }

    /// False once it has arrived.
    bool hasPath() const { return !corners_.empty(); }
    // Both answer for the mesh and the position of this moment.
    PathStatus Status();
    /// Along the path, on the ground plan. It has arrived when this is no more than the stopping distance.
    float RemainingDistance();

    float speed = 3.5f;
    float acceleration = 8;
    /// Degrees a second.
    float angularSpeed = 120;
    float stoppingDistance = 0;
    /// Whether it slows down as it arrives.
    bool autoBraking = true;
    /// Whether it looks for another way when its path is cut. Otherwise the path turns invalid.
    bool autoRepath = true;

private:
    friend class NavWorld;

    void OnEnabled() override;
    void OnDisabled() override;

    void Step(float seconds);
    /// Takes in what has happened to the transform and the mesh since it last looked.
    void CatchUp();
    void Follow(const NavPath& path);
    NavPath FindPathTowards(Vec3 goal) const;
    /// Moves `position_` along the path on the ground plan, and gives the direction in which it last went.
    Vec3 Advance(float distance);

    /// The corners still ahead, the next one last.
    std::vector<Vec3> corners_;
    PathStatus status_ = PathStatus::Invalid;
    Vec3 destination_;
    float remaining_ = 0;
    float currentSpeed_ = 0;
    bool isStopped_ = false;

    // What it last knew.
    Vec3 position_;
    float groundHeight_ = 0;
    float lift_ = 0;
    int meshRevision_ = 0;
};

}  // namespace vuror::platform
