/*
 * Plays the perform's effect and, step by step, lays that effect's line renderers through the
 * centres of the listed targets. doAction sets up the node, the animation, the effect and the
 * optional damage node, then hands over to Link_Coroutine, which redraws until the time is up, no
 * beam is left or the list is empty, and then destroys the action.
 */
#include "effect/projectile/LinkAction.h"

#include "data/PerformData.h"
#include "effect/damage/DamageAction.h"
#include "presentation/effect/EffectPlayer.h"
#include "presentation/effect/PlayAnimAction.h"
#include "presentation/effect/PlayEffectAction.h"
#include "skill/action/ActionManager.h"
#include "unit/Entity.h"

namespace vuror {

void LinkAction::OnPlay() {
    BasePerformAction::OnPlay();
    if (!data) return Destroy();
    doAction();
}

void LinkAction::doAction() {
    CreateNode(NodeType::SkillNode, performId);
    AddAction(ActionManager::PlayAnim(performId, action_unit));
    effectAction = ActionManager::PlayEffect(performId, action_unit, targetPosition);
    AddAction(effectAction);
    if (useCollider()) AddDamageAt(effectAction.get(), targetEntity);
    StartRoutine(Link_Coroutine());
}

std::vector<Handle<LineRenderer>> LinkAction::mLineRenders() const {
    if (!effectAction || !effectAction->mEffectPlayer) return {};
    return effectAction->mEffectPlayer->mLineRender();
}

Routine LinkAction::Link_Coroutine() {
    constexpr float kStep = ProjectileAction::kStep;
    const float effect_time = data->effect_time() + data->effect_delay();
    // The count starts at one step, so an effect time of 0.1 gives three passes, at 0.033, 0.066
    // and 0.099. A sum of 0 lifts the limit.
    for (float cur_time = kStep; effect_time == 0 || cur_time <= effect_time; cur_time += kStep) {
        const std::vector<Handle<LineRenderer>> beams = mLineRenders();
        if (beams.empty() || Each(targetEntity).empty()) break;
        for (const Handle<LineRenderer> beam : beams) {
            if (beam) SetLinkTargets(*beam);
        }
        co_await Seconds{kStep};
    }
    Destroy();
}

void LinkAction::SetLinkTargets(LineRenderer& lineRenderer) const {
    const bool startsAtCaster = static_cast<LinkType>(ToInt(data->effectParam1)) == LinkType::LinkWithTargetAndSelf;
    lineRenderer.SetPointCount(static_cast<int>(targetEntity->size()) + 1);
    for (int i = 0; i < lineRenderer.pointCount(); ++i) {
        // With the caster as start, two targets give the points caster, 0, 1. Otherwise they give
        // 0, 0, 1, so the count is the same in both cases.
        const UnitHandle unit = i == 0 && startsAtCaster ? action_unit : (*targetEntity)[std::max(i - 1, 0)];
        if (unit) lineRenderer.SetPoint(i, unit->GetCenter());
    }
}

}  // namespace vuror
