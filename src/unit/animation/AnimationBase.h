#pragma once
// What can be asked of a model's animations. It is a behaviour on the model's object; `AnimatorDriver` implements it.

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace vuror {

class AnimatorDriver;

class AnimationBase : public Behaviour {
public:
    /// The character's driver, added if need be. Null unless an animator, and no clip player, moves the model.
    static Handle<AnimatorDriver> AddAnimationBase(Handle<Transform> character);

    virtual void StopAction(bool flag) = 0;
    virtual void Idle(bool flag) = 0;
    virtual void ForceIdle() = 0;
    virtual void PlayAnimByName(const std::string& state) = 0;
    virtual void ForceDeath() = 0;
    virtual void Move(bool flag) = 0;
    virtual void Death(bool flag) = 0;
    virtual void Home(bool flag) = 0;
    virtual void ComboAttack(int index) = 0;
    virtual void HitStun(bool flag) = 0;
    virtual void HitUp(bool flag) = 0;
    virtual void StandUp(bool flag) = 0;
    /// Index 0 ends the cast; a negative one is ignored.
    virtual void Conjure(int index) = 0;
    virtual void ConjureState(int index) = 0;
    virtual void ResetState() = 0;
    virtual void ResetAction() = 0;
    virtual void Victory(bool flag) = 0;
    virtual void Failure(bool flag) = 0;
    virtual void Sleep(bool flag) = 0;
    virtual void Roar() = 0;
    virtual void Defense(bool flag) = 0;
    virtual void Show(bool flag) = 0;
    virtual void Appear(bool flag) = 0;
    /// A victory that lasts until it is cleared.
    virtual void Victorys(bool flag) = 0;
    virtual void Rest(bool flag) = 0;

    // Kept for the scripts.
    std::vector<int> ComboList;
    std::vector<int> AttackList;
    float animatSpeed = 1;
};

/// Which action of a tagged model answers a request. Nothing reads it yet.
struct AnimationRelation {
    AnimationRelation(std::string tag, int type, int action_index)
        : tag(std::move(tag)), type(type), action_index(action_index) {}

    std::string tag;
    /// An `AnimationType`.
    int type = 0;
    int action_index = 0;
};

}  // namespace vuror
