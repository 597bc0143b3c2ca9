/*
 * Leads missiles and a beam through a list of targets, with curTargetIndex as the place reached.
 * The flying forms move it on when they arrive or find the target dead, the beam by time alone.
 * Their coroutines replace the one in MissileAction and settle what follows the last target: the
 * dragon flies home to its caster, the splashes end. Splash damage goes through the high effect,
 * for which SputteringAction starts the performs and deals the wounds.
 */
#include "effect/projectile/TouringMissiles.h"

#include "core/util/StringUtils.h"
#include "data/HighEffectData.h"
#include "data/PerformData.h"
#include "data/SkillData.h"
#include "platform/base/Log.h"
#include "presentation/effect/PlayEffectAction.h"
#include "skill/Skill.h"
#include "skill/action/ActionManager.h"
#include "unit/DataChangeManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr float kTourSpeedFactor = 3;
constexpr float kHopInterval = 0.5f;
constexpr float kBeamInterval = 0.02f;

}  // namespace

void TouringMissileAction::OnPlay() {
    if (!Each(targetEntity).empty()) return MissileAction::OnPlay();
    Log::Info("==> {} Error : No Targets !! performId = {}", mActionName(), performId);
    Destroy();
}

UnitHandle TouringMissileAction::GetCurTarget() const {
    return IsPastTheEnd() ? UnitHandle() : (*targetEntity)[curTargetIndex];
}

std::optional<Vec3> TouringMissileAction::GetTargetPosition() {
    const UnitHandle target = GetCurTarget();
    return target ? std::optional(target->GetCenter()) : std::nullopt;
}

bool TouringMissileAction::CheckTargetExist() {
    return IsLiveUnit(GetCurTarget());
}

bool TouringMissileAction::StepToCurTarget() {
    // A row speed of 10 gives a step of 0.99 and an arrival distance of 0.495. The unit is used
    // without a check, so CheckTargetExist has to pass for the same index first.
    const float step = StepLength() * kTourSpeedFactor;
    return MoveDelta(GetCurTarget()->GetCenter(), step) <= MinDistance(step);
}

ActionRef TouringMissileAction::PlayHitEffect(size_t index, UnitHandle unit) const {
    if (!skillData || index >= Each(skillData->hit_actions).size()) return nullptr;
    const std::string& id = (*skillData->hit_actions)[index];
    return StringUtils::CheckValid(id) ? ActionManager::PlayEffect(id, unit) : nullptr;
}

Routine DragonMissileAction::Missile_Coroutine() {
    if (const float delay = GetPerformEffectDelay(action_unit, data.get()); delay > 0) co_await Seconds{delay};
    SetPosition();
    while (IsFlying()) {
        if (!CheckTargetExist()) {
            ++curTargetIndex;
        } else if (StepToCurTarget()) {
            // Past the end the current target is the caster, so this arrival is the return home.
            // The test has to come before the hit, which would otherwise be shown on the caster.
            if (IsPastTheEnd()) co_return OnEnd();
            OnHit(GetCurTarget());
            ++curTargetIndex;
            continue;
        }
        co_await Seconds{kStep};
    }
    Destroy();
}

UnitHandle DragonMissileAction::GetCurTarget() const {
    return IsPastTheEnd() ? action_unit : TouringMissileAction::GetCurTarget();
}

void DragonMissileAction::OnEnd() {
    AddAction(PlayHitEffect(1, action_unit));
    Destroy();
}

Routine SputteringMissileAction::Missile_Coroutine() {
    if (data->effect_delay() > 0) co_await Seconds{data->effect_delay()};
    SetPosition();
    // For targets that are live, dead and live, index 0 is hit, 1 is skipped at the cost of one
    // wait, 2 is hit, and 3 ends the loop. After a hit the next target is tried without a wait.
    while (IsFlying() && !IsPastTheEnd()) {
        if (!CheckTargetExist()) {
            ++curTargetIndex;
        } else if (StepToCurTarget()) {
            OnHit(GetCurTarget());
            ++curTargetIndex;
            continue;
        }
        co_await Seconds{kStep};
    }
    Destroy();
}

void SputteringMissileAction::OnHit(UnitHandle target) {
    if (!target) return;
    doDamageToTarget(target);
    // It is no child, so that it outlives the splash.
    PlayHitEffect(0, target);
}

void SputteringMissileAction::doDamageToTarget(UnitHandle target) {
    // Where IsMaster is false no damage is asked for, yet OnHit still plays the hit effect.
    if (!IsMaster()) return;
    if (!highEffAction) return Log::Error("highEffAction is null");
    highEffAction->DoDamage(target);
}

void SputteringMissileAction::OnDestroy() {
    MissileAction::OnDestroy();
    // Tied to the destruction and not to the end of the route, so the high effect also ends when
    // the splash is stopped early.
    if (highEffAction) highEffAction->Destroy();
}

Routine SputteringLinkAction::Missile_Coroutine() {
    if (data->effect_delay() > 0) co_await Seconds{data->effect_delay()};
    // The hops run in a routine of their own, which moves the index and destroys the action. They
    // start before the node is checked, so targets are hit even when there is nothing to draw on.
    // The loop below just redraws, about 25 times a hop.
    StartRoutine(doLinkJianShe());
    SetPosition();
    if (!gameObject()) co_return;
    const std::vector<Handle<LineRenderer>> beams =
        gameObject()->GetComponentsInChildren<LineRenderer>(Search::IncludeInactive);
    while (isActive) {
        for (const Handle<LineRenderer> beam : beams) {
            if (beam) LinkTargets(*beam, GetCurTarget(), GetPreTarget());
        }
        co_await Seconds{kBeamInterval};
    }
}

Routine SputteringLinkAction::doLinkJianShe() {
    for (; !IsPastTheEnd(); ++curTargetIndex) {
        OnHit(GetCurTarget());
        co_await Seconds{kHopInterval};
    }
    Destroy();
}

UnitHandle SputteringLinkAction::GetPreTarget() const {
    // With three targets the beam joins 0 and 2, then 1 and 0, then 2 and 1; a single target is
    // joined to itself. The list must not be empty, which OnPlay has made sure of.
    return curTargetIndex == 0 ? targetEntity->back() : (*targetEntity)[curTargetIndex - 1];
}

void SputteringLinkAction::LinkTargets(LineRenderer& lineRenderer, UnitHandle start, UnitHandle end) {
    if (!start || !end) return;
    lineRenderer.SetPoint(0, start->GetCenter());
    lineRenderer.SetPoint(1, end->GetCenter());
}

void SputteringAction::doStartHighEffect_Perform() {
    const Handle<Skill> skill = action_unit ? action_unit->getSkillByIndex(skillIndex) : nullptr;
    if (!skill || Each(targetList).empty()) return;
    for (const std::string& id : Each(performIds)) {
        // The first target is passed where a caster would stand, so the splash goes out from it,
        // and this object goes along as the source of damage.
        ActionManager::PlayPerformMustntLive(skill->skillKey(), id, FirstTarget(targetList), targetList, std::nullopt,
                                             true, this);
    }
}

void SputteringAction::DoDamage(UnitHandle target) {
    if (!data || !data->damage_ids || !target || !target->dataChange()) return;
    // The wound is dealt in the name of this effect's own unit, not of the target from which the
    // splash started.
    target->dataChange()->doBuffWoundAction(data->damage_ids, data->skill_level, action_unit);
}

}  // namespace vuror
