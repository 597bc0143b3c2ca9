/*
 * Picks the ready logic for a cast from the row's logic type and adds it as a child, handing on
 * the key, caster, targets and position unchanged.
 */
#include "skill/action/ReadySkillAction.h"

#include "data/SkillData.h"
#include "skill/action/ActionManager.h"
#include "skill/logic/SimpleReadySkillAction.h"

namespace vuror {

void ReadySkillAction::doAction() {
    using enum SkillLogicType;
    switch (skillData->skill_logic_type()) {
        case Attck:
        case Skill:
        case TuXi:
        case SWCR:
        case RenWu:
        case SiLingMaiChong:
        case ShanShuo:
        case FaLiSheQu:
        case JianRengFengBao:
        case JinDianLianJie:
        case HuoYanBaoHong:
        case MorphSpecial:
            return AddAction(ActionManager::SimpleReadySkill(skillKey, action_unit, targetEntity, targetPosition));
        // The one type here with a ready logic of its own; the types above share the plain one.
        case AnSha:
            return AddAction(ActionManager::AnShaeadySkill(skillKey, action_unit, targetEntity, targetPosition));
        default: return;
    }
}

}  // namespace vuror
