// `ActionManager`: missiles, bombs, bullets, links, charges and splashes.

#include "effect/projectile/BombAction.h"
#include "effect/projectile/BulletAction.h"
#include "effect/projectile/Charges.h"
#include "effect/projectile/LinkAction.h"
#include "effect/projectile/TouringMissiles.h"
#include "skill/action/ActionCreation.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

using Perform = std::shared_ptr<BasePerformAction>;
using Point = std::optional<Vec3>;
using Key = const SkillDataKey&;
using Id = const std::string&;

// Makes the performs that head for one unit or one point. ProjectileAction::OnPlay already reads
// both fields for its first aim, so they are filled in the callback and not on the returned
// perform.
template <class Action>
Perform Aimed(Key key, Id performId, UnitHandle caster, UnitHandle target, Point position, float distance = 0) {
    // Without a live caster there is no perform, so callers have to expect null.
    if (!IsLiveUnit(caster)) return nullptr;
    return PlayNewPerform<Action>(key, performId, caster, [&](Action& action) {
        action.targetUnit = target;
        action.targetPosition = position;
        // Compiled in just for actions that have this member, such as ParabolaMissileAction. For
        // the others the distance is dropped without a compile error.
        if constexpr (requires { action.startDistanceToTarget; }) action.startDistanceToTarget = distance;
    });
}

// The position's type is left open because the actions store it differently: LinkAction holds a
// plain Vec3, FenLieJianAction an optional one.
template <class Action, class Position>
Perform AtSeveral(Key key, Id performId, UnitHandle caster, const TargetList& targets, Position position) {
    if (!IsLiveUnit(caster)) return nullptr;
    return PlayNewPerform<Action>(key, performId, caster, [&](Action& action) {
        action.targetEntity = targets;
        action.targetPosition = position;
    });
}

// The high effect handed over here supplies the damage, and SputteringMissileAction destroys it in
// its own OnDestroy. Whoever passes it in must not count on it after the splash has ended.
template <class Action>
Perform Splash(Key key, Id performId, UnitHandle caster, const TargetList& targets,
               Handle<BaseHighEffAction> highEffAction) {
    // The caster just has to exist here, whereas the two templates above want it alive, so a
    // splash can still start for a dead one.
    if (!caster) return nullptr;
    return PlayNewPerform<Action>(key, performId, caster, [&](Action& splash) {
        splash.targetEntity = targets;
        splash.highEffAction = highEffAction;
    });
}

// Makes high effects, which are known by an id of their own instead of a skill key and a perform
// id; an id that fails the check gives null. The concrete type is returned, so a caller can go on
// to set members such as SputteringAction::skillIndex.
template <class Action>
std::shared_ptr<Action> HighEffect(Id higheffId, const TargetList& targets, UnitHandle caster, Vec3 position = kZero) {
    if (!StringUtils::CheckValid(higheffId)) return nullptr;
    return PlayNew<Action>(caster, [&](Action& action) {
        action.higheffId = higheffId;
        action.targetList = targets;
        if constexpr (requires { action.targetPosition; }) action.targetPosition = position;
    });
}

}  // namespace

Perform ActionManager::Missile(Key key, Id performId, UnitHandle caster, UnitHandle target, Point position) {
    return Aimed<MissileAction>(key, performId, caster, target, position);
}

Perform ActionManager::LinkMissile(Key key, Id performId, UnitHandle caster, UnitHandle target, Point position) {
    return Aimed<LinkMissileAction>(key, performId, caster, target, position);
}

Perform ActionManager::ParabolaMissile(Key key, Id performId, UnitHandle caster, float distanceToTarget,
                                       UnitHandle target, Point position) {
    // The distance moves from before the target to the end of the arguments. It should be the
    // distance at the launch: left at 0, the missile flies straight, whatever angle its row asks
    // for.
    return Aimed<ParabolaMissileAction>(key, performId, caster, target, position, distanceToTarget);
}

