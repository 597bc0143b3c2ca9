/*
 * Links script functions to the game socket. The constructor subscribes handleResponse to the
 * socket's responses, so a frame goes from there through Decompress, if marked, to the receive
 * function. Connect stores the scripts' two functions and passes its own onConnect and onClose,
 * which forward to them.
 */
#include "scripting/net/LuaSocket.h"

#define ZLIB_CONST
#include <zlib.h>

#include <fmt/format.h>

#include "core/message/WebMessageManager.h"
#include "platform/base/ValueConversion.h"
#include "platform/script/ByteBuffer.h"
#include "scripting/net/GameSocket.h"

namespace vuror {
namespace {

constexpr size_t kInflateStepSize = 16 * 1024;

/// Takes its own reference: the function may replace itself while it runs.
void CallIfSet(ScriptFunctionRef function, std::initializer_list<Value> arguments) {
    // An unset function drops the event silently: a response that arrives before the scripts have
    // set their receiver is lost.
    if (function) (*function)(arguments);
}

[[noreturn]] void ThrowInflateError(int code, const char* message) {
    const std::string text = fmt::format("Unknown error. Error code : {}", code);
    throw std::runtime_error(message ? text + " and message : " + message : text);
}

}  // namespace

LuaSocket::LuaSocket() {
    GameSocket::getInstance().ResponseCb.Add({this, &LuaSocket::handleResponse});
}

LuaSocket& LuaSocket::getInstance() {
    return Global<LuaSocket>();
}

LuaSocket& LuaSocket::New() {
    // This has to come before getInstance, which would create the instance or quietly return the
    // existing one.
    if (ExistingGlobal<LuaSocket>()) throw std::logic_error("Singleton Err!");
    return getInstance();
}

void LuaSocket::Connect(const std::string& host, int port, ScriptFunctionRef onConnectL, ScriptFunctionRef onCloseL) {
    onConnect_LUA = std::move(onConnectL);
    onClose_LUA = std::move(onCloseL);
    GameSocket::getInstance().Connect(host, port, {this, &LuaSocket::onConnect}, {this, &LuaSocket::onClose});
}

void LuaSocket::send(const ByteBuffer& msg) {
    GameSocket::getInstance().Send(msg.bytes());
}

void LuaSocket::Close() {
    GameSocket::getInstance().Close();
}

void LuaSocket::OnOK(int code, const Value& datas, const Value& diffDatas) {
    WebMessageManager::SendMsg(code, {code, datas}, false);
    WebMessageManager::SendMsg(code, {code, diffDatas}, true);
}

Bytes LuaSocket::Decompress(std::string_view data) {
    z_stream stream{.next_in = reinterpret_cast<const Bytef*>(data.data()), .avail_in = static_cast<uInt>(data.size())};
    if (const int code = inflateInit(&stream); code != Z_OK) ThrowInflateError(code, stream.msg);
    // Created once inflateInit has succeeded, so the zlib state is released on a throw as well as
    // on return.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> ender(&stream, inflateEnd);

    Bytes result;
    std::array<char, kInflateStepSize> output;
    // Z_BUF_ERROR means that the input is used up and nothing more will come.
    for (int code = Z_OK; code == Z_OK;) {
        stream.next_out = reinterpret_cast<Bytef*>(output.data());
        stream.avail_out = output.size();
        code = inflate(&stream, Z_SYNC_FLUSH);
        // An empty input makes no progress, so it gives Z_BUF_ERROR on the first pass and an empty
        // result.
        if (code != Z_OK && code != Z_STREAM_END && code != Z_BUF_ERROR) ThrowInflateError(code, stream.msg);
        // Tested on each pass and before appending, so a small body that inflates enormously is
        // stopped at most one step past the limit.
        if (stream.total_out > NetPacket::kMaxBodySize)
            ThrowInflateError(Z_MEM_ERROR, "the inflated body is too large");
        // The last step is usually part full: 40000 bytes arrive as 16384, 16384 and 7232.
        result.append(output.data(), output.size() - stream.avail_out);
    }
    return result;
}

void LuaSocket::onConnect(bool b) {
    CallIfSet(onConnect_LUA, {b});
}

void LuaSocket::onClose() {
    CallIfSet(onClose_LUA, {});
}

void LuaSocket::handleResponse(const NetPacket::Head& head, const Bytes& body) {
    const bool multi = head[GameSocket::MULTI_OFFSET] != 0;
    // A throw from Decompress leaves here before the receive function is called.
    ByteBuffer buffer(head[GameSocket::ZIP_OFFSET] != 0 ? Decompress(body) : body);
    CallIfSet(luaOnReceive_, {multi, ToValue(std::move(buffer))});
}

}  // namespace vuror
