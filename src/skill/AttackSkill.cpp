#include "skill/AttackSkill.h"

#include "core/message/MessageIds.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr float kLeadIn = 0.03f;
constexpr float kPhaseMargin = 0.01f;

}  // namespace

void AttackSkill::ResetEntityState() {
    self->SetAttackCool(0, /*isReset=*/true);
    self->SetAICool(0, /*isReset=*/true);
    self->SetWaitCool(0, /*isReset=*/true);
}

float AttackSkill::LockFor(float rowTime) {
    if (!self) return 0;
    const float scaled = rowTime * self->attack_timelenth() / (row().castBefore + row().castIn + row().castEnd);
    // Not a number when the row has no times at all.
    if (!(scaled > 0)) return 0;
    const float time = scaled + kPhaseMargin;
    self->SetAttackCool(time, /*isReset=*/false);
    self->SetAICool(time, /*isReset=*/false);
    return time;
}

Routine AttackSkill::doSkillPhrase_Coroutinue() {
    if (IsSkillOver() || !self || self->attack_speed() <= 0) co_return;
    Post(EntityMessageType::Entity_Attack_PreStart);
    co_await Seconds{kLeadIn};
    if (EndIfCasterDied()) co_return;

    ReadyCastSkill();
    if (const float time = LockFor(row().castBefore); time > 0) co_await Seconds{time};
    if (isInterrupt) co_return;
    Post(EntityMessageType::Entity_Attack_Start);

    StartCastSkill();
    if (const float time = LockFor(row().castIn); time > 0) {
        // The unit stands for the row's time, however fast it attacks.
        self->SetWaitCool(row().castIn, /*isReset=*/false);
        co_await Seconds{time};
    }

    skillCastPhase = SkillCastPhase::Cast_End;
    if (const float time = LockFor(row().castEnd); time > 0) co_await Seconds{time};
    EndAction();
}

}  // namespace vuror
