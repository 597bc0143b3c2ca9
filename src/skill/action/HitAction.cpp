/*
 * Picks the reaction of a struck unit by the row's first parameter and adds it as a child. A
 * missing row destroys the action at once, while a reaction that yields no child leaves it running
 * until its owner ends it.
 */
#include "skill/action/HitAction.h"

#include "data/PerformData.h"
#include "presentation/effect/PlayEffectAction.h"
#include "skill/action/ActionManager.h"

namespace vuror {
namespace {

/// The row's first parameter.
enum class Reaction { Effect = 0, LinkToCaster = 1, MissileToCaster = 2 };

}  // namespace

void HitAction::OnPlay() {
    BasePerformAction::OnPlay();
    doAction();
    RecordStart();
}

void HitAction::doAction() {
    if (!data) return Destroy();
    switch (static_cast<Reaction>(ToInt(data->effectParam1))) {
        case Reaction::Effect: return AddAction(ActionManager::PlayEffect(performId, action_unit));
        // The link runs from the struck unit to the caster, so without a caster there is nothing
        // to link to.
        case Reaction::LinkToCaster:
            if (casterUnit) AddAction(ActionManager::Link(skillKey, performId, action_unit, OnlyTarget(casterUnit)));
            return;
        case Reaction::MissileToCaster:
            return AddAction(ActionManager::AbsorbMissile(skillKey, performId, action_unit, casterUnit));
    }
}

}  // namespace vuror
