// The ids of the message bus, one class of constants for each family. They are the contract with the scripts, so each
// is written down once, under ids/, and both these constants and the scripts' tables are made from that list.
#pragma once

#include <span>
#include <string_view>

namespace vuror {

#define MESSAGE_ID(name, value) static constexpr int name = value;

struct ClientMsg {
#include "core/message/ids/ClientMsg.inc"
};

struct BattleMessageType {
#include "core/message/ids/BattleMessageType.inc"
};

struct EntityMessageType {
#include "core/message/ids/EntityMessageType.inc"
};

struct UIMessageType {
#include "core/message/ids/UIMessageType.inc"
};

struct ActionMessageType {
#include "core/message/ids/ActionMessageType.inc"
};

struct GameMessageType {
#include "core/message/ids/GameMessageType.inc"
};

#undef MESSAGE_ID

struct MessageId {
    std::string_view name;
    int value;
};

/// The constants of one of the classes above, as data.
template <class Table>
std::span<const MessageId> MessageIdsOf();

}  // namespace vuror
