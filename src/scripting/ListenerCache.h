#pragma once
// The script functions that listen through one entry point of the bus, each with the handler that was made for it, so
// that the function alone is enough to remove it again.

#include <optional>
#include <vector>

#include "core/message/MobaMessage.h"

namespace vuror {

struct CachedListen {
    int code = 0;
    Value callbackLuaFunction;
    MobaMessageFunc mobaFunc;
    Value caller;
};

class ListenerCache {
public:
    using Listen = void (*)(int code, MobaMessageFunc handler);
    using Unlisten = void (*)(int code, const MobaMessageFunc& handler);

    ListenerCache(Listen listen, Unlisten unlisten) : listen_(listen), unlisten_(unlisten) {}

    /// The function is called with the caller, if one is given, and the message. A duplicate runs twice; anything but
    /// a function is ignored.
    void Add(int code, const Value& function, const std::optional<Value>& caller = std::nullopt);
    /// Takes the last match. Without a caller, any caller matches.
    void Remove(int code, const Value& function, const std::optional<Value>& caller = std::nullopt);
    void Clear();

    std::vector<CachedListen> entries;

private:
    Listen listen_;
    Unlisten unlisten_;
};

}  // namespace vuror
