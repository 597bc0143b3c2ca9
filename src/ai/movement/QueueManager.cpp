/*
 * Keeps the seat table, the queues by id and the id counter in one global record. Queues are
 * shared, so one removed from the registry lives on while somebody still holds it.
 */
#include "ai/movement/QueueManager.h"

#include <map>

#include "core/settings/GlobalSettings.h"
#include "platform/base/Global.h"

namespace vuror {
namespace {

struct Formations {
    std::vector<Vec3> seatOffsets;
    std::map<int, std::shared_ptr<Queue>> mQueues;
    int queueId = 0;
};

}  // namespace

void QueueManager::BuildSeats() {
    std::vector<Vec3>& offsets = Global<Formations>().seatOffsets;
    // A seat of (2, 0, 1) becomes (-1, 0, 2): what lay 2 ahead along x now lies 2 ahead along z.
    offsets.clear();
    // The settings have the centre facing along x.
    for (Vec3 seat : GlobalSettings::seatsConfig()) offsets.emplace_back(-seat.z, seat.y, seat.x);
    // Pads a short list and cuts a long one, so that each `QueueSeatType` below `Seat_Count` is a
    // valid index.
    offsets.resize(Seat_Count);
}

const std::vector<Vec3>& QueueManager::seatOffsets() {
    return Global<Formations>().seatOffsets;
}

std::shared_ptr<Queue> QueueManager::CreateQueue(Handle<Transform> target, QueueType type, int agentCount) {
    Formations& formations = Global<Formations>();
    const int id = formations.queueId++;
    if (type < QueueType::Rect || type > QueueType::FourClose) return nullptr;
    return formations.mQueues[id] = std::make_shared<Queue>(id, target, type, agentCount);
}

std::shared_ptr<Queue> QueueManager::GetQueue(int id) {
    const auto& queues = Global<Formations>().mQueues;
    const auto found = queues.find(id);
    return found == queues.end() ? nullptr : found->second;
}

void QueueManager::RemoveQueue(int id) {
    Global<Formations>().mQueues.erase(id);
}

void QueueManager::ClearQueues() {
    Global<Formations>().mQueues.clear();
}

}  // namespace vuror
