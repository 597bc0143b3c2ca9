#pragma once
// Projectiles that fly straight, at the row's speed times the caster's attack speed.

#include "effect/projectile/ProjectileAction.h"

namespace vuror {

enum class BulletType { None = 0, PenetratingBullet = 1, ColliderBullet = 2 };

/// `effectParam1` is its `BulletType` and `effectParam2` a further delay. With an angle above 0 in `effectParam3` it
/// flies that far to the right of its target; otherwise it keeps the heading of its effect.
class BulletAction : public ProjectileAction {
public:
    void OnDamage(BaseAction& reporter, const TargetList& targets) override;

protected:
    virtual Routine Bullet_Coroutine();
    void MoveDelta(Vec3 startDirection);

    float moveSpeed = 0;
    float flyDelay = 0;

private:
    void doAction() override;
};

/// Flies out for `effectParam1` seconds, and then back into its caster's right hand. That number is its type too.
class DartsAction : public BulletAction {
private:
    Routine Bullet_Coroutine() override;
    /// True when it has been caught.
    bool BackMoveDelta(float step);
};

}  // namespace vuror
