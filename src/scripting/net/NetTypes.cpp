/*
 * Publishes the networking classes to the scripts by binding name strings to C++ functions.
 * RegisterNetTypes runs three helpers, one for the socket, one for the file tools and one for the
 * channel classes. The strings are what scripts look up, so renaming a C++ method leaves scripts
 * working as long as its string stays. Small adapters stand where a script's argument types differ
 * from the C++ signature.
 */
#include "scripting/net/NetTypes.h"

#include "platform/base/TypeRegistry.h"
#include "platform/script/ByteBuffer.h"
#include "scripting/net/CommonSDKManager.h"
#include "scripting/net/IOTools.h"
#include "scripting/net/LuaSocket.h"

namespace vuror {
namespace {

void HandleResponse(LuaSocket& socket, const Bytes& headBytes, const Bytes& body) {
    NetPacket::Head head;
    // The copy below does not check its target: a longer head would write past the array, and a
    // shorter one would leave bytes unset.
    if (headBytes.size() != head.size()) throw std::invalid_argument("a head has 8 bytes");
    std::ranges::copy(headBytes, head.begin());
    socket.handleResponse(head, body);
}

void RegisterSocket(TypeRegistry& types) {
    // Construction goes through New, so a script that constructs a second socket gets an
    // exception. "send" is bound twice, for a ByteBuffer and for raw bytes, which are wrapped in
    // one first. Both tables of "OnOK" have an empty default. With the three handlers bound too, a
    // script can trigger them itself, without the server.
    types.Class<LuaSocket>("VurorUdidaz.Net.LuaSocket")
        .Factory(&LuaSocket::New)
        .StaticMethod("getInstance", &LuaSocket::getInstance)
        .StaticMethod("Decompress", [](const Bytes& data) { return LuaSocket::Decompress(data); })
        .Method("setLuaCallbackOnReceive", &LuaSocket::setLuaCallbackOnReceive)
        .Method("Connect", &LuaSocket::Connect)
        .Method("send", &LuaSocket::send)
        .Method("send", [](LuaSocket& socket, Bytes msg) { socket.send(ByteBuffer(std::move(msg))); })
        .Method("Close", &LuaSocket::Close)
        .Method("OnOK", &LuaSocket::OnOK, {Value(), Value()})
        .Method("onConnect", &LuaSocket::onConnect)
        .Method("onClose", &LuaSocket::onClose)
        .Method("handleResponse", &HandleResponse)
        .VisibleToScripts();
}

void RegisterIOTools(TypeRegistry& types) {
    // There is no factory, since the functions bound here are all static.
    types.Class<IOTools>("VurorUdidaz.Net.IOTools")
        .StaticMethod("ReadStringFromFile", &IOTools::ReadStringFromFile)
        .StaticMethod("ReadDecryptStringFromFile", &IOTools::ReadDecryptStringFromFile)
        .StaticMethod("WriteStringToFile", &IOTools::WriteStringToFile)
        .StaticMethod("WriteEncryptStringToFile", &IOTools::WriteEncryptStringToFile)
        .StaticMethod("CreateHash", &IOTools::CreateHash)
        .StaticMethod("isDict", &IOTools::isDict)
        .StaticMethod("GetDeviceID", &IOTools::GetDeviceID)
        .VisibleToScripts();
}

void RegisterChannel(TypeRegistry& types) {
    using Sdk = CommonSDKManager;
    // Bound with its two fields but, unlike the class below, without VisibleToScripts.
    types.Class<ChannelLogin>("Engine.ChannelLogin")
        .Field("uid", &ChannelLogin::uid)
        .Field("token", &ChannelLogin::token);
    // The two login callbacks take their ChannelLogin by value in a lambda, so the manager works
    // on a copy that lasts for the call.
    types.Class<Sdk>("CommonSDKManager")
        .StaticField("isSDKInit", &Sdk::isSDKInit)
        .StaticField("isSDKLogin", &Sdk::isSDKLogin)
        .StaticField("isListenEscapeKey", &Sdk::isListenEscapeKey)
        .StaticMethod("Init", &Sdk::Init)
        .StaticMethod("login", &Sdk::login)
        .StaticMethod("loginCustom", &Sdk::loginCustom)
        .StaticMethod("loginFailed", &Sdk::loginFailed)
        .StaticMethod("logout", &Sdk::logout)
        .StaticMethod("enterUserCenter", &Sdk::enterUserCenter)
        .StaticMethod("ChangeRoleInfo", &Sdk::ChangeRoleInfo)
        .StaticMethod("IsQuitGame", &Sdk::IsQuitGame)
        .StaticMethod("OnSureQuit", &Sdk::OnSureQuit)
        .StaticMethod("SetServerList", &Sdk::SetServerList)
        .StaticMethod("GetServerList", &Sdk::GetServerList)
        .StaticMethod("SelectService", &Sdk::SelectService)
        .StaticMethod("GetChannelID", &Sdk::GetChannelID)
        .StaticMethod("OnServerLoginSuc", [](ChannelLogin data) { Sdk::OnServerLoginSuc(data); })
        .StaticMethod("OnLogout", &Sdk::OnLogout)
        .StaticMethod("OnCallBack", &Sdk::OnCallBack)
        .StaticMethod("showToolBar", &Sdk::showToolBar)
        .StaticMethod("hideToolBar", &Sdk::hideToolBar)
        .StaticMethod("QuitGame", &Sdk::QuitGame)
        .StaticMethod("GetLastServiceList", &Sdk::GetLastServiceList)
        .StaticMethod("OnQ7LoginSuc", [](ChannelLogin data) { Sdk::OnQ7LoginSuc(data); })
        .VisibleToScripts();
}

}  // namespace

void RegisterNetTypes(TypeRegistry& types) {
    RegisterSocket(types);
    RegisterIOTools(types);
    RegisterChannel(types);
}

}  // namespace vuror
