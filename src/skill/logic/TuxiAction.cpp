/*
 * Hides the caster and sends it through a series of dashes, one target after another, each ending
 * in a hit that it reports to itself. `Vanish` stores the position and rotation and changes the
 * caster's state; `OnCasterReleased` undoes exactly that. `Dash` picks the targets and waits for
 * each `Strike` to finish before the next.
 */
#include "skill/logic/TuxiAction.h"

#include <algorithm>
#include <array>

#include "data/PerformData.h"
#include "data/SkillData.h"
#include "presentation/effect/PlayAnimAction.h"
#include "skill/action/ActionManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

/// Where each dash ends, from its target.
constexpr std::array<Vec3, 4> kDashOffsets{{{1, 0, -1}, {-1, 0, 1}, {-1, 0, -1}, {1, 0, 1}}};
constexpr float kStride = 1;

/// `TurnToTarget` refuses a unit whose controls are off.
void Face(Transform& unit, Vec3 point) {
    unit.LookAt({point.x, unit.position().y, point.z});
}

}  // namespace

Routine TuxiAction::Dash() {
    if (!skillData->start_actions) co_return;
    Vanish();

    const auto targets = Each(targetEntity);
    // The last start perform never dashes.
    const size_t steps = std::min(std::max<size_t>(skillData->start_actions->size(), 1) - 1, kDashOffsets.size());
    for (size_t step = 0; step < steps && !targets.empty() && action_unit; ++step) {
        // Once the targets run out the last one is struck again: two targets over four steps are
        // 0, 1, 1, 1.
        const UnitHandle target = targets[std::min(step, targets.size() - 1)];
        if (target) co_await Strike(step, target);
        if (IsStopped()) co_return;
    }
    OnActionEnd();
}

void TuxiAction::Vanish() {
    startPosition_ = action_unit->position();
    startRotation_ = action_unit->transform().rotation();
    action_unit->EnableAllRenders(false);
    TakeCaster();
    // Balanced by the `Remove` in `OnCasterReleased`.
    action_unit->WuDi().Add();
}

void TuxiAction::OnCasterReleased() {
    action_unit->transform().SetPosition(startPosition_);
    action_unit->transform().SetRotation(startRotation_);
    action_unit->EnableAllRenders(true);
    action_unit->WuDi().Remove();
}

Routine TuxiAction::Strike(size_t step, UnitHandle target) {
    const Vec3 dashPoint = target->position() + kDashOffsets[step];
    const std::string performId = EntryOf(skillData->start_actions, step);
    const auto animation = ActionManager::PlayAnim(performId, action_unit);
    const float strikeTime = animation && animation->data ? animation->data->action_time() : 0;
    ActionManager::PlayEffect(performId, target);

    // The point was fixed at the start, so a moving target is not followed. From 3.5 away the
    // strides leave 2.5, 1.5 and 0.5, which ends the loop.
    while (action_unit && glm::length(Flat(dashPoint - action_unit->position())) > kStride) {
        Face(action_unit->transform(), dashPoint);
        action_unit->transform().Translate(kForward * kStride);
        co_await Seconds{kStepTime};
    }
    // Either unit may have gone during the waits above.
    if (!action_unit || !target) co_return;

    Face(action_unit->transform(), target->position());
    OnSkillDamage(*this, OnlyTarget(target));
    ActionManager::PlayEffect(EntryOf(skillData->hit_actions, step), target);
    co_await Seconds{strikeTime};
}

void TuxiAction::OnSkillDamage(BaseSkillAction& reporter, const TargetList& targets) {
    BaseSkillAction::OnSkillDamage(reporter, targets);
    HandleHit(reporter.skillKey, targets);
}

}  // namespace vuror
