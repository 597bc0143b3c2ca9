#pragma once
// How the scripts listen on the message bus and send to it: one class for each family of messages. A registration
// lasts until it is removed or its script state closes.

#include "core/message/MessageFacades.h"
#include "platform/base/Global.h"
#include "scripting/ListenerCache.h"

namespace vuror {

template <class BusFacade>
class ScriptMessageFamily {
public:
    static void AddListener(int code, const Value& callbackLuaFunction) {
        cachedListen().Add(code, callbackLuaFunction);
    }
    static void AddListenerForClassFunction(int code, const Value& callbackLuaFunction, const Value& obj) {
        cachedListen().Add(code, callbackLuaFunction, obj);
    }
    static void RemoveListener(int code, const Value& callbackLuaFunction) {
        cachedListen().Remove(code, callbackLuaFunction);
    }
    static void RemoveListenerForClassFunction(int code, const Value& callbackLuaFunction, const Value& obj) {
        cachedListen().Remove(code, callbackLuaFunction, obj);
    }
    static void RemoveAllCachedListenMessage() { cachedListen().Clear(); }
    static constexpr auto SendMsg = &BusFacade::SendMsg;

    static ListenerCache& cachedListen() { return Global<Cache>(); }

private:
    struct Cache : ListenerCache {
        Cache() : ListenerCache(&BusFacade::AddListener, &BusFacade::RemoveListener) {}
    };
};

using CBattleMessageManager = ScriptMessageFamily<BattleMessageManager>;
using CEntityMessageManager = ScriptMessageFamily<EntityMessageManager>;
using CGameMessageManager = ScriptMessageFamily<GameMessageManager>;
using CUIMessageManager = ScriptMessageFamily<UIMessageManager>;

/// The server's replies.
class CWebMessageManager {
public:
    /// Makes the replies with that code reach the data and view listeners.
    static void RegistMessage(int code);

    static void AddListener_model(int code, const Value& callbackLuaFunction);
    static void AddListener_view(int code, const Value& callbackLuaFunction);
    static void AddListener_viewForClassFunction(int code, const Value& callbackLuaFunction, const Value& obj);
    static void RemoveListener_model(int code, const Value& callbackLuaFunction);
    static void RemoveListener_view(int code, const Value& callbackLuaFunction);
    static void RemoveListener_viewForClassFunction(int code, const Value& callbackLuaFunction, const Value& obj);
    static void RemoveAllCachedListenMessage();

    /// The view listeners that have a caller.
    static ListenerCache& cachedListen();
    static ListenerCache& cachedViewListen();
    static ListenerCache& cachedModelListen();
};

}  // namespace vuror
