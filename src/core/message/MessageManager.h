// The typed bus: listeners for each message class, called inside the send. Its table belongs to the process. Behaviours
// listen through `MsgBehaviour::addMsgLs`.
#pragma once

#include <typeindex>
#include <vector>

#include "core/message/GameMessage.h"
#include "platform/base/Delegate.h"

namespace vuror {

class MessageManager {
public:
    using Listener = Delegate<void(const GameMessage&)>;

    static void addMsgLs(std::type_index messageClass, Listener listener);
    static std::vector<Listener> getLs(std::type_index messageClass);
    /// Calls the listeners that the message's exact class has now; those of a base class hear nothing.
    static void dispatch(const GameMessage& message);
    /// Removes the listener's first occurrence from the earliest class that has it.
    static void dropLs(const Listener& listener);
    /// Of every class, those whose owners are gone included.
    static size_t listenerCount();
};

}  // namespace vuror
