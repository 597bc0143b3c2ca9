// One connect attempt and the socket it leads to. The game socket and each pending operation own it jointly. Its public
// operations only hand work to the socket thread, where everything else happens, so it needs no locks.
#pragma once

#include <asio/ip/tcp.hpp>
#include <atomic>
#include <deque>
#include <memory>
#include <string>

#include "platform/base/Clock.h"
#include "scripting/net/NetEvent.h"

namespace vuror {

class SocketThread;

class NetConnection : public std::enable_shared_from_this<NetConnection> {
public:
    /// Both must outlive the connection's pending operations.
    NetConnection(IEventDispatcher& notifier, SocketThread& thread);

    /// Resolves the host and connects; pending work until the outcome is posted.
    void Connect(std::string host, int port);
    /// Frames leave whole and in order. With `awaitsAnswer` it is pending work until one more frame has been received.
    void Send(Bytes frame, bool awaitsAnswer);
    /// Frames that have not gone out are lost, and no further event is posted.
    void CloseConnection();
    /// Closes, and marks the events that it has posted already as void.
    void Dispose();
    bool isDisposed() const { return disposed_; }

private:
    void StartConnect(const std::string& host, int port);
    void HandleConnect(asio::error_code error);
    void PostSend();
    void HandleSend(asio::error_code error, size_t sent);
    void PostRecv();
    void HandleHeaderRecv(asio::error_code error, size_t received);
    void HandleBodyRecv(asio::error_code error, size_t received);
    void SetError();
    void Shut();
    void Notify(NetEvent::Type type, std::string message = {}, NetPacket packet = {});

    IEventDispatcher& notifier_;
    std::atomic<bool> disposed_ = false;

    asio::ip::tcp::socket socket_;
    bool closed_ = false;
    /// The front frame is the one in flight.
    std::deque<Bytes> sendBuffers_;
    NetPacket packet_;
    std::unique_ptr<PendingWork> connecting_;
    std::deque<std::unique_ptr<PendingWork>> unanswered_;
};

}  // namespace vuror
