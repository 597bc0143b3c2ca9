// Hands the game server's replies to their listeners, at once and not through the queue: first to the code's
// pre-handlers, then as a client message to its data listeners (code + 10000) or view listeners (code + 20000).
// Codes and listeners are wiped with the bus; pre-handlers last for the process.
#pragma once

#include <unordered_map>

#include "core/Singleton.h"
#include "core/message/MessageParams.h"
#include "core/message/MobaMessage.h"
#include "platform/base/Event.h"

namespace vuror {

class WebMessageManager : public Singleton<WebMessageManager> {
public:
    /// A code that is not registered reaches nobody; one registered twice is delivered twice.
    static void RegistMessage(int code);
    /// Listeners find the response, as an `OperationResponse` record, in the message's payload.
    static void SendMsg(int code, OperationResponse response, bool notifyView);

    static void AddListener_model(int code, MobaMessageFunc handler);
    static void RemoveListener_model(int code, const MobaMessageFunc& handler);
    static void AddListener_view(int code, MobaMessageFunc handler);
    static void RemoveListener_view(int code, const MobaMessageFunc& handler);
    /// A pre-handler is kept at most once for a code.
    static void AddListener_preHandler(int code, MobaMessageFunc handler);
    static void RemoveListener_preHandler(int code, const MobaMessageFunc& handler);

    static int Master_to_NotifyModel(int code);
    static int Master_to_NotifyView(int code);

    static void OnGetMsg(const MobaMessage& message);

private:
    std::unordered_map<int, Event<const MobaMessage&>> dicWebMessagePreHandler_;
};

/// The place for compiled pre-handlers. The scripts deal with these replies themselves, so all are empty.
class WebMessagePreHandler : public UnownedSingleton<WebMessagePreHandler> {
public:
    void Init() {}
    void PreHandler_WebCode_Attendance(const MobaMessage&) {}
    void PreHandler_WebCode_VipAttendance(const MobaMessage&) {}
    void PreHandler_WebCode_BuyShopGoods(const MobaMessage&) {}
    void PreHandler_WebCode_ReceiveSnapshotAward(const MobaMessage&) {}
    void PreHandler_WebCode_CompleteTask(const MobaMessage&) {}
    void PreHandler_WebCode_UpdateSmallMeleeTeam(const MobaMessage&) {}
};

}  // namespace vuror
