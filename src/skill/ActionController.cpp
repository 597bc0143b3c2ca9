/*
 * Turns taunt and defend messages into casts of two fixed skills. SetListening connects the
 * handlers when the component starts and disconnects them when it exits. Each handler first checks
 * that the message concerns its own unit, and the two commands also need their skill to be off
 * cooldown.
 */
#include "skill/ActionController.h"

#include "battle/MapManager.h"
#include "core/message/MessageFacades.h"
#include "skill/Skill.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

const std::string kTauntSkill = "common_chaofeng";
const std::string kDefenceSkill = "common_fangyu";

}  // namespace

void ActionController::SetListening(bool listening) {
    // Repeating the current state does nothing, so a second OnInit does not register the handlers
    // twice.
    if (std::exchange(isListening_, listening) == listening) return;
    // One list serves both directions, so whatever was added is also removed.
    const std::pair<int, MobaMessageFunc> listeners[] = {
        {EntityMessageType::Entity_Control_Taunt, {this, &ActionController::OnGetMsg_Entity_Control_Taunt}},
        {EntityMessageType::Entity_Control_Defense, {this, &ActionController::OnGetMsg_Entity_Control_Defense}},
        {EntityMessageType::Entity_Skill_PreStart, {this, &ActionController::OnGetMsg_Entity_Skill_PreStart}},
    };
    for (const auto& [message, handler] : listeners) {
        if (listening) {
            EntityMessageManager::AddListener(message, handler);
        } else {
            EntityMessageManager::RemoveListener(message, handler);
        }
    }
}

bool ActionController::IsForMe(const MobaMessage& message) const {
    return self && message.UnitID() == self->unique_id && MapManager::Instance().GetUnit(message.UnitID());
}

bool ActionController::CanObey(const MobaMessage& message, const std::string& skillId) const {
    // Comes first, because it also makes sure that self is set before it is used below.
    if (!IsForMe(message)) return false;
    const Handle<Skill> skill = self->getSkillById(skillId);
    return skill && skill->IsCDTimeOver();
}

void ActionController::OnGetMsg_Entity_Control_Taunt(const MobaMessage& message) {
    if (CanObey(message, kTauntSkill)) self->Conjure(kTauntSkill, nullptr, std::nullopt);
}

void ActionController::OnGetMsg_Entity_Skill_PreStart(const MobaMessage& message) {
    if (!IsForMe(message)) return;
    // Nothing is done with the announcement yet.
}

void ActionController::OnGetMsg_Entity_Control_Defense(const MobaMessage& message) {
    // Tested before the interruption, so a defence that is still on cooldown does not break off
    // the current cast.
    if (!CanObey(message, kDefenceSkill)) return;
    self->InterruptAction(SkillInterruptType::Force);
    // The broken skill's lock would outlast it and refuse the defence.
    if (self->IsSkillCasting()) self->ResetConjure();
    self->Conjure(kDefenceSkill, nullptr, std::nullopt);
}

}  // namespace vuror
