/*
 * Runs the shared `GameSocket` against a local echo server and checks framing, signing, connection
 * states and callbacks. Received bodies and connection events go into one list, `heard`, so a test
 * can assert their order relative to each other. `Update` delivers bodies and connect outcomes,
 * and `Hear` calls it until enough entries exist and then empties the list.
 * `PendingWork::WaitForAll` finishes background work without delivering it, which lets a test act
 * while results are still waiting.
 */
#include "scripting/net/GameSocket.h"

#include <thread>
#include <tuple>

#include "devserver/GameServer.h"
#include "platform/assets/Package.h"
#include "platform/os/Crypto.h"
#include "scripting/net/UrlIPTypeChecker.h"
#include "support/PlatformTest.h"

namespace vuror {
namespace {

using devserver::GameServer;
using testing::ElementsAre;
using testing::IsEmpty;
using Status = GameSocket::Status;

constexpr const char* kConstant = "ABCDEFGHIJKLMNOPQRSTUVWXYZ01";

// The head is 8 bytes: the body length as a big-endian 32-bit number, then four zero bytes. For
// "before" it is 00000006 00000000.
Bytes PlainFrame(const Bytes& body) {
    return FromHex(fmt::format("{:08x}00000000", body.size())) + body;
}

/// Against a server that echoes each body.
class GameSocketTest : public PlatformTest {
protected:
    GameSocketTest() {
        // The client must hold the same constant as `server`, which checks the signature of each
        // frame with it.
        Package::Apply({.clientConstant = kConstant});
        socket.ResponseCb.Add([this](const NetPacket::Head&, const Bytes& body) { heard.push_back(body); });
    }

    void StartConnect(int port) {
        socket.Connect(
            "127.0.0.1", port, [this](bool ok) { heard.push_back(ok ? "<connected>" : "<failed>"); },
            [this] {
                heard.push_back("<closed>");
                whenClosed();
            });
    }

    void Connect() {
        // Taken before connecting, because the client can report success before the server has
        // counted the connection. Without the wait at the end, `SendToAll` or `DropConnections`
        // could miss the new client.
        const int connections = server.connectionCount();
        StartConnect(server.port());
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_THAT(Hear(1), ElementsAre("<connected>"));
        while (server.connectionCount() == connections) std::this_thread::yield();
    }

