// The scripts' door to the game connection; one for the whole process. The scripts compose and decode every body: this
// class carries them, inflating those that are marked, and posts a decoded response to the web listeners.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/ScriptHandles.h"
#include "scripting/net/NetEvent.h"

namespace vuror::platform {
class ByteBuffer;
}

namespace vuror {

class LuaSocket final : public Tracked {
public:
    static LuaSocket& getInstance();
    /// The scripts' constructor. Throws when there is an instance already.
    static LuaSocket& New();

    void setLuaCallbackOnReceive(ScriptFunctionRef luaOnReceive) { luaOnReceive_ = std::move(luaOnReceive); }
    /// The functions are stored even when the game socket ignores the call.
    void Connect(const std::string& host, int port, ScriptFunctionRef onConnectL, ScriptFunctionRef onCloseL);
    void send(const ByteBuffer& msg);
    void Close();

    /// Tells the code's data listeners, then its view listeners, before it returns.
    void OnOK(int code, const Value& datas, const Value& diffDatas);

    /// Inflates one zlib stream. A missing end is accepted and bytes after the end are ignored; damaged data, or a
    /// result above `NetPacket::kMaxBodySize`, throws std::runtime_error.
    static Bytes Decompress(std::string_view data);

    void onConnect(bool b);
    void onClose();
    void handleResponse(const NetPacket::Head& head, const Bytes& body);

private:
    friend LuaSocket& platform::Global<LuaSocket>();
    LuaSocket();

    ScriptFunctionRef luaOnReceive_;
    ScriptFunctionRef onConnect_LUA;
    ScriptFunctionRef onClose_LUA;
};

}  // namespace vuror
