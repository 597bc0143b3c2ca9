/*
 * Turns the in-cast phase into child actions. The base routine looks at the logic type: ShanShuo
 * goes through PlayBlink, the rest through PlayLogic, whose result is added as a reporting child.
 * The critical and passive variants override the routine, so they ignore the logic type and play
 * performs from the row's lists, provided the skill type is Attck or Skill.
 */
#include "skill/action/StartSkillAction.h"

#include "core/log/ClientLogger.h"
#include "data/SkillData.h"
#include "skill/action/ActionManager.h"
#include "skill/logic/FaLisheQuAction.h"
#include "skill/logic/HuoYanBaoHongAction.h"
#include "skill/logic/JianRengFengBaoAction.h"
#include "skill/logic/MultiSkillAction.h"
#include "skill/logic/RenWuAction.h"
#include "skill/logic/ShanShuoAction.h"
#include "skill/logic/SiWangLiHuanAction.h"
#include "skill/logic/TuxiAction.h"

namespace vuror {

Routine StartSkillAction::Attack_Coroutine() {
    // This type is kept apart because it cannot go without a position, and its child is added by
    // AddAction, not as a reporting one.
    if (skillData->skill_logic_type() == SkillLogicType::ShanShuo) {
        PlayBlink();
    } else {
        AddReportingAction(PlayLogic());
    }
    // Nothing here waits, so this statement is what makes the function a coroutine.
    co_return;
}

std::shared_ptr<BaseSkillAction> StartSkillAction::PlayLogic() const {
    using enum SkillLogicType;
    switch (skillData->skill_logic_type()) {
        case Attck:
        case Skill:
        // AnSha has a ready logic of its own, but its cast runs the plain one.
        case AnSha: return ActionManager::SimpleSkill(skillKey, action_unit, targetEntity, targetPosition);
        case TuXi: return ActionManager::TuXi(skillKey, action_unit, targetEntity);
        case SWCR: return ActionManager::MultiSkill(skillKey, action_unit, targetEntity, targetPosition);
        case RenWu: return ActionManager::RenWu(skillKey, action_unit, targetEntity, targetPosition);
        case SiLingMaiChong: return ActionManager::SiLingMaiChong(skillKey, action_unit, targetEntity);
        case FaLiSheQu: return ActionManager::FaLiSheQu(skillKey, action_unit, targetEntity);
        case JianRengFengBao: return ActionManager::JianRengFengBao(skillKey, action_unit);
        case JinDianLianJie: return ActionManager::JinDianLianJie(skillKey, action_unit, targetEntity);
        case HuoYanBaoHong: return ActionManager::HuoYanBaoHong(skillKey, action_unit, targetEntity);
        case SiWangLianHua: return ActionManager::SiWangLiHuan(skillKey, action_unit, targetEntity);
        case MorphSpecial: return ActionManager::AnMorphSpecialSkill(skillKey, action_unit, targetEntity);
        // A type without a logic yields null, which the caller hands on to AddReportingAction.
        default: return nullptr;
    }
}

void StartSkillAction::PlayBlink() {
    if (targetPosition) return AddAction(ActionManager::ShanShuo(skillKey, action_unit, *targetPosition));
    // Without a position there is nothing to start, so the action is stopped at once instead of
    // staying on without a child.
    ClientLogger::Error(" ShanShuo Error : No skillPos !!");
    Stop();
}

bool StartSkillAction::isAttackOrSkill() const {
    return skillData->skill_type() == SkillType::Attck || skillData->skill_type() == SkillType::Skill;
}

Routine StartSkillCritAction::Attack_Coroutine() {
    if (!isAttackOrSkill()) co_return;
    // The row's critical list is used when there is one; otherwise a critical cast plays the
    // normal start performs.
    const IdList& critical = skillData->crit_start_actions;
    PlayPerforms(critical ? critical : skillData->start_actions, Reports::HitsAndEnd);
}

Routine StartPassiveSkillAction::Attack_Coroutine() {
    if (!isAttackOrSkill()) co_return;
    // Asks for the end report only, where the critical start asks for hits as well.
    PlayPerforms(skillData->start_actions, Reports::End);
}

}  // namespace vuror
