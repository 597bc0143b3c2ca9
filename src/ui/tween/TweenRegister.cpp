/*
 * Ties UI messages to tweens: a message name is resolved to an id through a script variable, and
 * each message heard then replays forwards or backwards according to its parameter.
 */
#include "ui/tween/TweenRegister.h"

#include "core/log/ClientLogger.h"
#include "core/message/MessageFacades.h"
#include "scripting/Util.h"

namespace vuror {
namespace {

bool AsksForForward(const MobaMessage& message) {
    // No parameter means forward; one that is not a boolean is logged and means backward.
    if (message.Param().isNull()) return true;
    const std::optional<bool> forward = ParseBool(message.Param().ToText());
    if (!forward) ClientLogger::Error("param not bool");
    return forward.value_or(false);
}

}  // namespace

void TweenRegister::OnCreation() {
    for (const Handle<Tweener>& tweener : tweeners) {
        if (tweener) tweener->RegisterEvents();
    }
}

std::optional<int> UiMessageTriggers::FindMessage(const std::string& name) {
    return ParseInt(Util::GetVariable("UIMessageType." + name).ToText());
}

Callback UiMessageTriggers::Listen(int id, Delegate<void(bool forward)> replay) {
    // Owned by the tweener, so it also goes with one that is destroyed before it was ever active.
    const MobaMessageFunc handler(replay.owner().Resolve(),
                                  [replay](const MobaMessage& message) { replay(AsksForForward(message)); });
    UIMessageManager::AddListener(id, handler);
    // Holds copies of id and handler, so it can remove the listener long after Listen() has
    // returned.
    return [id, handler] { UIMessageManager::RemoveListener(id, handler); };
}

}  // namespace vuror
