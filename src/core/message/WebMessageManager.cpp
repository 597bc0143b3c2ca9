/*
 * Relays a reply in two deliveries, both inside the sender's call. The first has the web type and
 * reaches `OnGetMsg` if the code was registered; the second carries the same payload as a client
 * message under a shifted id. Data and view listeners are therefore ordinary client handlers on
 * the bus, while pre-handlers live in this class's own table.
 */
#include "core/message/WebMessageManager.h"

#include "core/message/MessageIds.h"
#include "core/message/MobaMessageManager.h"
#include "platform/base/ValueConversion.h"

namespace vuror {
namespace {

// Codes come from the server, so the sum must be defined for any of them.
int WrappingSum(int code, int offset) {
    // Added in 64 bits and then cut to 32, so a large code wraps: 2147483647 + 10000 becomes
    // -2147473649.
    return static_cast<int>(int64_t{code} + offset);
}

}  // namespace

void WebMessageManager::RegistMessage(int code) {
    MobaMessageManager::RegistWebMessage(code, &OnGetMsg);
}

void WebMessageManager::SendMsg(int code, OperationResponse response, bool notifyView) {
    MobaMessageManager::ExecuteMsg(MobaMessageManager::GetWebMessage(code, ToValue(std::move(response)), notifyView));
}

// Registers under the shifted id, so code 5 is heard as client message 10005. Removal must shift
// the code in the same way to find the handler.
void WebMessageManager::AddListener_model(int code, MobaMessageFunc handler) {
    MobaMessageManager::RegistMessage(Master_to_NotifyModel(code), std::move(handler));
}

void WebMessageManager::RemoveListener_model(int code, const MobaMessageFunc& handler) {
    MobaMessageManager::UnRegistMessage(Master_to_NotifyModel(code), handler);
}

void WebMessageManager::AddListener_view(int code, MobaMessageFunc handler) {
    MobaMessageManager::RegistMessage(Master_to_NotifyView(code), std::move(handler));
}

void WebMessageManager::RemoveListener_view(int code, const MobaMessageFunc& handler) {
    MobaMessageManager::UnRegistMessage(Master_to_NotifyView(code), handler);
}

void WebMessageManager::AddListener_preHandler(int code, MobaMessageFunc handler) {
    auto& preHandlers = Instance().dicWebMessagePreHandler_[code];
    if (!preHandlers.Contains(handler)) preHandlers.Add(std::move(handler));
}

void WebMessageManager::RemoveListener_preHandler(int code, const MobaMessageFunc& handler) {
    Instance().dicWebMessagePreHandler_[code].Remove(handler);
}

int WebMessageManager::Master_to_NotifyModel(int code) {
    return WrappingSum(code, ClientMsg::NotifyModel_master_begin);
}

int WebMessageManager::Master_to_NotifyView(int code) {
    return WrappingSum(code, ClientMsg::NotifyView_master_begin);
}

void WebMessageManager::OnGetMsg(const MobaMessage& message) {
    if (message.MessageType() != MobaMessageType::WebCode) return;
    const int code = message.ID();
    // Looked up with `find`, so a reply without pre-handlers adds no entry to the table.
    const auto& preHandlers = Instance().dicWebMessagePreHandler_;
    // Pre-handlers get the original message, with the server's code as its id. One that throws
    // keeps the reply from the listeners below.
    if (const auto found = preHandlers.find(code); found != preHandlers.end()) found->second(message);

    const int id = message.notifyView ? Master_to_NotifyView(code) : Master_to_NotifyModel(code);
    MobaMessageManager::ExecuteMsg(MobaMessageManager::GetMessage(id, message.Param()));
}

}  // namespace vuror
