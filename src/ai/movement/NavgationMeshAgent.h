#pragma once
// Walks a unit over the navigation mesh, through the platform's agent on the unit's object.

#include "ai/movement/NavgationAgent.h"
#include "platform/navigation/NavPath.h"

namespace vuror::platform {
class NavAgent;
}

namespace vuror {

class NavgationMeshAgent : public NavgationAgent {
public:
    void OnUpdate(float deltaTime) override;
    bool CheckReached() override;
    bool IsPointWalkable(Vec3 point) override;

    /// The complete path to the point or, failing that, to the nearest walkable place within 5 of it.
    std::optional<NavPath> FindCompletePath(Vec3 point) const;

    /// Without it the platform's agent is left to get as near to the goal as it can.
    bool usePath = true;

protected:
    void onInitPath() override;
    void onSearchPath(const Transform& goal, float stopDistance) override;
    void onStopPath() override;
    void onDestroyPath() override;

private:
    bool CheckPathVaid() const;

    Handle<NavAgent> mnavMeshAgent;
};

}  // namespace vuror
