#pragma once
// The unit component that turns the game's animation requests into operations of the unit's animator driver, and paces
// the animator by the unit's attack and move speeds. Without a driver it does nothing, and answers false or 0.

#include "data/RuleEnums.h"
#include "unit/UnitComponent.h"

namespace vuror::platform {
class Animator;
}

namespace vuror {

class AnimatorDriver;

class AnimController : public UnitComponent {
public:
    // Shared by all units.
    static inline float DEFAULT_ANIMSPEED = 1;
    static inline float DEFAULT_MOVE_SPEED = 1;

    void OnInit() override;
    void OnUpdate(float deltaTime) override;
    void OnStop() override { ForceIdle(); }
    void OnDeath(UnitHandle /*attacker*/) override { PlayAnim(AnimationType::Death, true, 0, false); }
    void OnExit() override { animatorDriver = nullptr; }

    /// A refused request is silent. Whether the unit may act is the caller's concern.
    void PlayAnim(AnimationType type, bool state, int index = 0, bool mustLive = true);
    void ForceIdle();
    void ForceDeath();
    void ResetAnimState();
    void ResetActionState();
    /// Replays the current state from that share of its clip.
    void ForceNormalized(float normalized);

    /// The unit's attack speed factor decides, not the argument.
    void SetAttackAnimSpeed(float speed);
    void SetMoveAnimSpeed(float speed);
    void RevertAnimSpeed() { SetAnimatorSpeed(1 / DEFAULT_ANIMSPEED); }
    void FrozenAnimSpeed() { SetAnimatorSpeed(0); }
    /// The animator gets the inverse, and `speed` becomes every unit's `DEFAULT_ANIMSPEED`.
    void SetRawAnimSpeed(float speed, bool isLock);

    bool IsInTransition() const;
    float Playtime() const;
    /// The seconds of the death clip, which a controller lists eighth; 1 without one.
    float GetAnimationTime() const;

    bool IsInHome() const;
    bool IsInIdle() const;
    bool IsInMove() const;
    bool IsInComboAttack() const;
    bool IsInSkill() const;
    bool IsInHit() const;
    bool IsInDefense() const;
    bool IsInShow() const;
    bool IsInIdleOrMove() const { return IsInMove() || IsInIdle(); }

private:
    Handle<Animator> animator() const;
    void SetAnimatorSpeed(float speed);
    void PlayMove(bool moving);

    Handle<AnimatorDriver> animatorDriver;
    /// Whether a neutral monster's first request to stop is still to come.
    bool firstTime = true;
};

}  // namespace vuror
