/*
 * Adding, sending and dropping work on one process-wide table, which has a list of listeners for
 * each exact message class. Dropping searches the whole table, because it is not told the class
 * that the listener was added for.
 */
#include "core/message/MessageManager.h"

#include <algorithm>

#include "platform/base/Global.h"
#include "platform/base/OrderedMap.h"

namespace vuror {
namespace {

struct TypedBus {
    OrderedMap<std::type_index, std::vector<MessageManager::Listener>> listeners;
};

}  // namespace

void MessageManager::addMsgLs(std::type_index messageClass, Listener listener) {
    std::vector<Listener>& list = Global<TypedBus>().listeners[messageClass];
    // The table is never emptied, so listeners whose owners left without dropping them are swept here.
    std::erase_if(list, [](const Listener& entry) { return !entry; });
    list.push_back(std::move(listener));
}

std::vector<MessageManager::Listener> MessageManager::getLs(std::type_index messageClass) {
    return Global<TypedBus>().listeners[messageClass];
}

void MessageManager::dispatch(const GameMessage& message) {
    // `getLs` returns a copy, so a listener may add or drop listeners here without disturbing the
    // loop; the change counts from the next send.
    for (const Listener& listener : getLs(typeid(message))) listener(message);
}

void MessageManager::dropLs(const Listener& listener) {
    for (auto& [messageClass, list] : Global<TypedBus>().listeners) {
        const auto found = std::ranges::find(list, listener);
        if (found == list.end()) continue;
        list.erase(found);
        // The erase has invalidated iterators into this list, and one call drops one occurrence at
        // most.
        return;
    }
}

size_t MessageManager::listenerCount() {
    size_t count = 0;
    for (const auto& [messageClass, list] : Global<TypedBus>().listeners) count += list.size();
    return count;
}

}  // namespace vuror
