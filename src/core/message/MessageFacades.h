// The entry points of the four message families. They share one bus and differ only in what `SendMsg` fills in. Every
// send is queued: the message arrives at the next drain, which may still come in this frame.
//
//     EntityMessageManager::AddListener(EntityMessageType::Entity_Death, {this, &Spawner::OnDeath});
//     EntityMessageManager::SendMsg(EntityMessageType::Entity_Death, unitId, attacker);
#pragma once

#include "core/Singleton.h"
#include "core/message/MessageIds.h"
#include "core/message/MessageParams.h"
#include "core/message/MobaMessage.h"

namespace vuror {

class MessageFacade {
public:
    static void AddListener(int code, MobaMessageFunc handler);
    static void RemoveListener(int code, const MobaMessageFunc& handler);
};

class BattleMessageManager : public Singleton<BattleMessageManager>, public MessageFacade {
public:
    static void SendMsg(int code, Value param = {});
    static int BattleMsg_to_ClientMsg(int code) { return code; }
};

class EntityMessageManager : public Singleton<EntityMessageManager>, public MessageFacade {
public:
    static void SendMsg(int code, int unitId, Value param = {});
    static int EntityMsg_to_ClientMsg(int code) { return code; }
    static int CallbackCount(int code);
    static DamageParam GetDamageParam(UnitHandle attacker, float damage) { return {attacker, damage}; }
    static FontParam GetFontParam(int type, float damage) { return {type, damage}; }
};

class GameMessageManager : public Singleton<GameMessageManager>, public MessageFacade {
public:
    static void SendMsg(int code, Value param = {});
    static int GameMsg_to_ClientMsg(int code) { return code; }
};

class UIMessageManager : public Singleton<UIMessageManager>, public MessageFacade {
public:
    /// The delay counts game time, so it stands still in a pause.
    static void SendMsg(int code, Value param = {}, float delay = 0);
    static int UIMsg_to_ClientMsg(int code) { return code; }
};

}  // namespace vuror
