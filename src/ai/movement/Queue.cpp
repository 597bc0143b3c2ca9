/*
 * Picks the seats of a formation from the shared seat table and turns a seat index into a place in
 * the world. The offsets are copied into the queue on construction and on each change of the
 * count, so seats rebuilt later reach a queue only then.
 */
#include "ai/movement/Queue.h"

#include <array>

#include "ai/movement/DestinationManager.h"
#include "ai/movement/Gizmos.h"
#include "ai/movement/QueueManager.h"

namespace vuror {
namespace {

struct Formation {
    QueueType type;
    std::array<QueueSeatType, 5> seats;
};

// The order within a row is the index that followers hold, so reordering a row moves them to other
// seats.
constexpr Formation kFormations[] = {
    {QueueType::NoClose, {Seat_6, Seat_7, Seat_9, Seat_10, Seat_11}},
    {QueueType::OneClose, {Seat_3, Seat_6, Seat_8, Seat_10, Seat_11}},
    {QueueType::TwoClose, {Seat_2, Seat_4, Seat_7, Seat_9, Seat_11}},
    {QueueType::ThreeClose, {Seat_1, Seat_3, Seat_5, Seat_8, Seat_11}},
    {QueueType::FourClose, {Seat_1, Seat_2, Seat_4, Seat_5, Seat_11}},
};

}  // namespace

Queue::Queue(int id, Handle<Transform> center, QueueType type, int agentCount)
    : mQueueId(id), mCenter(center), mAgentCount(agentCount), mQueueType(type) {
    UpdatePosition();
}

void Queue::UpdatePosition() {
    mQueueOffsets.clear();
    const std::vector<Vec3>& offsets = QueueManager::seatOffsets();
    // Before the seats are built there is nothing to index, and the queue stays without seats.
    if (offsets.empty()) return;
    for (const Formation& formation : kFormations) {
        if (formation.type != mQueueType) continue;
        for (QueueSeatType seat : formation.seats) mQueueOffsets.push_back(offsets[seat]);
    }
}

void Queue::SetTargetCount(int count) {
    mAgentCount = count;
    UpdatePosition();
}

Vec3 Queue::GetPosition_A(int index) const {
    // The offset is turned first and moved to the centre afterwards; the other way round would
    // swing the centre itself about the origin.
    return HasSeat(index) ? position() + rotation() * mQueueOffsets[index] : kZero;
}

Vec3 Queue::GetNextPosition() {
    // With a count of 5, calls one to five give seats 0 to 4 at their own distance; the sixth
    // resets the index, raises `circleIndex` to 2 and gives seat 0 twice as far out.
    if (nodeIndex >= mAgentCount) {
        nodeIndex = 0;
        ++circleIndex;
    }
    return position() + GetPosition_R(nodeIndex++) * static_cast<float>(circleIndex);
}

void Queue::ResetPosition() {
    nodeIndex = 0;
    circleIndex = 1;
}

Vec3 Queue::GetRandomPosition(Vec3 radius, Vec3 allowedAxes) const {
    return DestinationManager::GetRandomPosition(position(), radius, allowedAxes);
}

void Queue::OnDrawGizmos() const {
    for (Vec3 offset : mQueueOffsets) DrawPlaceMarker(position() + offset, kTakenColor);
}

}  // namespace vuror
