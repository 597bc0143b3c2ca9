/*
 * Keeps one game connection at a time and passes its events to the callbacks given to `Connect`.
 * Events are queued by `PostEvent` under a lock and handled in `Update`, which has to be called
 * regularly for anything to arrive. Connect and close events count only if they come from the
 * current `conn_`, so late ones from a replaced connection change nothing. Outgoing messages are
 * framed and signed by `MakeLCPacket`.
 */
#include "scripting/net/GameSocket.h"

#include "platform/assets/Package.h"
#include "platform/base/Failure.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/os/Crypto.h"
#include "scripting/net/NetConnection.h"
#include "scripting/net/SocketThread.h"

namespace vuror {

namespace {
constexpr std::string_view kClientFlags{"\x01\x00\x01\x01", 4};
constexpr double kLockstepLimitSeconds = 10;
}  // namespace

GameSocket& GameSocket::getInstance() {
    return Global<GameSocket>();
}

GameSocket::GameSocket() = default;

GameSocket::~GameSocket() {
    Destroy();
    if (thread_) thread_->Finish();
}

void GameSocket::Connect(const std::string& host, int port, ConnectDelegate onConnect, CloseDelegate onClose) {
    Log::Info("Try connect {} {}", host, port);
    // `closing_` is true while `Close` runs its callback, so a `Connect` made from inside that
    // callback is ignored.
    if (state_ != Status::IDLE || closing_) return;

    if (!thread_) thread_ = std::make_unique<SocketThread>();
    conn_ = std::make_shared<NetConnection>(*this, *thread_);
    connectCb_ = std::move(onConnect);
    closeCb_ = std::move(onClose);
    state_ = Status::CONNECTING;
    conn_->Connect(host, port);
}

void GameSocket::Send(std::string_view message) {
    // Outside the connected state the message is dropped without notice.
    if (state_ == Status::CONNECTED && conn_) conn_->Send(MakeLCPacket(message), lockstep_);
}

void GameSocket::Close() {
    if (closing_) return;
    // `conn_` is emptied first, so a close event still queued for this connection fails the test
    // in `HandleClose` and does not run the callback again.
    if (conn_) std::exchange(conn_, nullptr)->CloseConnection();
    closing_ = true;
    // Runs a copy, because the callback may call `Destroy`, which clears `closeCb_`.
    RunGuarded("the game socket's close callback", nullptr, CloseDelegate(closeCb_));
    closing_ = false;
    state_ = Status::IDLE;
}

// Unlike `Close`, this runs no callback: it forgets both and throws away the queued events.
void GameSocket::Destroy() {
    if (conn_) std::exchange(conn_, nullptr)->Dispose();
    state_ = Status::IDLE;
    connectCb_ = nullptr;
    closeCb_ = nullptr;
    ++destroyCount_;
    TakeEvents();
}

void GameSocket::Update() {
    if (state_ == Status::IDLE) return;
    if (lockstep_) PendingWork::WaitForAll(kLockstepLimitSeconds);

    const int destroyCount = destroyCount_;
    // The whole queue is taken at once, so the lock is not held during callbacks, and events
    // posted meanwhile wait for the next update.
    for (const NetEvent& ev : TakeEvents()) {
        // A callback may have called `Destroy`; the rest of the batch is then dropped. A count
        // also notices this when a new `Connect` followed.
        if (destroyCount_ != destroyCount) return;
        RunGuarded("a game socket event", nullptr, [&] { ProcessEvent(ev); });
    }
}

void GameSocket::PostEvent(NetEvent ev) {
    const std::lock_guard lock(eventLock_);
    events_.push_back(std::move(ev));
}

std::vector<NetEvent> GameSocket::TakeEvents() {
    const std::lock_guard lock(eventLock_);
    return std::exchange(events_, {});
}

void GameSocket::ProcessEvent(const NetEvent& ev) {
    if (ev.conn && ev.conn->isDisposed()) return;
    switch (ev.type) {
        case NetEvent::Type::ConnectFail: return HandConnect(ev.conn, false, ev.message);
        case NetEvent::Type::ConnectionOK: return HandConnect(ev.conn, true, {});
        case NetEvent::Type::ConnectionClose: return HandleClose(ev.conn);
        case NetEvent::Type::ReceivePacket: return HandlePacket(ev.packet);
    }
}

void GameSocket::HandConnect(const std::shared_ptr<NetConnection>& conn, bool ok, const std::string& message) {
    if (!conn || conn != conn_) return;
    // State and `conn_` are settled before the callback, so after a failure it can call `Connect`
    // again straight away.
    state_ = ok ? Status::CONNECTED : Status::IDLE;
    if (!ok) {
        Log::Warning("Connent fail: {}", message);
        conn_.reset();
    }
    connectCb_(ok);
}

void GameSocket::HandleClose(const std::shared_ptr<NetConnection>& conn) {
    if (!conn || conn != conn_) return;
    state_ = Status::IDLE;
    conn_.reset();
    closeCb_();
}

void GameSocket::HandlePacket(const NetPacket& packet) const {
    ResponseCb(packet.headBuffer, packet.bodyBuffer);
}

const std::string& GameSocket::MESS_CODE() {
    return Package::settings().clientConstant;
}

// The frame is length, flags, digest, then the unchanged body. The digest covers `MESS_CODE()` and
// a mixed copy of the body, each byte XORed with the next and the last with the low byte of the
// length. For "AB" the mixed bytes are 0x41^0x42 = 0x03 and 0x42^0x02 = 0x40.
Bytes GameSocket::MakeLCPacket(std::string_view aBody) {
    const size_t length = aBody.size();
    Bytes signedBytes = MESS_CODE();
    for (size_t i = 0; i < length; ++i) {
        const char next = i + 1 < length ? aBody[i + 1] : static_cast<char>(length);
        signedBytes += static_cast<char>(aBody[i] ^ next);
    }

    Bytes frame;
    // Four bytes, highest first: a body of 300 bytes gives 00 00 01 2C.
    for (const int shift : {24, 16, 8, 0}) frame += static_cast<char>(length >> shift);
    frame.append(kClientFlags).append(GetMD5Byte(signedBytes)).append(aBody);
    return frame;
}

Bytes GameSocket::GetMD5Byte(std::string_view bytValue) {
    return Md5(bytValue);
}

}  // namespace vuror
