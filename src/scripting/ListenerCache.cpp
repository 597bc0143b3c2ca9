/*
 * Wraps script functions in message handlers and remembers each pair, so that Remove and Clear can
 * hand the bus the handler it was given.
 */
#include "scripting/ListenerCache.h"

#include <algorithm>

#include "platform/base/ValueConversion.h"

namespace vuror {

void ListenerCache::Add(int code, const Value& function, const std::optional<Value>& caller) {
    const ScriptFunctionRef listener = function.function();
    if (!listener || !listener->isAlive()) return;
    const MobaMessageFunc handler = [listener, caller](const MobaMessage& message) {
        if (caller) {
            (*listener)({*caller, ToValue(message)});
        } else {
            (*listener)({ToValue(message)});
        }
    };
    listen_(code, handler);
    entries.push_back({code, function, handler, caller.value_or(Value())});
}

void ListenerCache::Remove(int code, const Value& function, const std::optional<Value>& caller) {
    const auto last = std::find_if(entries.rbegin(), entries.rend(), [&](const CachedListen& entry) {
        return entry.code == code && entry.callbackLuaFunction == function && (!caller || entry.caller == *caller);
    });
    if (last == entries.rend()) return;
    // Comes before the erase, which destroys the entry that holds mobaFunc.
    unlisten_(code, last->mobaFunc);
    // The base of a reverse iterator lies one past its element: for a match at index 2 it is 3,
    // and std::prev gives 2.
    entries.erase(std::prev(last.base()));
}

void ListenerCache::Clear() {
    // The list is emptied before the first unlisten_ call, so the loop runs over entries that
    // nothing else can change.
    for (const CachedListen& entry : std::exchange(entries, {})) unlisten_(entry.code, entry.mobaFunc);
}

}  // namespace vuror
