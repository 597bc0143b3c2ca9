#pragma once
// The missiles that visit a list of targets in turn: the dragon and the two forms of a splash.

#include "effect/high/BaseHighEffAction.h"
#include "effect/projectile/MissileAction.h"

namespace vuror {

/// The two forms of a splash perform, by the row's `effectParam1`.
enum class SputteringType { Fly = 1, Link = 2 };

class TouringMissileAction : public MissileAction {
public:
    TargetList targetEntity;

protected:
    /// Without targets it ends at once.
    void OnPlay() override;
    std::optional<Vec3> GetTargetPosition() override;
    bool CheckTargetExist() override;

    /// Null past the end of the list.
    virtual UnitHandle GetCurTarget() const;
    bool IsPastTheEnd() const { return curTargetIndex >= Each(targetEntity).size(); }
    /// One step, at three times the row's speed; true when it has arrived.
    bool StepToCurTarget();
    /// Plays that one of the skill's hit actions as an effect; null when the skill has none.
    ActionRef PlayHitEffect(size_t index, UnitHandle unit) const;

    size_t curTargetIndex = 0;
};

/// Shows a hit on each live target, and then flies back to its caster. It deals no damage.
class DragonMissileAction : public TouringMissileAction {
private:
    Routine Missile_Coroutine() override;
    UnitHandle GetCurTarget() const override;
    void OnHit(UnitHandle target) override { AddAction(PlayHitEffect(0, target)); }
    void OnEnd();
};

/// Has its high effect damage each live target that it reaches, and ends that effect with itself.
class SputteringMissileAction : public TouringMissileAction {
public:
    Handle<BaseHighEffAction> highEffAction;

protected:
    Routine Missile_Coroutine() override;
    void OnHit(UnitHandle target) override;
    void OnDestroy() override;

private:
    void doDamageToTarget(UnitHandle target);
};

/// The same as a beam that hops to every target, dead or alive.
class SputteringLinkAction : public SputteringMissileAction {
private:
    Routine Missile_Coroutine() override;
    Routine doLinkJianShe();
    /// For the first target, the last.
    UnitHandle GetPreTarget() const;
    static void LinkTargets(LineRenderer& lineRenderer, UnitHandle start, UnitHandle end);
};

/// The high effect that starts a splash from its first target and supplies the damage.
class SputteringAction : public BaseHighEffAction {
public:
    void DoDamage(UnitHandle target) override;

    /// Which of the caster's skills the splash belongs to.
    int skillIndex = 0;

private:
    void doStartHighEffect_Damage() override {}
    void doStartHighEffect_Perform() override;
};

}  // namespace vuror