Perform ActionManager::AbsorbMissile(Key key, Id performId, UnitHandle caster, UnitHandle target) {
    // Aimed is not used, because a caster that exists is enough here. No point is passed either,
    // as the aim of this missile is its caster's centre.
    if (!caster) return nullptr;
    return PlayNewPerform<AbsorbAction>(key, performId, caster,
                                        [&](AbsorbAction& absorb) { absorb.targetUnit = target; });
}

Perform ActionManager::Bomb(Key key, Id performId, UnitHandle caster, UnitHandle target, Point position) {
    return Aimed<BombAction>(key, performId, caster, target, position);
}

Perform ActionManager::MissileBomb(Key key, Id performId, UnitHandle caster, float distanceToTarget, UnitHandle target,
                                   Point position) {
    return Aimed<MissileBombAction>(key, performId, caster, target, position, distanceToTarget);
}

Perform ActionManager::Bullet(Key key, Id performId, UnitHandle caster, UnitHandle target, Point position) {
    // A bullet needs a unit or a point and is not made without one. Missile has no such check;
    // there the flight loop finds that it has no aim and stops.
    return target || position ? Aimed<BulletAction>(key, performId, caster, target, position) : nullptr;
}

Perform ActionManager::Darts(Key key, Id performId, UnitHandle caster, Point position) {
    // The unit is passed as null, so the point is the one aim the darts are given, and without it
    // none are made.
    return position ? Aimed<DartsAction>(key, performId, caster, nullptr, position) : nullptr;
}

Perform ActionManager::ChongZhuangAction(Key key, Id performId, UnitHandle caster, UnitHandle target, Point position) {
    // The namespace is needed: inside this method the bare name means the method itself, not the
    // class.
    return Aimed<vuror::ChongZhuangAction>(key, performId, caster, target, position);
}

Perform ActionManager::Link(Key key, Id performId, UnitHandle caster, const TargetList& targets, Point position) {
    // LinkAction cannot hold a missing position, so the zero vector takes its place and is what
    // the effect is played with.
    return AtSeveral<LinkAction>(key, performId, caster, targets, position.value_or(kZero));
}

Perform ActionManager::FenLieJian(Key key, Id performId, UnitHandle caster, const TargetList& targets, Point position) {
    return AtSeveral<FenLieJianAction>(key, performId, caster, targets, position);
}

Perform ActionManager::DragonMissile(Key key, Id performId, UnitHandle caster, const TargetList& targets) {
    // The dragon takes its aims from the list and from its caster, so the point stays empty.
    return AtSeveral<DragonMissileAction>(key, performId, caster, targets, Point());
}

Perform ActionManager::SputteringMissile(Key key, Id performId, UnitHandle caster, const TargetList& targets,
                                         Handle<BaseHighEffAction> highEffAction) {
    return Splash<SputteringMissileAction>(key, performId, caster, targets, highEffAction);
}

Perform ActionManager::SputteringLink(Key key, Id performId, UnitHandle caster, const TargetList& targets,
                                      Handle<BaseHighEffAction> highEffAction) {
    return Splash<SputteringLinkAction>(key, performId, caster, targets, highEffAction);
}

std::shared_ptr<SputteringAction> ActionManager::Sputtering(Id higheffId, const TargetList& targets,
                                                            UnitHandle caster) {
    // Here the target list is what must be valid, while the two creators below check the caster.
    return IsTargetUnitValid(targets) ? HighEffect<SputteringAction>(higheffId, targets, caster) : nullptr;
}

std::shared_ptr<ConjureSkillAction> ActionManager::ConjureSkill(Id higheffId, const TargetList& targets,
                                                                UnitHandle caster) {
    return IsTargetUnitValid(caster) ? HighEffect<ConjureSkillAction>(higheffId, targets, caster) : nullptr;
}

std::shared_ptr<FlyingkickAction> ActionManager::Flyingkick(Id higheffId, UnitHandle caster, Vec3 position) {
    // A kick gets a point and no target list; it is the one high effect here that passes a
    // position on.
    return IsTargetUnitValid(caster) ? HighEffect<FlyingkickAction>(higheffId, std::nullopt, caster, position)
                                     : nullptr;
}

}  // namespace vuror
