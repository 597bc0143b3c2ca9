// One message of the bus. The queue owns it until it is delivered; a handler that wants to keep it makes a copy.
#pragma once

#include <utility>

#include "platform/base/Delegate.h"
#include "platform/base/Value.h"

namespace vuror {

enum class MobaMessageType {
    Client = 0,
    WebCode = 1,  ///< A server's reply; its id is the operation code.
};

class MobaMessage {
public:
    MobaMessage(MobaMessageType type, int id, Value param, float delay = 0, int unitId = 0, bool notifyView = false)
        : notifyView(notifyView), type_(type), id_(id), unitId_(unitId), delayTime_(delay), param_(std::move(param)) {}

    MobaMessageType MessageType() const { return type_; }
    int ID() const { return id_; }
    /// The unit that the message is about, or 0. The bus never filters by it: each handler compares it for itself.
    int UnitID() const { return unitId_; }
    const Value& Param() const { return param_; }

    /// Counts this frame's game time against the delay, and tells whether some of the delay is left.
    bool IsDelayExec();

    /// For a server's reply: whether it goes to the view listeners rather than the data listeners.
    bool notifyView;

private:
    MobaMessageType type_;
    int id_;
    int unitId_;
    float delayTime_;
    float delayElapsedTime_ = 0;
    Value param_;
};

/// Write `{this, &Spawner::OnDeath}`: the same words later remove the handler, and it is skipped once `this` is gone.
using MobaMessageFunc = Delegate<void(const MobaMessage&)>;

}  // namespace vuror
