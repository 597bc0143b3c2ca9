#pragma once
// How skills, effects and movement ask for a unit's animations. Every request does nothing when the unit has no
// animation controller. It is a temporary, handed out by `Entity::FacadeAnimController`.

#include "data/RuleEnums.h"
#include "platform/base/Handle.h"

namespace vuror {

class AnimController;

class EntityFacadeForAnimController {
public:
    explicit EntityFacadeForAnimController(Handle<AnimController> controller) : m_animController(controller) {}

    void PlayAnim(AnimationType type, bool state, int index = 0, bool mustLive = true) const;
    void ForceIdle() const;
    void ForceDeath() const;
    void ForceNormalized(float normalized) const;
    void SetAnimSpeed(float speed) const;
    void SetRawAnimSpeed(float speed, bool animatLock) const;
    void RevertAnimSpeed() const;
    void ResetAnimState() const;
    void ResetActionState() const;
    bool IsAnimInTransition() const;
    float Playtime() const;

private:
    Handle<AnimController> m_animController;
};

}  // namespace vuror
