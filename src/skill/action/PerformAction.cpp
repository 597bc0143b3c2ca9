/*
 * Chooses the action that shows a perform by the row's `effect_type`, creates it through
 * `ActionManager` and adds it as a child. `doAction` deals with the kinds that need special wiring
 * and leaves the others to `PlayDamagingKind`, whose result has its hits relayed. An unusable row
 * destroys the perform, which lets its parent finish.
 */
#include "skill/action/PerformAction.h"

#include "core/log/ClientLogger.h"
#include "data/PerformData.h"
#include "effect/projectile/TouringMissiles.h"
#include "skill/action/ActionManager.h"
#include "skill/action/HitAction.h"
#include "skill/action/SimpleAction.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

bool IsSplashOfType(const PerformData& row, SputteringType type) {
    // The comparison is exact, so a fractional parameter matches no type.
    return row.effectParam1 == static_cast<float>(type);
}

}  // namespace

void PerformAction::OnPlay() {
    BasePerformAction::OnPlay();
    doAction();
    RecordStart();
}

void PerformAction::doAction() {
    if (!data) {
        ClientLogger::Error(" #### perform error : cannot find {}", performId);
        return Destroy();
    }
    // A kind outside the range from `Normal` to `Darts` ends the perform now; otherwise it would
    // stay childless until its parent ends.
    if (data->effect_type < PerformType::Normal || data->effect_type > PerformType::Darts) return Destroy();

    const UnitHandle caster = action_unit;
    switch (data->effect_type) {
        case PerformType::Sputtering: return PlaySplash();
        case PerformType::ChongZhuang: return PlayCharge();
        case PerformType::Dragon:
            // The dragon, absorb and hit kinds are added by plain `AddAction`, so this perform
            // does not listen for hits from them.
            return AddAction(ActionManager::DragonMissile(skillKey, performId, caster, targetEntity));
        case PerformType::Absorb:
            // Aims at the unit that the caster killed last and leaves `targetEntity` unused.
            return AddAction(ActionManager::AbsorbMissile(skillKey, performId, caster, caster->GetLastKilledTarget()));
        case PerformType::Hit:
            // Makes one child per unit, so the perform lasts until the last of these reactions has
            // ended. With no units it gets no child.
            for (const UnitHandle unit : Each(targetEntity)) {
                AddAction(ActionManager::Hit(skillKey, performId, unit, caster));
            }
            return;
        default: return AddDamagingAction(PlayDamagingKind());
    }
}

// Only creates the action. The caller has to add it, since until then nothing relays its hits or
// ties its end to this perform.
std::shared_ptr<BasePerformAction> PerformAction::PlayDamagingKind() const {
    const UnitHandle caster = action_unit;
    const UnitHandle first = GetFirstTarget();
    const std::optional<float> distance = DistanceToAim();
    switch (data->effect_type) {
        case PerformType::Normal:
            return ActionManager::Simple(skillKey, performId, caster, targetEntity, targetPosition);
        case PerformType::Link: return ActionManager::Link(skillKey, performId, caster, targetEntity, targetPosition);
        // Bullets and bombs are made even without a first target; the null goes along with the
        // point.
        case PerformType::Bullet: return ActionManager::Bullet(skillKey, performId, caster, first, targetPosition);
        case PerformType::Bomb: return ActionManager::Bomb(skillKey, performId, caster, first, targetPosition);
        case PerformType::FenLieJian: return ActionManager::FenLieJian(skillKey, performId, caster, targetEntity);
        case PerformType::Darts: return ActionManager::Darts(skillKey, performId, caster, targetPosition);
        case PerformType::Missile:
            // A missile needs a unit to go for, and a point alone does not do.
            if (!first) return nullptr;
            return ActionManager::Missile(skillKey, performId, caster, first, targetPosition);
        case PerformType::Parabola:
            // Here a point is enough, as the distance can be measured to it. It is missing only
            // when there is neither a point nor a unit.
            if (!distance) return nullptr;
            return ActionManager::ParabolaMissile(skillKey, performId, caster, *distance, first, targetPosition);
        case PerformType::MissileBomb:
            if (!distance) return nullptr;
            return ActionManager::MissileBomb(skillKey, performId, caster, *distance, first, targetPosition);
        default: return nullptr;
    }
}

std::optional<float> PerformAction::DistanceToAim() const {
    const UnitHandle first = GetFirstTarget();
    if (!targetPosition && !first) return {};
    // The point wins over the unit. With the caster at (0, 0, 0), a point at (3, 0, 4) and a
    // target at (10, 0, 0), the distance is 5 and not 10.
    const Vec3 aim = targetPosition ? *targetPosition : first->position();
    return glm::distance(action_unit->position(), aim);
}

void PerformAction::PlaySplash() {
    std::shared_ptr<BasePerformAction> splash;
    if (IsSplashOfType(*data, SputteringType::Fly)) {
        splash = ActionManager::SputteringMissile(skillKey, performId, action_unit, targetEntity, highEffAction);
    } else if (IsSplashOfType(*data, SputteringType::Link)) {
        splash = ActionManager::SputteringLink(skillKey, performId, action_unit, targetEntity, highEffAction);
    } else {
        // A splash of another type leaves the perform alive without a child.
        return;
    }
    // Unlike a null from `PlayDamagingKind`, a splash that could not be made ends the perform at
    // once.
    if (!splash) return Destroy();
    AddDamagingAction(splash);
}

// The charge is the one kind whose own end of damage is passed on. For the other kinds the parent
// hears of the end when this perform is destroyed.
void PerformAction::PlayCharge() {
    const auto charge =
        ActionManager::ChongZhuangAction(skillKey, performId, action_unit, GetFirstTarget(), targetPosition);
    // So the perform reports its end twice: with the charge's, and when it is destroyed.
    if (charge) charge->OnDamageEndCallback = {this, &BasePerformAction::OnDamageEnd};
    AddDamagingAction(charge);
}

}  // namespace vuror
