/*
 * Registers the movement classes with the type registry, tying text names to C++ members so that
 * they can be reached by name. The text is separate from the member: a member can be renamed
 * freely, but changing the text breaks whatever refers to it. Classes given a second template
 * argument name their base, and a base from this group is registered before the class derived from
 * it.
 */
#include "ai/movement/MovementTypes.h"

#include "ai/movement/MobaRadar.h"
#include "ai/movement/MobaVehicle.h"
#include "ai/movement/MultiObstacleHelper.h"
#include "ai/movement/NavgationAgent.h"
#include "ai/movement/NavgationMeshObstacle.h"
#include "ai/movement/Queue.h"
#include "platform/base/TypeRegistry.h"

namespace vuror {

void RegisterMovementTypes(TypeRegistry& types) {
    types.Class<MobaRadar, Radar>("MobaRadar");
    // The first field is "_queueName" although the member is QueueName; the other texts match
    // their members.
    types.Class<MobaTickedVehicle, Vehicle>("MobaTickedVehicle")
        .Field("_queueName", &MobaTickedVehicle::QueueName)
        .Field("_tickLength", &MobaTickedVehicle::_tickLength)
        .Field("_maxQueueProcessedPerUpdate", &MobaTickedVehicle::_maxQueueProcessedPerUpdate)
        .Field("_maxQueueProcessingTimePerUpdate", &MobaTickedVehicle::_maxQueueProcessingTimePerUpdate)
        .Field("_traceAdjustments", &MobaTickedVehicle::_traceAdjustments)
        .Field("isUpdate", &MobaTickedVehicle::isUpdate);
    // Adds no fields of its own, since InitVechile sets its values from the unit.
    types.Class<MobaVehicle, MobaTickedVehicle>("MobaVehicle");

    // What a unit hands the scripts of its walking and of the formation it hosts.
    types.Class<NavgationAgent>("NavgationAgent")
        .Property("isMoving", &NavgationAgent::isMoving)
        .Property("isSearchingPath", &NavgationAgent::isSearchingPath)
        .Property("TargetPosition", &NavgationAgent::TargetPosition)
        .Method("StopMove", &NavgationAgent::StopMove);
    // Offers properties and methods but no fields, so a seat can be asked for but not altered from
    // here.
    types.Class<Queue>("Queue")
        .Property("QueueId", &Queue::QueueId)
        .Property("position", &Queue::position)
        .Method("HasSeat", &Queue::HasSeat)
        .Method("GetPosition_A", &Queue::GetPosition_A)
        .Method("GetPosition_R", &Queue::GetPosition_R);

    types.Class<NavgationMeshObstacle, Behaviour>("NavgationMeshObstacle")
        .Field("isAutoCreate", &NavgationMeshObstacle::isAutoCreate);
    using enum MultiObstacleHelper::Axis;
    // The axis names are registered ahead of the helper, whose field xyz has this type.
    types.Enum<MultiObstacleHelper::Axis>("MultiObstacleAxis", {{"x", x}, {"y", y}, {"z", z}});
    // These four are what the row is built from; the helper's private record of its present row is
    // left out.
    types.Class<MultiObstacleHelper, Behaviour>("MultiObstacleHelper")
        .Field("xyz", &MultiObstacleHelper::xyz)
        .Field("Interval", &MultiObstacleHelper::Interval)
        .Field("Num", &MultiObstacleHelper::Num)
        .Field("sub_obstacle_name", &MultiObstacleHelper::sub_obstacle_name);
}

}  // namespace vuror
