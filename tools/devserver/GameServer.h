#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vuror::devserver {

/// The transport of the game server: TCP on loopback, served by one thread from construction to destruction. It checks
/// the head and the signature of every frame and hangs up on a client that sends a bad one. Every member may be called
/// from any thread.
class GameServer {
public:
    /// Gives the bytes to send back for one request body, usually one `Frame`. It runs on the server's thread; an
    /// exception hangs up.
    using Session = std::function<std::string(const std::string& body)>;
    /// Called for each new connection.
    using SessionFactory = std::function<Session()>;

    static constexpr size_t kCompressAbove = 256;

    /// Port 0 takes a free one. Throws std::runtime_error when the port is taken.
    GameServer(int port, std::string clientConstant, SessionFactory makeSession);
    ~GameServer();

    /// A server frame, compressed when the body is large.
    static std::string Frame(std::string_view body, bool multi = false);

    int port() const;
    /// Counted since the start.
    int connectionCount() const;
    int acceptedFrames() const;
    int rejectedFrames() const;

    /// Sends the bytes as they are to every client.
    void SendToAll(std::string bytes);
    void DropConnections();

private:
    class Connection;
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vuror::devserver
