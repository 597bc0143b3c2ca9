// The one connection to the game server, kept for the whole process. It frames and signs what goes out, and hands what
// comes in to the main thread when it is pumped. It never reconnects and has no time-out: that is up to the scripts.
// docs/formats/server.md has the frames.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Event.h"
#include "scripting/net/NetEvent.h"

namespace vuror {

class SocketThread;

class GameSocket final : public IEventDispatcher {
public:
    enum class Status { IDLE = 0, CONNECTING = 1, CONNECTED = 2 };
    using ConnectDelegate = Delegate<void(bool)>;
    using CloseDelegate = Callback;
    using ResponseDelegate = Delegate<void(const NetPacket::Head&, const Bytes&)>;

    // Bytes of the server's head.
    static constexpr size_t ZIP_OFFSET = 5;
    static constexpr size_t MULTI_OFFSET = 6;

    static GameSocket& getInstance();
    GameSocket();
    ~GameSocket() override;

    /// Ignored unless idle.
    void Connect(const std::string& host, int port, ConnectDelegate onConnect, CloseDelegate onClose);
    /// Dropped unless connected.
    void Send(std::string_view message);
    /// Calls the close callback even without a connection, and before the state changes.
    void Close();
    /// Back to idle, forgetting the connection, the callbacks and everything queued. It calls nobody.
    void Destroy();
    /// The pump, once a frame. While idle it leaves the events queued.
    void Update();
    void PostEvent(NetEvent ev) override;

    Status state() const { return state_; }

    /// For stepped runs against a server that answers every request with one frame: an unanswered request counts as
    /// pending work, and the pump waits for it, so that each answer arrives in the same frame in every run.
    void SetLockstep(bool lockstep) { lockstep_ = lockstep; }

    /// The client constant, from the package's settings. Never log it.
    static const std::string& MESS_CODE();
    static Bytes MakeLCPacket(std::string_view aBody);
    static Bytes GetMD5Byte(std::string_view bytValue);

    Event<const NetPacket::Head&, const Bytes&> ResponseCb;
    int handleType = 0;

private:
    std::vector<NetEvent> TakeEvents();
    void ProcessEvent(const NetEvent& ev);
    void HandConnect(const std::shared_ptr<NetConnection>& conn, bool ok, const std::string& message);
    void HandleClose(const std::shared_ptr<NetConnection>& conn);
    void HandlePacket(const NetPacket& packet) const;

    /// Made by the first connect. It comes first because every connection must be gone before it is.
    std::unique_ptr<SocketThread> thread_;
    Status state_ = Status::IDLE;
    std::shared_ptr<NetConnection> conn_;
    ConnectDelegate connectCb_;
    CloseDelegate closeCb_;
    bool closing_ = false;
    bool lockstep_ = false;
    /// How often `Destroy` has run, so that the pump notices when a callback did it.
    int destroyCount_ = 0;

    std::mutex eventLock_;
    std::vector<NetEvent> events_;
};

}  // namespace vuror
