/*
 * Moves the caster towards a walkable point near the aim in a few shrinking steps, between a
 * departure and an arrival effect. The caster is taken before the first step and released after
 * the last.
 */
#include "skill/logic/ShanShuoAction.h"

#include <algorithm>

#include "data/SkillData.h"
#include "platform/base/Time.h"
#include "presentation/effect/PlayAnimAction.h"
#include "presentation/effect/PlayEffectAction.h"
#include "skill/action/ActionManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

enum StartPerform : size_t { kDeparture, kTrail, kArrival };

/// Times the remaining distance, per second.
constexpr float kSpeed = 10;
constexpr float kNearEnough = 0.2f;
// Ends the approach even when the caster is held up and never gets near enough.
constexpr int kMostSteps = 11;

}  // namespace

Routine ShanShuoAction::Dash() {
    if (!targetPosition) co_return;
    const UnitHandle caster = action_unit;
    const Vec3 aim{targetPosition->x, caster->position().y, targetPosition->z};
    const Vec3 dashPoint = caster->GetNearestWalkableNode(aim);

    const IdList& performIds = skillData->start_actions;
    AddAction(ActionManager::PlayAnim(EntryOf(performIds, kDeparture), caster));
    AddAction(ActionManager::PlayEffect(EntryOf(performIds, kDeparture), caster));
    AddAction(ActionManager::PlayEffect(EntryOf(performIds, kTrail), caster));
    TakeCaster();

    for (int step = 0; step < kMostSteps; ++step) {
        co_await Seconds{kStepTime};
        // The caster may have gone during the wait, so the handle is tested after each one.
        if (!caster) co_return;
        // A long frame must not carry it past the point.
        const float share = std::min(Time::delta() * kSpeed, 1.0f);
        // A frame of 0.05 s gives a share of 0.5, so 4 units left become 2, then 1.
        caster->Move(Flat(dashPoint - caster->position()) * share);
        if (glm::distance(caster->position(), dashPoint) <= kNearEnough) break;
    }
    ReleaseCaster();
    AddAction(ActionManager::PlayEffect(EntryOf(performIds, kArrival), caster));
}

}  // namespace vuror
