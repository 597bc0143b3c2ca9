#pragma once
// A blast that stays in one place or on one unit, and a bomb that is lobbed.

#include "effect/projectile/ProjectileAction.h"

namespace vuror {

enum class BombType { None = 0, PenetratingBomb = 1, ColliderBomb = 2 };
enum class BombFollowType { None = 0, FollowTarget = 1, FixPosition = 2 };

/// `effectParam1` is its `BombFollowType`. It lasts as long as its children do.
class BombAction : public ProjectileAction {
private:
    void doAction() override;
    void SetPostion();
};

/// `effectParam1` is its `BombType` and `effectParam2` the angle of its arc.
class MissileBombAction : public BombAction {
public:
    void OnDamage(BaseAction& reporter, const TargetList& targets) override;

    float startDistanceToTarget = 0;

private:
    void doAction() override;
    Routine Bomb_Coroutine(float actionDelay);
};

}  // namespace vuror
