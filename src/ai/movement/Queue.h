#pragma once
// A formation: seats round a centre, the player's hero, that turn with it. Each follower holds an index into them. The
// centre's unit and the `QueueManager` share it.

#include <vector>

#include "platform/scene/Transform.h"

namespace vuror {

/// From `NoClose` on they have five seats, of which as many as the name says come first and lie in front of the centre.
/// A `Rect` queue has none.
enum class QueueType {
    None = 0,
    Random = 1,
    Rect = 2,
    NoClose = 3,
    OneClose = 4,
    TwoClose = 5,
    ThreeClose = 6,
    FourClose = 7
};

/// The first five run from left to right in front of the centre, the next five back behind it; the last trails.
enum QueueSeatType {
    Seat_1,
    Seat_2,
    Seat_3,
    Seat_4,
    Seat_5,
    Seat_6,
    Seat_7,
    Seat_8,
    Seat_9,
    Seat_10,
    Seat_11,
    Seat_Count
};

class Queue {
public:
    Queue(int id, Handle<Transform> center, QueueType type, int agentCount);

    int QueueId() const { return mQueueId; }
    /// In the centre's own frame, as they were when the queue was made or its count last changed.
    const std::vector<Vec3>& QueueOffsets() const { return mQueueOffsets; }
    bool HasSeat(int index) const { return index >= 0 && index < std::ssize(mQueueOffsets); }
    Vec3 position() const { return mCenter ? mCenter->position() : kZero; }
    Quat rotation() const { return mCenter ? mCenter->rotation() : kNoRotation; }

    void SetTargetCount(int count);
    void AddAgent() { SetTargetCount(mAgentCount + 1); }
    void RemoveAgent() { SetTargetCount(mAgentCount - 1); }

    /// The seat in the world, and its offset. Without such a seat both give the zero vector.
    Vec3 GetPosition_A(int index) const;
    Vec3 GetPosition_R(int index) const { return HasSeat(index) ? mQueueOffsets[index] : kZero; }
    /// Deals out the seats, unturned, and then the same again twice as far out, and so on.
    Vec3 GetNextPosition();
    void ResetPosition();
    Vec3 GetRandomPosition(Vec3 radius, Vec3 allowedAxes) const;

    void OnDrawGizmos() const;

private:
    void UpdatePosition();

    std::vector<Vec3> mQueueOffsets;
    int mQueueId;
    Handle<Transform> mCenter;
    int mAgentCount;
    QueueType mQueueType;
    int nodeIndex = 0;
    int circleIndex = 1;
};

}  // namespace vuror
