/*
 * Follows messages from Lua through `LuaSocket` and `GameSocket` to a development server and back
 * into the Lua table `received`. The fixture pumps `GameSocket` in a frame step and turns on
 * lockstep, so `RunFrames` is enough to collect the answers to requests. What the server sends
 * unasked has no request to wait for, so those tests use `Eventually`, which runs frames until a
 * Lua condition holds. `Decompress`, the message listeners and the single instance are tested
 * without a connection.
 */
#include "scripting/net/LuaSocket.h"

#include <thread>

#include "devserver/DevServer.h"
#include "platform/os/Crypto.h"
#include "scripting/net/GameSocket.h"
#include "scripting/net/NetTypes.h"
#include "scripting/support/ScriptingTest.h"

namespace vuror {
namespace {

using devserver::GameServer;
using testing::StrEq;
using testing::ThrowsMessage;

Bytes Deflated(const Bytes& body) {
    // Server frames carry a zlib stream after the head, so cutting off the head leaves input for
    // `Decompress`.
    return GameServer::Frame(body).substr(NetPacket::HEAD_LENG);
}

TEST(DecompressTest, TakesWhatAStreamHasAndRefusesDamage) {
    const Bytes body(100'000, 'x');
    const Bytes stream = Deflated(body);
    EXPECT_EQ(LuaSocket::Decompress(""), "");
    EXPECT_EQ(LuaSocket::Decompress(stream + "trailing"), body);
    // The last four bytes of a zlib stream are its checksum. The whole body comes before them, so
    // the stream is accepted without them.
    EXPECT_EQ(LuaSocket::Decompress(stream.substr(0, stream.size() - 4)), body);
    EXPECT_THAT([] { LuaSocket::Decompress("not zlib"); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Unknown error. Error code : -3 and message : incorrect header check")));
    // The zeros deflate to a short stream, so the limit must be applied to the inflated size. One
    // byte above `kMaxBodySize` is refused.
    EXPECT_THROW(LuaSocket::Decompress(Deflated(Bytes(NetPacket::kMaxBodySize + 1, '\0'))), std::runtime_error);
}

class LuaSocketTest : public ScriptingTest {
protected:
    LuaSocketTest() {
        RegisterNetTypes(types());
        GameSocket::getInstance().SetLockstep(true);
        FrameLoop::AddStep(Stage::UiEvents, [] { GameSocket::getInstance().Update(); });
    }

    void StartAndConnect() {
        // Read before connecting, so that the loop at the end can wait until the server has
        // counted this client. Until then `SendToAll` and `DropConnections` might not reach it.
        const int connections = server.game().connectionCount();
        StartLua(fmt::format("port = {}", server.game().port()));
        Do(R"(amf3, socket, received = require "amf3", VurorUdidaz.Net.LuaSocket.getInstance(), {}
              socket:setLuaCallbackOnReceive(function(multi, buffer)
                  table.insert(received, {multi = multi, bytes = buffer.bytes})
              end)
              socket:Connect("127.0.0.1", port, function(ok) connected = ok end, function() connected = false end))");
        RunFrames();
        ASSERT_EQ(Eval("connected"), Value(true));
        while (server.game().connectionCount() == connections) std::this_thread::yield();
    }

    /// For what the server sends unasked, which no frame waits for.
    bool Eventually(std::string_view condition) {
        return RunUntil(
            [&] {
                // Lets real time pass between frames, since the awaited data does not depend on
                // the frame loop.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return Eval(condition) == Value(true);
            },
            600);
    }

    devserver::DevServer server;
};

TEST_F(LuaSocketTest, AScriptLogsInAndHasItsStarsKept) {
    StartAndConnect();
    // `send` takes a `ByteBuffer` as well as plain text. The answers come in the order of the
    // requests, so received[n] belongs to the nth one. The second request names no user, yet its
    // stars end up under "ann", because the login came first on the same connection.
    Do(R"(socket:send(Engine.ByteBuffer.New(amf3.encode{code = 1001, uid = "ann", token = "key"}))
          socket:send(amf3.encode{code = 1203, stage = "s1", passed = true, stars = 2})
          socket:send("not AMF3"))");
    RunFrames();
    EXPECT_EQ(Eval("amf3.decode(received[1].bytes).data.heroes[5].configid"), Value("1005"));
    EXPECT_EQ(Eval("amf3.decode(received[2].bytes).diff.reward"), Value(200));
    EXPECT_EQ(Eval("amf3.decode(received[3].bytes).error"), Value("unknown request"));
    EXPECT_EQ(server.world().Player("ann")["stars"]["s1"], Value(2));
}

TEST_F(LuaSocketTest, AFrameSentByteByByteIsInflatedAndABrokenOneSkipped) {
    StartAndConnect();
    const Bytes body(2000, 'x');
    Bytes frame = GameServer::Frame(body);
    // A 2 in this byte makes the script see `multi` as true. The frame "plain" is left as it was
    // built and gives false.
    frame[GameSocket::MULTI_OFFSET] = 2;
    // The middle frame announces two body bytes, ffff, which are no zlib stream. It costs one
    // logged error and is skipped, and the frame after it still arrives whole, so the reader keeps
    // its place in the stream.
    for (const char byte : frame + FromHex("0000000200010000ffff") + GameServer::Frame("plain")) {
        server.game().SendToAll({byte});
        // The pause makes it likely that the bytes arrive in separate reads, so heads and bodies
        // have to be put together from pieces.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(Eventually("#received == 2"));
    EXPECT_EQ(Eval("received[1].multi and received[1].bytes"), Value(body));
    EXPECT_EQ(Eval("received[2].multi == false and received[2].bytes"), Value("plain"));
    EXPECT_EQ(TakeError("Error code : -3"), 1);

    server.game().DropConnections();
    EXPECT_TRUE(Eventually("connected == false"));
}

TEST_F(LuaSocketTest, OnOKTellsTheDataListenersThenTheViewListenersAtOnce) {
    Do(R"(trail = ""
          local Web = SF.CWebMessageManager
          local function Note(message)
              trail = trail .. message.ID .. ":" .. message.Param.OperationCode .. message.Param.Parameters .. " "
          end
          for _, code in ipairs{1203, 70000} do
              Web.RegistMessage(code)
              Web.AddListener_view(code, Note)
              Web.AddListener_model(code, Note)
              VurorUdidaz.Net.LuaSocket.getInstance():OnOK(code, "a", "b")
          end)");
    // IDs are the code plus 10000 for data listeners, which get "a", and plus 20000 for view
    // listeners, which get "b". The order holds although the view listener was added first.
    // `OperationCode` keeps only 16 bits: 70000 - 65536 = 4464, while the IDs are built from the
    // full 70000.
    EXPECT_EQ(Eval("trail"), Value("11203:1203a 21203:1203b 80000:4464a 90000:4464b "));
}

TEST_F(LuaSocketTest, ThereIsOnlyOne) {
    Do("LuaSocket = VurorUdidaz.Net.LuaSocket; first = LuaSocket.New()");
    EXPECT_EQ(Eval("first == LuaSocket.getInstance()"), Value(true));
    EXPECT_THAT(Eval("select(2, pcall(LuaSocket.New))").text(), testing::HasSubstr("Singleton Err!"));
    // A second receiver would hand each body to the scripts twice.
    EXPECT_EQ(GameSocket::getInstance().ResponseCb.size(), 1u);
}

TEST_F(LuaSocketTest, AfterARestartTheNewScriptsConnectAfresh) {
    StartAndConnect();
    // Leaves a request open, so that its answer can arrive when the Lua state that asked is
    // already closed.
    Do("socket:send('unanswered when the state closes')");
    lua->Close();
    RunFrames();
    // Drops the old connection and whatever is still queued, so that the new scripts start with
    // nothing received.
    GameSocket::getInstance().Destroy();

    StartAndConnect();
    EXPECT_EQ(server.game().connectionCount(), 2);
    EXPECT_EQ(Eval("#received"), Value(0));
}

}  // namespace
}  // namespace vuror
