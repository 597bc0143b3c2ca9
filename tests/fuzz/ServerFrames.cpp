// The stream a game server sends: frames of an 8-byte head and the body that it announces, which the head may mark as
// compressed. Each frame goes as the socket's reader cuts it to the handler that the script socket joins to the game
// socket, which inflates it. The pump logs a failed frame and goes on with the next.

#include <algorithm>
#include <stdexcept>

#include "fuzz/FuzzSupport.h"
#include "scripting/net/GameSocket.h"
#include "scripting/net/LuaSocket.h"

using namespace vuror;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    LuaSocket::getInstance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view stream = fuzz::Input(data, size);
    while (stream.size() >= NetPacket::HEAD_LENG) {
        NetPacket packet;
        std::copy_n(stream.begin(), NetPacket::HEAD_LENG, packet.headBuffer.begin());
        stream.remove_prefix(NetPacket::HEAD_LENG);
        // The reader hangs up on a bad head, and a body cut short ends with the connection.
        if (!packet.Decode() || packet.bodyBuffer.size() > stream.size()) break;
        packet.bodyBuffer.assign(stream.substr(0, packet.bodyBuffer.size()));
        stream.remove_prefix(packet.bodyBuffer.size());
        try {
            GameSocket::getInstance().ResponseCb(packet.headBuffer, packet.bodyBuffer);
        } catch (const std::runtime_error& error) {
            fuzz::Refused(error);  // A body that does not inflate.
        }
    }
    return 0;
}
