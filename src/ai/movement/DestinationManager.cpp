/*
 * Keeps one shared Destination for each target transform in a global map. Creation goes through
 * one find-or-make helper, while a lookup leaves the map as it is and gives null for an unknown
 * target. Removing or clearing drops the map's own reference, so a ring that someone still holds
 * lives on unlisted.
 */
#include "ai/movement/DestinationManager.h"

#include <unordered_map>

#include "platform/base/Global.h"
#include "platform/base/Random.h"

namespace vuror {
namespace {

struct Registry {
    std::unordered_map<Handle<Transform>, std::shared_ptr<Destination>> mDestinations;
};

template <class... Params>
std::shared_ptr<Destination> FindOrMake(Handle<Transform> target, Params... params) {
    // Indexing inserts an empty entry for a new target, and the reference lets the next line fill
    // it in place. For a known target the parameters are ignored.
    std::shared_ptr<Destination>& destination = Global<Registry>().mDestinations[target];
    if (!destination) destination = std::make_shared<Destination>(target, params...);
    return destination;
}

}  // namespace

std::shared_ptr<Destination> DestinationManager::CreateDestination(Handle<Transform> target, ArroundPointType type) {
    return FindOrMake(target, type);
}

std::shared_ptr<Destination> DestinationManager::CreateDestination(Handle<Transform> target, ArroundPointType type,
                                                                   int count, float param1, float param2,
                                                                   float param3) {
    return FindOrMake(target, type, count, param1, param2, param3);
}

std::shared_ptr<Destination> DestinationManager::GetDestination(Handle<Transform> target) {
    const auto& destinations = Global<Registry>().mDestinations;
    const auto found = destinations.find(target);
    return found == destinations.end() ? nullptr : found->second;
}

void DestinationManager::RemoveDestination(Handle<Transform> target) {
    Global<Registry>().mDestinations.erase(target);
}

void DestinationManager::ClearDestinations() {
    Global<Registry>().mDestinations.clear();
}

Vec3 DestinationManager::GetRandomPosition(Vec3 point, Vec3 radius, Vec3 allowedAxes) {
    // The products go by component: with the default radius and axes, (0.5, 0.2, -0.4) in the ball
    // becomes an offset of (1.5, 0, -1.2).
    return point + Random::Game().InUnitBall() * radius * allowedAxes;
}

}  // namespace vuror
