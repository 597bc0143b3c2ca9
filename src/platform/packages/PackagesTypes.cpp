/*
 * Describes the package components to the type registry, each with its C++ base and the fields
 * that can be set by name. Within this list a base comes before the classes derived from it:
 * DetectableBody before Vehicle, Steering before KeepApart. Unlike the operating system types,
 * none of these calls VisibleToScripts.
 */
#include "platform/packages/PackagesTypes.h"

#include "platform/base/TypeRegistry.h"
#include "platform/packages/KeepApart.h"
#include "platform/packages/Pool.h"
#include "platform/packages/Radar.h"
#include "platform/packages/ValueTween.h"
#include "platform/physics/Collider.h"

namespace vuror::platform {

void RegisterPackagesTypes(TypeRegistry& types) {
    // It has no fields because the preload and culling settings belong to each PoolEntry, not to
    // the pool.
    types.Class<Pool, Behaviour>("Engine.Pool");
    types.Class<DetectableBody, Behaviour>("Engine.DetectableBody")
        .Field("radius", &DetectableBody::radius)
        .Field("collider", &DetectableBody::collider);
    types.Class<Vehicle, DetectableBody>("Engine.Vehicle")
        .Field("canMove", &Vehicle::canMove)
        .Field("maxSpeed", &Vehicle::maxSpeed)
        .Field("maxForce", &Vehicle::maxForce)
        .Field("mass", &Vehicle::mass)
        .Field("turnTime", &Vehicle::turnTime)
        .Field("minSpeedForTurning", &Vehicle::minSpeedForTurning)
        .Field("allowedAxes", &Vehicle::allowedAxes);
    types.Class<Steering, Behaviour>("Engine.Steering").Field("weight", &Steering::weight);
    types.Class<KeepApart, Steering>("Engine.KeepApart").Field("strength", &KeepApart::strength);
    // tickLength is the one field here with a setter, so a value written by name goes through
    // SetTickLength.
    types.Class<Radar, Behaviour>("Engine.Radar")
        .Field("detectionRadius", &Radar::detectionRadius)
        .Field("tickLength", &Radar::tickLength, &Radar::SetTickLength)
        .Field("testedLayers", &Radar::testedLayers)
        .Field("detectDisabledVehicles", &Radar::detectDisabledVehicles);

    using enum ValueTween::Ease;
    types.Class<ValueTween, Component>("Engine.ValueTween");
    // The nested enum gets a flat name of its own, Engine.ValueEase.
    types.Enum<ValueTween::Ease>("Engine.ValueEase", {{"Linear", Linear}, {"In", In}, {"Out", Out}, {"InOut", InOut}});
}

}  // namespace vuror::platform
