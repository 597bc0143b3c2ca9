/*
 * Keeps two lists for a behaviour: the receivers found in its object tree, reused between
 * broadcasts, and the typed listeners it has put on the bus, kept so that they can be taken off
 * later.
 */
#include "core/behaviour/MsgBehaviour.h"

#include <algorithm>

#include "core/log/QmDebug.h"

namespace vuror {

void MsgBehaviour::broadCastMsg(std::string_view name, bool refresh) {
    if (!msgChildren_ || refresh) {
        msgChildren_ = std::make_shared<const Receivers>(object().GetComponentsInChildren<MsgBehaviour>());
    }
    const std::shared_ptr<const Receivers> receivers = msgChildren_;
    for (Handle<MsgBehaviour> receiver : *receivers) {
        // A receiver destroyed since the list was built reads as null and is skipped.
        if (receiver) receiver->object().CallByName(name);
    }
}

void MsgBehaviour::addMsgLs(std::type_index messageClass, MessageManager::Listener listener) {
    if (std::ranges::any_of(msgLs_, [&](const auto& entry) { return entry.first == messageClass; })) {
        QmDebug::error("add duplicated ls!");
        return;
    }
    // Stored as a copy before the move below, since dropMsgs needs it.
    msgLs_.emplace_back(messageClass, listener);
    MessageManager::addMsgLs(messageClass, std::move(listener));
}

void MsgBehaviour::dropMsgs() {
    for (const auto& [messageClass, listener] : msgLs_) MessageManager::dropLs(listener);
}

}  // namespace vuror
