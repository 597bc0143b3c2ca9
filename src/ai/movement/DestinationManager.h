#pragma once
// The registry of slot rings, by the transform they surround. It is cleared when a battle is torn down.

#include <memory>

#include "ai/movement/Destination.h"

namespace vuror {

class DestinationManager {
public:
    /// Both give the one that the target has already, if it has one.
    static std::shared_ptr<Destination> CreateDestination(Handle<Transform> target, ArroundPointType type);
    static std::shared_ptr<Destination> CreateDestination(Handle<Transform> target, ArroundPointType type, int count,
                                                          float param1, float param2, float param3);
    static std::shared_ptr<Destination> GetDestination(Handle<Transform> target);
    static void RemoveDestination(Handle<Transform> target);
    static void ClearDestinations();

    static Vec3 GetRandomPosition(Vec3 point, Vec3 radius = {3, 3, 3}, Vec3 allowedAxes = {1, 0, 1});
    static bool IsPointWalkable(UnitHandle /*owner*/, Vec3 /*point*/) { return true; }
};

}  // namespace vuror
