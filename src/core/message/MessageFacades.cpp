/*
 * Forwards the facades' calls to the bus. Listeners and sends here all use the client type, so the
 * families are kept apart only by the values of their codes: a code used by two families would
 * reach the handlers of both.
 */
#include "core/message/MessageFacades.h"

#include "core/message/MobaMessageManager.h"

namespace vuror {

void MessageFacade::AddListener(int code, MobaMessageFunc handler) {
    MobaMessageManager::RegistMessage(code, std::move(handler));
}

void MessageFacade::RemoveListener(int code, const MobaMessageFunc& handler) {
    MobaMessageManager::UnRegistMessage(code, handler);
}

void BattleMessageManager::SendMsg(int code, Value param) {
    MobaMessageManager::DispatchMsg(MobaMessageManager::GetMessage(code, std::move(param)));
}

void EntityMessageManager::SendMsg(int code, int unitId, Value param) {
    // The int picks the `GetMessage` overload that takes a unit id; the message gets no delay.
    MobaMessageManager::DispatchMsg(MobaMessageManager::GetMessage(code, std::move(param), unitId));
}

int EntityMessageManager::CallbackCount(int code) {
    return MobaMessageManager::CallbackCount(code);
}

void GameMessageManager::SendMsg(int code, Value param) {
    MobaMessageManager::DispatchMsg(MobaMessageManager::GetMessage(code, std::move(param)));
}

void UIMessageManager::SendMsg(int code, Value param, float delay) {
    // The float picks the overload that takes a delay; the unit id stays 0.
    MobaMessageManager::DispatchMsg(MobaMessageManager::GetMessage(code, std::move(param), delay));
}

}  // namespace vuror
