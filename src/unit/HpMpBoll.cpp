/*
 * Measures the distance to the player's hero each frame, starts to fly once near enough, and keeps
 * following even if the hero moves off again, until it is picked up and destroyed.
 */
#include "unit/HpMpBoll.h"

#include "battle/MapManager.h"
#include "core/message/MessageFacades.h"
#include "platform/base/Time.h"
#include "skill/action/ActionManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr float kAttractDistance = 6.1f;
constexpr float kPickUpDistance = 1.1f;
constexpr float kAcceleration = 5;

}  // namespace

void HpMpBoll::OnFrame() {
    const UnitHandle hero = MapManager::Instance().GetPlayer();
    if (!hero) return;
    const Vec3 aim = hero->GetCenter();
    const float distance = Distance(transform().position(), aim);
    if (!IsMove && distance < kAttractDistance) {
        IsMove = true;
        BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_AttractHpMp, &object());
    }
    if (!IsMove) return;

    // Speed starts at 1 and gains 5 a second, so after two seconds of flight it is 11.
    movespeed += Time::delta() * kAcceleration;
    if (distance < kPickUpDistance) return PickUp();
    transform().SetPosition(MoveTowards(transform().position(), aim, Time::delta() * movespeed));
}

void HpMpBoll::PickUp() {
    const std::string buffId = HpMp == kHealth ? "buff_HpBall_Reply" : "buff_SpBall_Reply";
    // Loops over a copy, so a change to the player list while buffs are added does not disturb it.
    for (UnitHandle hero : CopyOf(MapManager::Instance().GetPlayers())) ActionManager::AddBuff(buffId, 1, hero, hero);
    IsMove = false;
    Destroy(object());
}

}  // namespace vuror
