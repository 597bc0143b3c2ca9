/*
 * Accepts loopback TCP clients, checks each request frame and sends back what the connection's
 * session gives for its body. A connection loops through reading a head, reading a body and
 * answering; a failed check or a failed session ends the loop and closes the socket. All work on
 * connections runs on the one thread that runs the asio context, so they need no locks, and calls
 * from other threads are posted to it. The counters are atomic because other threads read them.
 */
#include "devserver/GameServer.h"

#include <zlib.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/os/Crypto.h"

namespace vuror::devserver {
namespace {

using asio::ip::tcp;

constexpr size_t kLengthSize = 4;
// The length is given explicitly because the text contains a zero byte, at which a plain literal
// would end.
constexpr std::string_view kClientFlags{"\x01\x00\x01\x01", 4};
constexpr size_t kSignatureSize = 16;
// 4 bytes of length, 4 of flags and 16 of signature make a head of 24 bytes.
constexpr size_t kHeadSize = kLengthSize + kClientFlags.size() + kSignatureSize;
constexpr size_t kMaxRequestSize = 16 << 20;

// compressBound gives the largest size the packed bytes can take; compress then writes the real
// size back into `size`, and the resize cuts off the unused rest.
std::string Deflate(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    packed.resize(size);
    return packed;
}

// Masks each byte with the one after it, and the last with the low byte of the length, then hashes
// the constant and the masked body. Going forwards in place works because the next byte is still
// unmasked when it is used. The body 01 02 03 becomes 03 01 00.
std::string Signature(const std::string& clientConstant, std::string body) {
    const auto lastMask = static_cast<char>(body.size());
    for (size_t i = 0; i < body.size(); ++i) {
        body[i] = static_cast<char>(body[i] ^ (i + 1 < body.size() ? body[i + 1] : lastMask));
    }
    return Md5(clientConstant + body);
}

}  // namespace

struct GameServer::State {
    void Accept();
    void ForEachConnection(std::function<void(Connection&)> action);

    std::string clientConstant;
    SessionFactory makeSession;
    std::atomic<int> connectionCount = 0;
    std::atomic<int> acceptedFrames = 0;
    std::atomic<int> rejectedFrames = 0;
    int port = 0;

    // Declared before the acceptor, so it is destroyed after it. Handlers still pending then are
    // destroyed with the context, and with them the connections they own.
    asio::io_context context{1};
    tcp::acceptor acceptor{context};
    // Weak, so that the list does not keep a finished connection open.
    std::vector<std::weak_ptr<Connection>> connections;
    std::thread thread;
};

/// One client. Its pending operations own it, so it closes when it starts no more of them.
class GameServer::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(State& server, tcp::socket socket)
        : server_(server), socket_(std::move(socket)), session_(server.makeSession()) {}

    void ReadFrame() { Read(head_, kHeadSize, &Connection::OnHead); }

    // Only one write runs at a time, as two at once could mix their bytes. Whatever arrives
    // meanwhile gathers in `waiting_`, and the finished write calls this again with nothing to add
    // to send it. `inFlight_` must not change while a write uses it.
    void Send(std::string_view bytes) {
        waiting_ += bytes;
        if (!inFlight_.empty() || waiting_.empty()) return;
        inFlight_.swap(waiting_);
        asio::async_write(socket_, asio::buffer(inFlight_),
                          [self = shared_from_this()](asio::error_code error, size_t) {
                              self->inFlight_.clear();
                              if (!error) self->Send({});
                          });
    }

    void HangUp() {
        asio::error_code ignored;
        // Closing makes the pending operations end with an error; their handlers then start
        // nothing new and release the connection. Bytes not yet written are lost.
        socket_.close(ignored);
    }

private:
    void Read(std::string& buffer, size_t size, void (Connection::*then)()) {
        buffer.resize(size);
        asio::async_read(socket_, asio::buffer(buffer),
                         [self = shared_from_this(), then](asio::error_code error, size_t) {
                             if (!error) ((*self).*then)();
                         });
    }

