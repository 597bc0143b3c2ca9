/*
 * Measures round trips between the client's GameSocket and an echo server in the same process, in
 * batches of 100 frames that are all sent before any answer is awaited.
 */
#include <benchmark/benchmark.h>
#include <thread>

#include "devserver/GameServer.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "scripting/net/GameSocket.h"
#include "scripting/net/LuaSocket.h"

namespace vuror {
namespace {

using devserver::GameServer;

constexpr int kFramesPerBatch = 100;

/// Signed requests out and echoed answers back, through the pump. The larger bodies come back compressed.
void BM_FrameLoopback(benchmark::State& state) {
    ResetProcessState();
    const Log::Sink log = Log::SetSink([](LogKind, std::string_view) {});
    // Port 0 lets the system choose a free port, which server.port() then reports to Connect.
    const GameServer server(0, GameSocket::MESS_CODE(),
                            [] { return [](const Bytes& body) { return GameServer::Frame(body); }; });

    GameSocket& socket = GameSocket::getInstance();
    // Send loops count this up and the callback counts it down, so zero means that the whole batch
    // is answered.
    int unanswered = 0;
    socket.ResponseCb.Add([&](const NetPacket::Head& head, const Bytes& body) {
        if (head[GameSocket::ZIP_OFFSET] != 0) benchmark::DoNotOptimize(LuaSocket::Decompress(body));
        --unanswered;
    });
    const auto pump = [&] {
        std::this_thread::yield();
        socket.Update();
    };
    socket.Connect("127.0.0.1", server.port(), nullptr, nullptr);
    while (socket.state() == GameSocket::Status::CONNECTING) pump();

    const Bytes body(state.range(0), 'x');
    while (state.KeepRunningBatch(kFramesPerBatch)) {
        for (unanswered = 0; unanswered < kFramesPerBatch; ++unanswered) socket.Send(body);
        while (unanswered > 0 && socket.state() == GameSocket::Status::CONNECTED) pump();
        // The wait also ends when the socket leaves CONNECTED, so a lost connection is reported
        // instead of pumping forever.
        if (unanswered > 0) state.SkipWithError("the connection was lost");
    }
    state.SetItemsProcessed(state.iterations());
    // The old sink returns only after the reset, so whatever the reset logs is still swallowed.
    ResetProcessState();
    Log::SetSink(log);
}
BENCHMARK(BM_FrameLoopback)->Arg(64)->Arg(4096)->UseRealTime();

}  // namespace
}  // namespace vuror
