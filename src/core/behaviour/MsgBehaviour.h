// A behaviour that listens on the typed bus, and can call a method by name on the behaviours at and below its object.
#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/behaviour/BaseBehaviour.h"
#include "core/message/MessageManager.h"

namespace vuror {

class MsgBehaviour : public BaseBehaviour {
public:
    /// Calls the registered method `name` on every behaviour of each object in this tree, once for each MsgBehaviour
    /// on that object. The tree is looked at on the first call, and again only with `refresh`.
    void broadCastMsg(std::string_view name, bool refresh = false);

    /// `addMsgLs<HitObjDiedMsg>({this, &Aura::OnDied})`. A second listener for a class is refused with an error line,
    /// even after `dropMsgs`.
    template <class MessageClass>
    void addMsgLs(Delegate<void(const MessageClass&)> listener) {
        const auto typed = [listener](const GameMessage& message) {
            listener(static_cast<const MessageClass&>(message));
        };
        addMsgLs(typeid(MessageClass), {this, typed});
    }
    void addMsgLs(std::type_index messageClass, MessageManager::Listener listener);
    /// Takes all its listeners off the typed bus.
    void dropMsgs();

private:
    using Receivers = std::vector<Handle<MsgBehaviour>>;

    /// Shared with running broadcasts, since a receiver may refresh it.
    std::shared_ptr<const Receivers> msgChildren_;
    std::vector<std::pair<std::type_index, MessageManager::Listener>> msgLs_;
};

}  // namespace vuror
