/*
 * Runs an active skill's cast as a routine of three phases, each of which locks the unit and then
 * waits. SetEntityState sets short locks before the routine starts; LockFor takes over phase by
 * phase. A phase with no time takes neither lock nor wait, but its actions and its change of phase
 * still happen.
 */
#include "skill/InitiativeSkill.h"

#include "core/message/MessageIds.h"
#include "skill/action/ActionManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

// These bridge the frame between the request and the routine's first step.
constexpr float kStartAiLock = 0.5f;
constexpr float kStartLock = 0.1f;
/// Keeps the AI from acting between two phases.
constexpr float kAiMargin = 0.1f;

}  // namespace

void InitiativeSkill::SetEntityState() {
    StopAndFaceAim();
    self->SetAICool(kStartAiLock, /*isReset=*/false);
    self->SetWaitCool(kStartLock, /*isReset=*/false);
    self->SetAttackCool(kStartLock, /*isReset=*/false);
}

void InitiativeSkill::ResetEntityState() {
    self->SetActionCool(0, /*isReset=*/true);
    self->SetAICool(0, /*isReset=*/true);
    self->SetWaitCool(0, /*isReset=*/true);
    self->SetSkillCool(0, /*isReset=*/true);
}

// With a time of 1.0 and a margin of 0.1 the AI is locked for 1.1 while the phase waits 1.0, so
// the next phase can renew the lock before it runs out. The last phase passes 0.
bool InitiativeSkill::LockFor(float time, float aiMargin) {
    if (!self || !(time > 0)) return false;
    self->SetSkillCool(time, /*isReset=*/true);
    self->SetAttackCool(time, /*isReset=*/false);
    self->SetAICool(time + aiMargin, /*isReset=*/true);
    return true;
}

Routine InitiativeSkill::doSkillPhrase_Coroutinue() {
    if (IsSkillOver() || EndIfCasterDied()) co_return;
    Post(EntityMessageType::Entity_Skill_PreStart);
    const SkillData& skill = row();

    ReadyCastSkill();
    if (LockFor(skill.castBefore, kAiMargin)) co_await Seconds{skill.castBefore};
    // No EndAction on false: the cast was interrupted already, or StopSkill has been called to
    // break it off.
    if (!doSkillPhrase_OnSkillPhrase1End()) co_return;

    StartCastSkill();
    if (LockFor(skill.castIn, kAiMargin)) {
        const SkillInterruptType yieldsTo = skill.interruptIn();
        const bool yieldsToItsCaster =
            yieldsTo == SkillInterruptType::Initiative || yieldsTo == SkillInterruptType::Force;
        if (!yieldsToItsCaster) self->SetWaitCool(skill.castIn, /*isReset=*/true);
        // Comes after the line above, so that a skill that allows movement wins over the row's
        // interrupt type.
        if (skill.isCanMoveInSkillCastin) self->SetWaitCool(0, /*isReset=*/true);
        co_await Seconds{skill.castIn};
    }

    skillCastPhase = SkillCastPhase::Cast_End;
    if (LockFor(skill.castEnd, 0)) co_await Seconds{skill.castEnd};
    EndAction();
}

bool InitiativeSkill::doSkillPhrase_OnSkillPhrase1End() {
    if (!self || isInterrupt) return false;
    const UnitHandle first = FirstTarget(attackTargets);
    // The target may have moved during the wait, so the point is taken afresh.
    if (IsSelectTarget() && first) attackPosition = first->position();
    // Checked before genericSet, so a cast that fails here costs nothing.
    if (!CheckCondition()) {
        ActionManager::StopSkill(skillKey(), self);
        return false;
    }
    genericSet();
    Post(EntityMessageType::Entity_Skill_Start);
    return true;
}

}  // namespace vuror