    /// Pumps until that many things have been heard, and takes them.
    std::vector<Bytes> Hear(size_t count) {
        // `Update` runs before the size is checked, so each call pumps at least once. One pump can
        // deliver a whole batch, so the result may hold more than `count` entries. After 20,000
        // rounds it gives up and returns what has come, and the caller's matcher then fails.
        for (int i = 0; i < 20'000 && (socket.Update(), heard.size() < count); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return std::exchange(heard, {});
    }

    /// Has the answers to these requests queued when it returns.
    void QueueAnswers(std::initializer_list<const char*> bodies) {
        // No `Update` runs here, so the answers stay undelivered until the test pumps.
        socket.SetLockstep(true);
        for (const char* body : bodies) socket.Send(body);
        ASSERT_TRUE(PendingWork::WaitForAll(20));
    }

    GameServer server{0, kConstant, [] { return PlainFrame; }};
    GameSocket& socket = GameSocket::getInstance();
    std::vector<Bytes> heard;
    Callback whenClosed;
};

TEST_F(GameSocketTest, FramesAreSignedOverTheTransformedBody) {
    // A client frame is 4 bytes of length, 4 more head bytes, a 16-byte MD5 signature and the
    // body. For "abc" the length is 00000003 and the body 616263 starts at byte 24. An empty body
    // is signed as well.
    EXPECT_EQ(ToHex(GameSocket::MakeLCPacket("abc")), "0000000301000101bc0887f604b01bdf804551b61b444e01616263");
    EXPECT_EQ(ToHex(GameSocket::MakeLCPacket("")), "000000000100010153783bae64039558914dfe1816a88417");
    const Bytes frame = GameSocket::MakeLCPacket(Bytes(258, 'a'));
    EXPECT_EQ(ToHex(frame.substr(0, 4)), "00000102");
    // The signature is taken over the constant and a transformed body, while the frame carries the
    // body unchanged. For 258 letters 'a' the hashed part is 257 zero bytes and then 'a' ^ 2.
    EXPECT_EQ(frame.substr(8, 16), Md5(kConstant + Bytes(257, '\0') + char{'a' ^ 2}));
}

TEST_F(GameSocketTest, BodiesOfAnySizeTravelWholeAndInOrder) {
    // Had this been queued instead of dropped, its echo would come first in the list compared
    // below.
    socket.Send("dropped while idle");
    Connect();
    // 6 << 20 is 6 MiB, which has to be put together from many reads. The empty body must still
    // give an entry of its own, and the zero bytes must not end a body early.
    const std::vector<Bytes> bodies{Bytes(6 << 20, 'x'), "", "b", Bytes(256, '\0')};
    for (const Bytes& body : bodies) socket.Send(body);
    // Compared with == inside EXPECT_TRUE, so that a failure does not print megabytes of text.
    EXPECT_TRUE(Hear(bodies.size()) == bodies);
    EXPECT_FALSE(Logged(kConstant));
}

TEST_F(GameSocketTest, ABodySentWhileConnectingIsDroppedWithoutAWord) {
    StartConnect(server.port());
    ASSERT_EQ(socket.state(), Status::CONNECTING);
    // Counted after the attempt has begun, so that lines logged by `Connect` itself are not blamed
    // on `Send`.
    const size_t lines = logLines().size();
    socket.Send("too early");
    EXPECT_EQ(logLines().size(), lines);
    EXPECT_THAT(Hear(1), ElementsAre("<connected>"));
    socket.Send("in time");
    EXPECT_THAT(Hear(1), ElementsAre("in time"));
}

TEST_F(GameSocketTest, TheServerHangsUpOnAWrongSignature) {
    Connect();
    // Changes the client's constant only. The server keeps the one it was built with, so the
    // signatures no longer agree.
    Package::Apply({.clientConstant = "another constant"});
    socket.Send("abc");
    EXPECT_THAT(Hear(1), ElementsAre("<closed>"));
    EXPECT_EQ(server.rejectedFrames(), 1);
    EXPECT_EQ(socket.state(), Status::IDLE);
}

TEST_F(GameSocketTest, AnImpossibleLengthClosesTheConnection) {
    // The second length, 0x04000001, is one byte above the limit. The good frame in front must
    // still be delivered before the close, and each round connects again, which shows that the
    // socket stays usable.
    for (const char* head : {"ffffffff00000000", "0400000100000000"}) {
        Connect();
        server.SendToAll(PlainFrame("before") + FromHex(head));
        EXPECT_THAT(Hear(2), ElementsAre("before", "<closed>"));
    }
}

TEST(NetPacketTest, AHeadMayAnnounceTheLargestBodyButNoMore) {
    // The limit is 0x04000000, or 64 MiB. `Decode` needs only the head and sizes `bodyBuffer` to
    // the announced length, so the refusal has to come before any body is read.
    const std::pair<const char*, std::optional<size_t>> heads[] = {
        {"00000000", 0}, {"04000000", NetPacket::kMaxBodySize}, {"04000001", std::nullopt}, {"ffffffff", std::nullopt}};
    for (const auto& [length, size] : heads) {
        NetPacket packet;
        const Bytes head = FromHex(std::string(length) + "00000000");
        std::copy(head.begin(), head.end(), packet.headBuffer.begin());
        EXPECT_EQ(packet.Decode() ? std::optional(packet.bodyBuffer.size()) : std::nullopt, size) << length;
    }
}

TEST_F(GameSocketTest, AFailedAttemptReportsFalseAndAllowsAnother) {
    // The temporary server is gone at the end of this statement, so nothing listens on its port
    // any more. 70,000 is above 65,535, the highest port number, and fails for a different reason.
    const int deadPort = GameServer(0, "", {}).port();
    for (const int port : {deadPort, 70'000}) {
        StartConnect(port);
        EXPECT_THAT(Hear(1), ElementsAre("<failed>"));
        EXPECT_EQ(TakeError(""), 1);
    }
    // The failure's own text, as it stands.
    EXPECT_THAT(logLines(), testing::IsSupersetOf({"Connection refused", "70000 is not a port"}));
    EXPECT_TRUE(Logged("Connent fail: Connection refused"));
    Connect();
}

TEST_F(GameSocketTest, TheOutcomeOfAnAbandonedAttemptIsNotAppliedToTheNext) {
    for (const int port : {server.port(), 70'000}) {
        StartConnect(port);
        // The attempt is over but its outcome has not been applied, since nothing has pumped yet.
        // `Close` abandons it at that point. If the old outcome were still applied, an extra
        // "<connected>" or "<failed>" would show up in the list below.
        ASSERT_TRUE(PendingWork::WaitForAll(20));
        socket.Close();
        StartConnect(server.port());
        ASSERT_TRUE(PendingWork::WaitForAll(20));
        EXPECT_THAT(Hear(2), ElementsAre("<closed>", "<connected>"));
        socket.Send("alive");
        EXPECT_THAT(Hear(1), ElementsAre("alive"));
        socket.Destroy();
    }
    TakeError("not a port");
}

TEST_F(GameSocketTest, TheCloseCallbackCanNeitherReconnectNorRecurse) {
    Connect();
    // Ignored because the socket is already connected. The "<closed>" entries below show that the
    // first callbacks are still in place.
    socket.Connect("127.0.0.1", 1, nullptr, nullptr);
    whenClosed = [this] {
        socket.Send("lost");
        socket.Close();
        StartConnect(server.port());
    };
    // Each outer `Close` reports once, which makes two entries. The `Send`, `Close` and
    // `StartConnect` inside the callback have no effect, so it neither recurses nor opens a second
    // connection.
    socket.Close();
    socket.Close();
    EXPECT_THAT(heard, ElementsAre("<closed>", "<closed>"));
    EXPECT_EQ(socket.state(), Status::IDLE);
    EXPECT_TRUE(PendingWork::WaitForAll(0));
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST_F(GameSocketTest, ItMayReconnectWhenThePeerCloses) {
    Connect();
    // Unlike after a local `Close`, a connect from within the callback takes effect here.
    whenClosed = [this] { StartConnect(server.port()); };
    server.DropConnections();
    EXPECT_THAT(Hear(2), ElementsAre("<closed>", "<connected>"));
}

TEST_F(GameSocketTest, CloseKeepsQueuedFramesForTheNextConnectButDestroyDropsThem) {
    Connect();
    QueueAnswers({"kept"});
    socket.Close();
    // `Hear` pumps at least once while the socket is closed, and "kept" does not appear. It is
    // delivered only after the next connect begins, ahead of "<connected>".
    EXPECT_THAT(Hear(1), ElementsAre("<closed>"));
    StartConnect(server.port());
    EXPECT_THAT(Hear(2), ElementsAre("kept", "<connected>"));

    QueueAnswers({"dropped"});
    socket.Destroy();
    // After `Destroy` the old close callback is gone too, so this reports nothing. The `Connect`
    // below expects "<connected>" alone, which proves that "dropped" was discarded.
    socket.Close();
    EXPECT_THAT(heard, IsEmpty());
    Connect();
}

TEST_F(GameSocketTest, ABatchSurvivesAFailingReceiverButNotADestroy) {
    // Added after the fixture's own receiver, so a body is already in `heard` when this one throws
    // or destroys. One pump delivers "fail", carries on after the exception, delivers "destroy"
    // and then discards "never".
    socket.ResponseCb.Add([this](const NetPacket::Head&, const Bytes& body) {
        if (body == "fail") throw std::runtime_error("bad body");
        if (body == "destroy") socket.Destroy();
    });
    Connect();
    QueueAnswers({"fail", "destroy", "never"});
    EXPECT_THAT(Hear(1), ElementsAre("fail", "destroy"));
    EXPECT_EQ(TakeError("bad body"), 1);
}

TEST_F(GameSocketTest, InLockstepTheNextPumpHasTheAnswer) {
    Connect();
    socket.SetLockstep(true);
    for (int i = 0; i < 50; ++i) {
        socket.Send("ping");
        // A single pump without any sleep must be enough. Fifty rounds give a race many chances to
        // show.
        socket.Update();
        ASSERT_EQ(std::ssize(heard), i + 1);
    }
}

TEST_F(GameSocketTest, ALiteralAddressIsKeptAndANameLookedUp) {
    // An address anywhere inside the text counts, while three numbers are too few.
    EXPECT_TRUE(UrlIPTypeChecker::IsIPAddress("gate-10.0.0.1.test"));
    EXPECT_FALSE(UrlIPTypeChecker::IsIPAddress("1.2.3"));
    EXPECT_EQ(UrlIPTypeChecker::CheckUrl("127.0.0.1").host, "127.0.0.1");
    EXPECT_TRUE(Logged("CheckUrl :127.0.0.1 InterNetwork"));
    // The platform's tag is the second piece of "address&&tag&&..."; here it only ever adds "ipv4" at the end.
    for (const auto& [host, expected, family] : {
             // Only an exact second piece "ipv6" selects IPv6 and is cut off. "ipv6x" does not
             // match, and in the last row "ipv4" is the second piece, so the later "ipv6" is
             // ignored and the host stays whole.
             std::tuple{"1.2.3.4&&ipv6", "1.2.3.4", UrlIPTypeChecker::ADDRESSFAM::IPv6},
             std::tuple{"1.2.3.4&&ipv6x", "1.2.3.4&&ipv6x", UrlIPTypeChecker::ADDRESSFAM::IPv4},
             std::tuple{"1.2.3.4&&ipv4&&ipv6", "1.2.3.4&&ipv4&&ipv6", UrlIPTypeChecker::ADDRESSFAM::IPv4},
         }) {
        const UrlIPTypeChecker::Address address = UrlIPTypeChecker::CheckUrl(host);
        EXPECT_EQ(address.host, expected) << host;
        EXPECT_EQ(address.family, family) << host;
    }
    // Which loopback address comes first depends on how the machine resolves the name.
    EXPECT_THAT(UrlIPTypeChecker::CheckUrl("localhost").host, testing::AnyOf("::1", "127.0.0.1"));
    EXPECT_EQ(UrlIPTypeChecker::CheckUrl("").host, "");
    EXPECT_EQ(TakeError("Can't get IP address"), 1);
}

}  // namespace
}  // namespace vuror
