/*
 * Forwards each animation request to the AnimController behind the held handle, testing that
 * handle on every call. The facade keeps no playback state of its own, which is why even the
 * requests that change the animation are const. Without a controller the two queries answer false
 * and 0, so a caller cannot tell a missing controller from one that reports the same values.
 */
#include "unit/EntityFacadeForAnimController.h"

#include "unit/animation/AnimController.h"

namespace vuror {

void EntityFacadeForAnimController::PlayAnim(AnimationType type, bool state, int index, bool mustLive) const {
    if (m_animController) m_animController->PlayAnim(type, state, index, mustLive);
}

void EntityFacadeForAnimController::ForceIdle() const {
    if (m_animController) m_animController->ForceIdle();
}

void EntityFacadeForAnimController::ForceDeath() const {
    if (m_animController) m_animController->ForceDeath();
}

void EntityFacadeForAnimController::RevertAnimSpeed() const {
    if (m_animController) m_animController->RevertAnimSpeed();
}

void EntityFacadeForAnimController::ResetAnimState() const {
    if (m_animController) m_animController->ResetAnimState();
}

void EntityFacadeForAnimController::ResetActionState() const {
    if (m_animController) m_animController->ResetActionState();
}

void EntityFacadeForAnimController::ForceNormalized(float normalized) const {
    if (m_animController) m_animController->ForceNormalized(normalized);
}

void EntityFacadeForAnimController::SetAnimSpeed(float speed) const {
    // Goes to the controller's attack speed setter, not its raw one; SetRawAnimSpeed below is the
    // separate path that also carries a lock flag.
    if (m_animController) m_animController->SetAttackAnimSpeed(speed);
}

void EntityFacadeForAnimController::SetRawAnimSpeed(float speed, bool animatLock) const {
    if (m_animController) m_animController->SetRawAnimSpeed(speed, animatLock);
}

bool EntityFacadeForAnimController::IsAnimInTransition() const {
    return m_animController && m_animController->IsInTransition();
}

float EntityFacadeForAnimController::Playtime() const {
    return m_animController ? m_animController->Playtime() : 0;
}

}  // namespace vuror
