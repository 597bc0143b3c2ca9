/*
 * One process-wide `Bus` holds a table of handler chains and a queue of messages, and the static
 * methods reach it through `Global`. `DispatchMsg` appends to the queue, `OnFrame` drains it and
 * hands each message that is due to the chain of its type and id, and `ExecuteMsg` takes that last
 * step directly, without looking at a delay.
 */
#include "core/message/MobaMessageManager.h"

#include <unordered_map>
#include <vector>

#include "core/CoreLinks.h"
#include "core/message/MessageFacades.h"
#include "core/message/WebMessageManager.h"
#include "platform/base/Event.h"
#include "platform/base/Failure.h"
#include "platform/base/Global.h"

namespace vuror {
namespace {

class Bus {
public:
    using Chain = Event<const MobaMessage&>;

    // Makes an empty chain for a new key, so only registration uses it; delivering, removing and
    // counting go through `FindChain` and add no entries.
    Chain& ChainOf(MobaMessageType type, int id) { return chains_[Key(type, id)]; }

    Chain* FindChain(MobaMessageType type, int id) {
        const auto found = chains_.find(Key(type, id));
        return found == chains_.end() ? nullptr : &found->second;
    }

    size_t HandlerCount() const {
        size_t count = 0;
        for (const auto& [key, chain] : chains_) count += chain.size();
        return count;
    }

    void Enqueue(MobaMessage message) { queue_.push_back(std::move(message)); }

    void Deliver(const MobaMessage& message) {
        if (const Chain* chain = FindChain(message.MessageType(), message.ID())) (*chain)(message);
    }

    // With A, B and C queued and B still delayed, A and C are delivered, B is appended again as
    // the fourth entry, and `taken_` ends at 3. The next drain erases those three entries and
    // starts with B.
    void Drain() {
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<ptrdiff_t>(taken_));
        taken_ = 0;
        // Fixed before the loop, so messages that are appended during it, delayed ones included,
        // wait for the next drain instead of keeping this one going.
        due_ = queue_.size();
        while (taken_ < due_) {
            // Counted as spent before the delivery, so a message whose handler throws is not
            // delivered again. It is moved into a local because a handler that sends may make the
            // vector reallocate.
            MobaMessage message = std::move(queue_[taken_++]);
            if (message.IsDelayExec()) {
                Enqueue(std::move(message));
            } else {
                Deliver(message);
            }
        }
    }

    /// A handler may cause this in the middle of a drain, which then ends.
    void Wipe() {
        // Equal counters stop the loop in `Drain` before it indexes the emptied vector.
        taken_ = due_ = 0;
        // Moved out first: releasing a handler or a payload may run a destructor that uses the bus.
        const auto chains = std::exchange(chains_, {});
        // Both locals are released at the closing brace, when the members are already fresh, so
        // whatever a destructor sends or registers then stays on the bus.
        const auto queue = std::exchange(queue_, {});
    }

private:
    static uint64_t Key(MobaMessageType type, int id) {
        // The unsigned cast keeps a negative id out of the upper half: type 1 with id -1 gives
        // 0x1FFFFFFFF, while sign extension would overwrite the type.
        return static_cast<uint64_t>(type) << 32 | static_cast<uint32_t>(id);
    }

    std::unordered_map<uint64_t, Chain> chains_;
    // A vector that keeps its storage from frame to frame. Its first `taken_` entries are spent.
    std::vector<MobaMessage> queue_;
    size_t taken_ = 0;
    size_t due_ = 0;
};

}  // namespace

void MobaMessageManager::RegistMessage(MobaMessageType type, int id, MobaMessageFunc handler) {
    Global<Bus>().ChainOf(type, id).Add(std::move(handler));
}

void MobaMessageManager::RegistMessage(int id, MobaMessageFunc handler) {
    RegistMessage(MobaMessageType::Client, id, std::move(handler));
}

void MobaMessageManager::RegistWebMessage(int id, MobaMessageFunc handler) {
    RegistMessage(MobaMessageType::WebCode, id, std::move(handler));
}

void MobaMessageManager::UnRegistMessage(MobaMessageType type, int id, const MobaMessageFunc& handler) {
    if (Bus::Chain* chain = Global<Bus>().FindChain(type, id)) chain->Remove(handler);
}

void MobaMessageManager::UnRegistMessage(int id, const MobaMessageFunc& handler) {
    UnRegistMessage(MobaMessageType::Client, id, handler);
}

void MobaMessageManager::UnRegistWebMessage(int id, const MobaMessageFunc& handler) {
    UnRegistMessage(MobaMessageType::WebCode, id, handler);
}

int MobaMessageManager::CallbackCount(int id) {
    const Bus::Chain* chain = Global<Bus>().FindChain(MobaMessageType::Client, id);
    return chain ? static_cast<int>(chain->size()) : 0;
}

size_t MobaMessageManager::ListenerCount() {
    return Global<Bus>().HandlerCount();
}

MobaMessage MobaMessageManager::GetMessage(MobaMessageType type, int id, Value param, float delay, int unitId,
                                           bool notifyView) {
    return {type, id, std::move(param), delay, unitId, notifyView};
}

MobaMessage MobaMessageManager::GetMessage(int id, Value param, int unitId) {
    return {MobaMessageType::Client, id, std::move(param), 0, unitId};
}

MobaMessage MobaMessageManager::GetMessage(int id, Value param, float delay) {
    return {MobaMessageType::Client, id, std::move(param), delay};
}

MobaMessage MobaMessageManager::GetWebMessage(int id, Value param, bool notifyView) {
    return {MobaMessageType::WebCode, id, std::move(param), 0, 0, notifyView};
}

void MobaMessageManager::DispatchMsg(MobaMessage message) {
    Global<Bus>().Enqueue(std::move(message));
}

void MobaMessageManager::ExecuteMsg(const MobaMessage& message) {
    Global<Bus>().Deliver(message);
}

void MobaMessageManager::OnCreation() {
    CoreLinks::Instance().createConfigData();
    WebMessageManager::Instance().SingletonCreate();
    BattleMessageManager::Instance().SingletonCreate();
    GameMessageManager::Instance().SingletonCreate();
}

void MobaMessageManager::OnFrame() {
    Global<Bus>().Drain();
}

// Runs the steps of `OnCreation` backwards. The wipe comes last, so handlers and messages that the
// earlier steps leave on the bus go with it.
void MobaMessageManager::OnDestruction() {
    GameMessageManager::Instance().SingletonDestroy();
    BattleMessageManager::Instance().SingletonDestroy();
    WebMessageManager::Instance().SingletonDestroy();
    RunGuarded("config data clean-up", this, CoreLinks::Instance().destroyConfigData);
    Global<Bus>().Wipe();
}

}  // namespace vuror
