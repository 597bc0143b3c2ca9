/*
 * Routes the scripts' listeners for server replies into three global caches, each of which is tied
 * to the bus functions that add and remove its kind. Plain view listeners, view listeners with a
 * caller object and model listeners are kept apart. A listener must therefore be removed through
 * the counterpart of the method that added it.
 */
#include "scripting/ScriptListeners.h"

#include "core/message/WebMessageManager.h"

namespace vuror {
namespace {

// The two view caches use the same pair of bus functions and differ just in which registrations
// they record: those with a caller object, and those without.
struct WebCaches {
    ListenerCache viewWithCaller{&WebMessageManager::AddListener_view, &WebMessageManager::RemoveListener_view};
    ListenerCache view{&WebMessageManager::AddListener_view, &WebMessageManager::RemoveListener_view};
    ListenerCache model{&WebMessageManager::AddListener_model, &WebMessageManager::RemoveListener_model};
};

}  // namespace

void CWebMessageManager::RegistMessage(int code) {
    WebMessageManager::RegistMessage(code);
}

void CWebMessageManager::AddListener_model(int code, const Value& callbackLuaFunction) {
    cachedModelListen().Add(code, callbackLuaFunction);
}

void CWebMessageManager::AddListener_view(int code, const Value& callbackLuaFunction) {
    cachedViewListen().Add(code, callbackLuaFunction);
}

void CWebMessageManager::AddListener_viewForClassFunction(int code, const Value& callbackLuaFunction,
                                                          const Value& obj) {
    cachedListen().Add(code, callbackLuaFunction, obj);
}

void CWebMessageManager::RemoveListener_model(int code, const Value& callbackLuaFunction) {
    cachedModelListen().Remove(code, callbackLuaFunction);
}

void CWebMessageManager::RemoveListener_view(int code, const Value& callbackLuaFunction) {
    cachedViewListen().Remove(code, callbackLuaFunction);
}

// Pass the same object as on adding: the cache is given both the function and the caller to find
// the entry by.
void CWebMessageManager::RemoveListener_viewForClassFunction(int code, const Value& callbackLuaFunction,
                                                             const Value& obj) {
    cachedListen().Remove(code, callbackLuaFunction, obj);
}

// Clears the listeners of all three kinds but does not undo RegistMessage for any code.
void CWebMessageManager::RemoveAllCachedListenMessage() {
    cachedListen().Clear();
    cachedViewListen().Clear();
    cachedModelListen().Clear();
}

// Despite the short name, this holds just the view listeners with a caller. It returns a reference
// because the script bindings replace the entries through it.
ListenerCache& CWebMessageManager::cachedListen() {
    return Global<WebCaches>().viewWithCaller;
}

ListenerCache& CWebMessageManager::cachedViewListen() {
    return Global<WebCaches>().view;
}

ListenerCache& CWebMessageManager::cachedModelListen() {
    return Global<WebCaches>().model;
}

}  // namespace vuror
