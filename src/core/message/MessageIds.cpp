/*
 * Turns the id lists into arrays of name and value, one for each class of constants. The header
 * reads the same lists with another `MESSAGE_ID`, so an entry added to a list shows up in both.
 */
#include "core/message/MessageIds.h"

namespace vuror {

// An entry `MESSAGE_ID(Foo, 7)` becomes `{"Foo", 7},` here.
#define MESSAGE_ID(name, value) {#name, value},

// The header only declares the template, so each class needs a specialization like this one to be
// usable.
template <>
std::span<const MessageId> MessageIdsOf<ClientMsg>() {
    // Static, because the returned span points into the array after the call.
    static constexpr MessageId kIds[] = {
#include "core/message/ids/ClientMsg.inc"
    };
    return kIds;
}

template <>
std::span<const MessageId> MessageIdsOf<BattleMessageType>() {
    static constexpr MessageId kIds[] = {
#include "core/message/ids/BattleMessageType.inc"
    };
    return kIds;
}

template <>
std::span<const MessageId> MessageIdsOf<EntityMessageType>() {
    static constexpr MessageId kIds[] = {
#include "core/message/ids/EntityMessageType.inc"
    };
    return kIds;
}

template <>
std::span<const MessageId> MessageIdsOf<UIMessageType>() {
    static constexpr MessageId kIds[] = {
#include "core/message/ids/UIMessageType.inc"
    };
    return kIds;
}

template <>
std::span<const MessageId> MessageIdsOf<ActionMessageType>() {
    static constexpr MessageId kIds[] = {
#include "core/message/ids/ActionMessageType.inc"
    };
    return kIds;
}

template <>
std::span<const MessageId> MessageIdsOf<GameMessageType>() {
    static constexpr MessageId kIds[] = {
#include "core/message/ids/GameMessageType.inc"
    };
    return kIds;
}

#undef MESSAGE_ID

}  // namespace vuror
