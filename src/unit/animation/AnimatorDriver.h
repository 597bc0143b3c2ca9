#pragma once
// Knows a model's animator controller by its parameter names, state names and state tags. Its object owns it. Without
// an animator on or below that object every request does nothing, and every query answers false or 0.

#include <map>

#include "core/task/CoroutineManager.h"
#include "platform/animation/Animator.h"
#include "unit/animation/AnimationBase.h"

namespace vuror {

class Entity;

class AnimatorDriver : public AnimationBase {
public:
    void StopAction(bool flag) override;
    void Idle(bool flag) override;
    void ForceIdle() override { PlayAnimByName("breath"); }
    void PlayAnimByName(const std::string& state) override;
    void ForceDeath() override { PlayAnimByName("death"); }
    void Move(bool flag) override;
    void Death(bool flag) override;
    void Home(bool /*flag*/) override {}
    void ComboAttack(int index) override;
    void HitStun(bool flag) override;
    void HitUp(bool flag) override;
    void StandUp(bool flag) override;
    void Conjure(int index) override;
    void ConjureState(int index) override;
    void ResetState() override;
    void ResetAction() override;
    void Victory(bool flag) override;
    void Failure(bool flag) override;
    void Sleep(bool flag) override { PlayAnimByName(flag ? "breath2" : "breath"); }
    void Roar() override { PlayAnimByName("breath3"); }
    void Defense(bool flag) override;
    void Show(bool flag) override;
    void Appear(bool flag) override;
    void Victorys(bool flag) override;
    void Rest(bool flag) override;

    bool IsInIdle() const { return HasTag("breath"); }
    bool IsInMove() const { return HasTag("run"); }
    bool IsInHit() const { return HasTag("hit"); }
    bool IsInDefense() const { return HasTag("defense"); }
    bool IsInShow() const { return HasTag("show"); }
    bool IsInAppear() const { return HasTag("appear"); }
    bool IsInVictory() const { return HasTag("victory"); }
    bool IsInRest() const { return HasTag("rest"); }
    bool IsInHome() const { return HasTag("home"); }
    bool IsInComboAttack() const;
    bool IsInSkill() const;
    bool IsInAttackIndex(int index) const;
    bool IsInEmpty() const { return animatorStateInfo().HasName("Action Layer.Empty"); }
    bool IsInTranslation() const { return animator && animator->isInTransition(); }

    AnimatorStatus animatorStateInfo() const { return animator ? animator->status() : AnimatorStatus(); }
    /// Normalized: 1 at the end of the current state's clip.
    float Playtime() const { return animatorStateInfo().normalizedTime; }
    int Tag() const { return animatorStateInfo().tagHash; }
    int Name() const { return animatorStateInfo().nameHash; }
    bool GetBoolIDState(int parameter) const { return animator && animator->GetBool(parameter); }
    int GetIndexIDState(int parameter) const { return animator ? animator->GetInteger(parameter) : 0; }

    // Looked up when the driver is enabled, unless the template names them.
    Handle<Animator> animator;
    Handle<Entity> character;

private:
    /// A tag whose hash is worked out by the compiler.
    struct StateTag {
        constexpr StateTag(const char* name) : hash(NameHash(name)) {}
        int hash;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    bool HasTag(StateTag tag) const { return Tag() == tag.hash; }
    void SetBool(int parameter, bool value);
    /// Sets a parameter that `rebound` clears again.
    void Pulse(int parameter, bool value, Routine rebound);
    Routine ClearAfter(int parameter, float seconds);
    Routine ClearAtEndOfFrame(int parameter);

    CoroutineManager mCoroutineManager;
    /// The latest rebound of each parameter.
    std::map<int, Task> rebounds_;
};

}  // namespace vuror