    void OnHead() {
        size_t length = 0;
        // The length is big-endian: 00 00 01 02 gives 258. The cast keeps a byte from 0x80 up from
        // being extended as a negative number.
        for (size_t i = 0; i < kLengthSize; ++i) length = length << 8 | static_cast<uint8_t>(head_[i]);
        // Checked before the body buffer is resized, so a head cannot ask for more than 16 MiB.
        if (length > kMaxRequestSize) return Reject("it is too long");
        if (head_.substr(kLengthSize, kClientFlags.size()) != kClientFlags) return Reject("its flags are wrong");
        Read(body_, length, &Connection::OnBody);
    }

    void OnBody() {
        // The signature is the last field of the head, so comparing the head's end is enough. It
        // needs the whole body and cannot be checked earlier.
        if (!head_.ends_with(Signature(server_.clientConstant, body_))) return Reject("its signature is wrong");
        ++server_.acceptedFrames;
        try {
            Send(session_(body_));
        } catch (const std::exception& error) {
            Log::Warning("The game server could not answer: {}", error.what());
            return HangUp();
        }
        // The next head is read without waiting for the answer to be written, but only after the
        // session has returned, so a client's requests are answered in order.
        ReadFrame();
    }

    void Reject(std::string_view reason) {
        Log::Warning("The game server rejected a frame: {}", reason);
        ++server_.rejectedFrames;
        HangUp();
    }

    State& server_;
    tcp::socket socket_;
    Session session_;
    std::string head_;
    std::string body_;
    std::string inFlight_;
    std::string waiting_;
};

void GameServer::State::Accept() {
    acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
        if (!error) {
            socket.set_option(tcp::no_delay(true), error);
            const auto connection = std::make_shared<Connection>(*this, std::move(socket));
            std::erase_if(connections, [](const auto& other) { return other.expired(); });
            connections.push_back(connection);
            ++connectionCount;
            connection->ReadFrame();
        }
        // Each accept takes one client, so the next must be started here, after a failed one too.
        Accept();
    });
}

void GameServer::State::ForEachConnection(std::function<void(Connection&)> action) {
    // Returns before the action has run. The lock on the weak pointer keeps the connection alive
    // while the action uses it.
    asio::post(context, [this, action = std::move(action)] {
        for (const auto& known : connections) {
            if (const auto connection = known.lock()) action(*connection);
        }
    });
}

GameServer::GameServer(int port, std::string clientConstant, SessionFactory makeSession)
    : state_(std::make_unique<State>()) {
    state_->clientConstant = std::move(clientConstant);
    state_->makeSession = std::move(makeSession);
    try {
        const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), static_cast<uint16_t>(port));
        state_->acceptor = tcp::acceptor(state_->context, endpoint);
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format(
            "The game server cannot listen on port {}: {}; give it another with --game-port, or 0 for a free one", port,
            error.what()));
    }
    // Read back from the socket, because for port 0 the system chooses the number.
    state_->port = state_->acceptor.local_endpoint().port();
    // Must come before the thread starts: without a pending operation, run() would return at once.
    state_->Accept();
    state_->thread = std::thread([this] { state_->context.run(); });
}

GameServer::~GameServer() {
    // The stop makes run() return without waiting for clients, and the join must finish before the
    // state is destroyed. The server must not be destroyed on its own thread, which cannot join
    // itself.
    state_->context.stop();
    state_->thread.join();
}

std::string GameServer::Frame(std::string_view body, bool multi) {
    const bool compressed = body.size() > kCompressAbove;
    const std::string payload = compressed ? Deflate(body) : std::string(body);
    std::string frame;
    // The length is that of the payload as sent, after any compression, and leaves out the 8 bytes
    // of the head. A body of 256 bytes goes out plain behind 00 00 01 00 and the flags; one of 257
    // is compressed.
    for (const int shift : {24, 16, 8, 0}) frame += static_cast<char>(payload.size() >> shift);
    frame += {0, static_cast<char>(compressed), static_cast<char>(multi), 0};
    return frame + payload;
}

int GameServer::port() const {
    return state_->port;
}

int GameServer::connectionCount() const {
    return state_->connectionCount;
}

int GameServer::acceptedFrames() const {
    return state_->acceptedFrames;
}

int GameServer::rejectedFrames() const {
    return state_->rejectedFrames;
}

void GameServer::SendToAll(std::string bytes) {
    state_->ForEachConnection([bytes = std::move(bytes)](Connection& connection) { connection.Send(bytes); });
}

void GameServer::DropConnections() {
    state_->ForEachConnection(&Connection::HangUp);
}

}  // namespace vuror::devserver
