/*
 * Keeps an arrow beside the player, turned toward a target, and shows or hides its particle system
 * each frame. Battle messages choose the target: the first enemy fills an empty one, and the
 * target's death starts a new search. The frame step reads `target` and `player`, which outside
 * code may also set and which may be null. The end of a game or round hides the arrow and clears
 * `update`, which stops the frame step.
 */
#include "ui/hud/Indicator2Boss.h"

#include "ai/FindTargetHelper.h"
#include "battle/MapManager.h"
#include "core/message/MessageFacades.h"
#include "core/settings/GlobalSettings.h"
#include "platform/particles/ParticleSystem.h"
#include "unit/Entity.h"

namespace vuror {

struct Indicator2Boss::Handler {
    int message;
    void (Indicator2Boss::*method)(const MobaMessage&);
};

// Subscribing and unsubscribing both walk this table, so a message added here is also removed on
// destruction.
const Indicator2Boss::Handler Indicator2Boss::kHandlers[] = {
    {BattleMessageType::Battle_Action_GameEnd, &Indicator2Boss::OnEnd},
    {BattleMessageType::Battle_Action_RoundEnd, &Indicator2Boss::OnEnd},
    {BattleMessageType::Battle_Spawn_FirstBLUnit, &Indicator2Boss::OnFirstEnemy},
    {EntityMessageType::Entity_Death, &Indicator2Boss::OnDeath},
};

Indicator2Boss::Indicator2Boss() : groundVector(0, GlobalSettings::sceneGroundHeight(), 0) {}

void Indicator2Boss::OnFirstFrame() {
    for (const Handler& handler : kHandlers) MessageFacade::AddListener(handler.message, {this, handler.method});
    particle = object().GetComponentInChildren<ParticleSystem>(Search::IncludeInactive);
}

void Indicator2Boss::OnDestruction() {
    for (const Handler& handler : kHandlers) MessageFacade::RemoveListener(handler.message, {this, handler.method});
}

// Leaves `target` as it was when nothing living is found, so a caller that wants the old one gone
// must clear it first.
void Indicator2Boss::FindEnemy() {
    if (!player) return;
    const UnitHandle closest =
        FindTargetHelper::findClosestTarget(player, player->position(), SkillTargetCamp::Enemy,
                                            TargetTag::BossAndMonster, EffectiveRangeType::AllMap, 0, 0);
    if (closest && closest->isLive()) target = closest->transform();
}

void Indicator2Boss::ShowParticle(bool shown) {
    if (particle) particle->object().SetActive(shown);
}

bool Indicator2Boss::ShouldShow() const {
    if (!target || !player) return false;
    // The slack is added to the distance: with an attack range of 5, a player who is not fighting
    // gets the arrow from 4.8 on, and a pursuing fighter beyond 9.8.
    const float distance = glm::distance(player->position(), target->position()) + kReachSlack;
    if (!player->isFighting()) return distance >= player->GetAttackRange(nullptr);
    return player->isPursue() && distance > kPursuitDistance;
}

void Indicator2Boss::OnFrame() {
    if (!update) return;
    // Runs before the null check so that a lost target or player also hides the arrow.
    ShowParticle(ShouldShow());
    if (!target || !player) return;
    Vec3 direction = target->position() - player->position();
    direction.y = 0;
    // A target straight above or below gives no direction: the arrow keeps its heading and stands at the feet.
    if (glm::dot(direction, direction) > 0) {
        direction = Normalized(direction);
        transform().SetRotation(LookRotation(direction));
    }
    transform().SetPosition(player->position() + direction * zOffset + groundVector);
}

void Indicator2Boss::OnEnd(const MobaMessage& /*message*/) {
    ShowParticle(false);
    update = false;
}

void Indicator2Boss::OnFirstEnemy(const MobaMessage& message) {
    const UnitHandle unit = dynamic_cast<Entity*>(message.Param().object());
    if (!target && unit && unit->isBL()) target = unit->transform();
}

void Indicator2Boss::OnDeath(const MobaMessage& message) {
    const UnitHandle dead = MapManager::Instance().GetUnit(message.UnitID());
    if (!dead || Handle(dead->transform()) != target) return;
    target = nullptr;
    FindEnemy();
}

}  // namespace vuror
