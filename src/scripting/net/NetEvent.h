// What the socket thread hands to the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Platform.h"

namespace vuror {

class NetConnection;

/// One frame from the server.
struct NetPacket {
    static constexpr size_t HEAD_LENG = 8;
    /// Also the most that a compressed body may inflate to.
    static constexpr size_t kMaxBodySize = size_t{64} << 20;
    using Head = std::array<uint8_t, HEAD_LENG>;

    /// Sizes the body as the complete head announces. False for a negative or excessive length.
    bool Decode() {
        uint32_t length = 0;
        for (size_t i = 0; i < sizeof length; ++i) length = length << 8 | headBuffer[i];
        if (length > kMaxBodySize) return false;
        bodyBuffer.resize(length);
        return true;
    }

    Head headBuffer{};
    Bytes bodyBuffer;
};

struct NetEvent {
    enum class Type { ConnectFail = 0, ConnectionOK = 1, ConnectionClose = 2, ReceivePacket = 3 };

    Type type;
    std::shared_ptr<NetConnection> conn;
    /// For `ConnectFail`.
    std::string message;
    /// For `ReceivePacket`.
    NetPacket packet;
};

class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;
    /// Callable from any thread.
    virtual void PostEvent(NetEvent ev) = 0;
};

}  // namespace vuror
