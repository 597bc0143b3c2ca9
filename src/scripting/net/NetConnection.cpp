/*
 * Runs one TCP connection as chains of asio callbacks on the socket thread. Connect leads through
 * StartConnect to HandleConnect, which starts a receive loop alternating between head and body;
 * sending is a second chain, driven by the queue. Errors in either chain end in SetError, and Shut
 * sets closed_, at which later callbacks stop. Handlers hold a shared pointer, so the object
 * outlives its pending operations.
 */
#include "scripting/net/NetConnection.h"

#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <functional>

#include "platform/base/Log.h"
#include "scripting/net/SocketThread.h"
#include "scripting/net/UrlIPTypeChecker.h"

namespace vuror {

using asio::ip::tcp;

NetConnection::NetConnection(IEventDispatcher& notifier, SocketThread& thread)
    : notifier_(notifier), socket_(thread.context()) {}

void NetConnection::Connect(std::string host, int port) {
    // Made on the caller's thread, before posting, so that the attempt counts as pending at once.
    connecting_ = std::make_unique<PendingWork>();
    asio::post(socket_.get_executor(), [self = shared_from_this(), host = std::move(host), port] {
        try {
            self->StartConnect(host, port);
        } catch (const std::exception& error) {
            // An exception that escaped here would leave the socket thread's run loop and end the
            // process. A port of 70000 is reported this way.
            Log::Error(error.what());
            self->Notify(NetEvent::Type::ConnectFail);
            self->Shut();
        }
    });
}

void NetConnection::Send(Bytes frame, bool awaitsAnswer) {
    auto pending = awaitsAnswer ? std::make_unique<PendingWork>() : nullptr;
    asio::post(socket_.get_executor(),
               [self = shared_from_this(), frame = std::move(frame), pending = std::move(pending)]() mutable {
                   if (self->closed_) return;
                   if (pending) self->unanswered_.push_back(std::move(pending));
                   self->sendBuffers_.push_back(std::move(frame));
                   // A size of 1 means that no write is in flight. Otherwise HandleSend starts
                   // this frame in its turn, since overlapping writes could mix their bytes.
                   if (self->sendBuffers_.size() == 1) self->PostSend();
               });
}

void NetConnection::CloseConnection() {
    asio::post(socket_.get_executor(), std::bind_front(&NetConnection::Shut, shared_from_this()));
}

void NetConnection::Dispose() {
    // The flag is set at once on the caller's thread, ahead of the posted close; the exchange lets
    // the first call alone post it.
    if (!disposed_.exchange(true)) CloseConnection();
}

void NetConnection::StartConnect(const std::string& host, int port) {
    const auto [address, family] = UrlIPTypeChecker::CheckUrl(host);
    Log::Info("Try connect {} {} {}", address, port, UrlIPTypeChecker::FamilyName(family));
    Log::Info("Connect {} {}", address, port);
    if (!std::in_range<uint16_t>(port)) throw std::out_of_range(fmt::format("{} is not a port", port));
    if (address.empty()) throw std::invalid_argument("There is no host to connect to");

    const tcp protocol = family == UrlIPTypeChecker::ADDRESSFAM::IPv6 ? tcp::v6() : tcp::v4();
    asio::error_code error;
    const auto found = tcp::resolver(socket_.get_executor())
                           .resolve(protocol, address, std::to_string(port), tcp::resolver::numeric_service, error);
    if (error) return HandleConnect(error);
    socket_.async_connect(*found.begin(), std::bind_front(&NetConnection::HandleConnect, shared_from_this()));
}

void NetConnection::HandleConnect(asio::error_code error) {
    if (closed_) return;
    if (error) {
        Log::Error(error.message());
        Notify(NetEvent::Type::ConnectFail, error.message());
        return Shut();
    }
    socket_.set_option(tcp::no_delay(true), error);
    // Posted before the pending work is released, so there is no moment with neither pending work
    // nor a queued outcome. HandleBodyRecv keeps the same order.
    Notify(NetEvent::Type::ConnectionOK);
    connecting_.reset();
    PostRecv();
}

void NetConnection::PostSend() {
    if (sendBuffers_.empty()) return;
    // The buffer is not copied: the front frame must stay in place until HandleSend. Appending to
    // a deque does not move it.
    asio::async_write(socket_, asio::buffer(sendBuffers_.front()),
                      std::bind_front(&NetConnection::HandleSend, shared_from_this()));
}

void NetConnection::HandleSend(asio::error_code error, size_t) {
    if (error || closed_) {
        sendBuffers_.clear();
        return SetError();
    }
    sendBuffers_.pop_front();
    PostSend();
}

void NetConnection::PostRecv() {
    asio::async_read(socket_, asio::buffer(packet_.headBuffer),
                     std::bind_front(&NetConnection::HandleHeaderRecv, shared_from_this()));
}

void NetConnection::HandleHeaderRecv(asio::error_code error, size_t) {
    // The first four head bytes are the body length, high byte first: 00 00 01 2C announces 300
    // bytes. A length of 0 completes the next read without waiting for data.
    if (error || closed_ || !packet_.Decode()) return SetError();
    asio::async_read(socket_, asio::buffer(packet_.bodyBuffer),
                     std::bind_front(&NetConnection::HandleBodyRecv, shared_from_this()));
}

void NetConnection::HandleBodyRecv(asio::error_code error, size_t) {
    if (error || closed_) return SetError();
    Notify(NetEvent::Type::ReceivePacket, {}, std::exchange(packet_, {}));
    if (!unanswered_.empty()) unanswered_.pop_front();
    PostRecv();
}

void NetConnection::SetError() {
    // A broken connection can fail both the read and the write; the first to get here posts the
    // one close event.
    if (closed_) return;
    Notify(NetEvent::Type::ConnectionClose);
    Shut();
}

void NetConnection::Shut() {
    // Closing aborts the pending operations, whose handlers run later and find this set.
    // sendBuffers_ is left to HandleSend, as a write in flight may still refer to its front.
    closed_ = true;
    asio::error_code error;
    socket_.close(error);
    if (error) Log::Error(error.message());
    connecting_.reset();
    unanswered_.clear();
}

void NetConnection::Notify(NetEvent::Type type, std::string message, NetPacket packet) {
    notifier_.PostEvent({type, shared_from_this(), std::move(message), std::move(packet)});
}

}  // namespace vuror
