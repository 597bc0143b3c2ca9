#pragma once
// Shows the effect of one perform row: it spawns the effect under a node, places the node, shows it after the row's
// delay, applies the row's body flags and ends after the row's time. The unit's `EffectManager` holds it meanwhile.

#include "core/message/MobaMessage.h"
#include "skill/action/BaseAction.h"

namespace vuror {

class DamageAction;
class EffectManager;
class EffectPlayer;

class PlayEffectAction : public BaseAction {
public:
    /// The spawned effect; null when the row names none or it failed to load.
    Handle<Transform> GetEffectTrans() const { return effectTrans; }
    /// The damage action that hears of the effect's own collider, from when the effect is shown.
    void AttachDamageAction(const std::shared_ptr<DamageAction>& action) { damageAction = action; }
    bool IsHaveParticleCloseTime() const;
    /// Lets the particles die down, then destroys the action.
    void Fade();

    std::string performId;
    // Where, and turned by which Euler degrees, an effect of placement `DragPos` goes.
    Vec3 effectPosition;
    Vec3 effectRoation;
    /// Looked up when it plays.
    std::shared_ptr<const PerformData> data;
    /// On the spawned effect.
    Handle<EffectPlayer> mEffectPlayer;

protected:
    void OnCreate() override;
    void OnPlay() override;
    /// The effect's routines go on while it fades.
    void OnStop() override { Fade(); }
    void OnDestroy() override;
    virtual void ShowDestroyEffect();

private:
    void SpawnEffect();
    void Place();
    void Reveal();
    void PlaySound();
    void AttachSelfCollider();
    void ApplyBodyFlags();
    void DestroyBody();
    void OnSkillInterrupted(const MobaMessage& message);

    Routine Run();
    Routine FollowUnit();
    Routine DestroyAfter(float seconds);

    /// Whether the delay is over.
    bool isPlayed = false;
    Handle<Transform> effectTrans;
    std::weak_ptr<DamageAction> damageAction;
    /// Kept apart from the unit, whose handle reads as null in its next life.
    Handle<EffectManager> holder_;
};

}  // namespace vuror
