#pragma once
// The seats that formations choose from, and the registry of formations, which is cleared when a battle is torn down.

#include <memory>
#include <vector>

#include "ai/movement/Queue.h"

namespace vuror {

class QueueManager {
public:
    /// Reads the seats from the battle settings. Queues that exist keep theirs.
    static void BuildSeats();
    /// By `QueueSeatType`; empty until they are built.
    static const std::vector<Vec3>& seatOffsets();

    /// Null for `None` and `Random`, which use up an id all the same.
    static std::shared_ptr<Queue> CreateQueue(Handle<Transform> target, QueueType type, int agentCount);
    static std::shared_ptr<Queue> GetQueue(int id);
    static void RemoveQueue(int id);
    /// The ids go on counting.
    static void ClearQueues();
};

}  // namespace vuror
