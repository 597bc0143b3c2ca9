#pragma once
// The rings of slots round one unit, in which its attackers reserve places so that they spread out. The unit's move
// controller and the `DestinationManager` share it. An attacker holds at most one slot.

#include <map>
#include <vector>

#include "core/UnitHandle.h"
#include "platform/scene/Transform.h"

namespace vuror {

enum class ArroundPointType { None = 0, Circle = 1, Rect = 2 };

/// One slot.
struct DestinationParam {
    /// 1 is the innermost ring.
    int circleIndex = 0;
    int nodeIndex = 0;
    bool isTakeup = false;
    int takeupUID = 0;
    float angleOffset = 0;
    /// From the target, in world axes: it does not turn with the target.
    Vec3 positionOffset;
};

struct TargetMovement {
    Vec3 position;
    /// Euler angles.
    Vec3 rotation;
};

class Destination {
public:
    Destination(Handle<Transform> center, ArroundPointType type) : mCenterOfTarget(center), mArroundPointType(type) {}
    Destination(Handle<Transform> center, ArroundPointType type, int count, float param1, float param2, float param3);

    /// Circle: the slots of a ring, the distance between rings and the angle between slots. Rect: rows, columns and
    /// step.
    void SetParam(ArroundPointType type, int count, float param1, float param2, float param3);

    /// Reserves a slot for an attacker that strikes from that distance. It keeps the one it has while it can walk
    /// there. Null without an attacker or a target, or when rings have no slots.
    const DestinationParam* AddPoint(UnitHandle owner, float distance);
    /// The same, giving the slot's position or its offset; the target's own when there is none.
    Vec3 GetNearestPoint(UnitHandle owner, float distance);
    Vec3 GetNearestPointOffset(UnitHandle owner, float distance);
    /// Frees the attacker's slot, whichever ring it is in.
    void ReleasePoint(UnitHandle owner);
    void ReleasePointOf(int unitId);
    void RemovePoint(int circleIndex, int unitId);
    void ClearArroundPionts() { mPoints.clear(); }

    /// The first ring from `start` that lies less than 1 inside the distance.
    int GetCircleIndex(float distance, int start) const;
    const DestinationParam* FindEmptyPoint(int circleIndex) const;
    int CountTakenPoints() const;
    static Vec3 CalculateTargetPoint(const Transform& target, const DestinationParam& slot);
    float GetArroundRadius() const;

    Handle<Transform> GetTarget() const { return mCenterOfTarget; }
    void SetTarget(Handle<Transform> target) { mCenterOfTarget = target; }
    void SetTargetPoint(Vec3 point);
    Vec3 GetCurrentPoint() const;

    Vec3 GetRandomPosition(Vec3 point) const;
    void GetRandomMovement(const Transform& from, TargetMovement& movement) const;

    void OnDrawGizmos() const;

    Vec3 randomRadius{3, 3, 3};
    Vec3 randomAllowedAxes{1, 0, 1};
    bool randomizeRotation = false;

private:
    using Ring = std::vector<DestinationParam>;

    DestinationParam* FindExistPoint(Entity& owner, int start);
    DestinationParam* FindNearestPoint(Entity& owner, int start);
    Ring AddNewCircle(int circleIndex, Vec3 forward) const;
    bool IsPointWalkable(Entity& owner, const DestinationParam& slot) const;

    float circleRadius = 0.1f;
    float circleAngle = 60;
    int mTargetCount = 6;
    int rectRow = 3;
    int rectColum = 4;
    float rectStep = 3;
    Handle<Transform> mCenterOfTarget;
    std::map<int, Ring> mPoints;
    ArroundPointType mArroundPointType;
};

}  // namespace vuror
