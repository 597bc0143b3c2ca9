// The message bus. Its handler table and queue belong to the process, so anyone may listen and send at any time; this
// manager drains the queue once a frame, and wipes both when it is destroyed. Most code goes through the facades of
// MessageFacades.h.
//
// Handlers run in the order of registration, a duplicate twice. A delivery calls the handlers that it began with. The
// bus catches nothing: a failing handler ends its chain and this frame's drain, and the rest stays queued.
#pragma once

#include "core/FrameOrder.h"
#include "core/facade/Manager.h"
#include "core/message/MobaMessage.h"

namespace vuror {

class MobaMessageManager : public Manager {
public:
    static void RegistMessage(MobaMessageType type, int id, MobaMessageFunc handler);
    static void RegistMessage(int id, MobaMessageFunc handler);
    static void RegistWebMessage(int id, MobaMessageFunc handler);
    /// Removes the last equal handler, if there is one.
    static void UnRegistMessage(MobaMessageType type, int id, const MobaMessageFunc& handler);
    static void UnRegistMessage(int id, const MobaMessageFunc& handler);
    static void UnRegistWebMessage(int id, const MobaMessageFunc& handler);
    static int CallbackCount(int id);
    /// Every handler of every id and family, those whose owners are gone included.
    static size_t ListenerCount();
    /// Leaves everything in place: only the manager's destruction wipes the bus.
    static void ClearAll() {}

    static MobaMessage GetMessage(MobaMessageType type, int id, Value param, float delay, int unitId, bool notifyView);
    static MobaMessage GetMessage(int id, Value param, int unitId = 0);
    static MobaMessage GetMessage(int id, Value param, float delay);
    static MobaMessage GetWebMessage(int id, Value param, bool notifyView);

    /// Queues it. A message queued during a drain waits for the next one.
    static void DispatchMsg(MobaMessage message);
    /// Delivers it inside the call.
    static void ExecuteMsg(const MobaMessage& message);

    int frameOrder() const override { return frame_order::kMessageBus; }

protected:
    void OnCreation() override;
    void OnFrame() override;
    void OnDestruction() override;
};

}  // namespace vuror
