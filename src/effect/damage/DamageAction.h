#pragma once
// The damage node: it decides whom a skill hits and when, by the selected targets or by a trigger shape on its node. It
// only reports them; the skill does the arithmetic. A node without a schedule lasts until its owner destroys it.

#include "skill/action/BasePerformAction.h"

namespace vuror {

class ColliderChecker;

/// How a node with a shape treats contacts: the first of the row's hit times, when that is negative.
enum class ColliderDamageType {
    Normal = 0,  ///< Whoever is inside is hit at the hit times.
    Continues = -1,
    Single = -2,  ///< A contact is a hit, and the first ends the node soon after.
    DontDamage = -3,
    ContinuesCollider = -4,  ///< Every contact is a hit.
    HitDetector = -5,
};

class DamageAction : public BaseAction {
public:
    using BaseAction::Destroy;
    void Destroy(float delay);

    /// Null unless the skill hits by a shape.
    Handle<ColliderChecker> colliderChecker() const { return mColliderChecker; }

    SkillDataKey skillKey;
    std::string performId;
    TargetList skillTargets;
    DamageCallback OnDamageCallback;

protected:
    void OnPlay() override;
    void OnStop() override;
    void OnDestroy() override;

private:
    void WatchShape();
    Routine HitOnSchedule();
    Routine DestroyAfter(float delay);
    void HitCheck_Damage();
    /// By value, since the receiver may end the node.
    void OnDamage(TargetList targets);

    void OnTriggerEnter(Handle<SceneObject> entering);
    void OnTriggerExit(Handle<SceneObject> leaving);
    /// The object's unit, or null when it is refused.
    UnitHandle TryAddTarget(Handle<SceneObject> entering);

    std::shared_ptr<const SkillData> skillData;
    std::shared_ptr<const PerformData> performData;
    Handle<ColliderChecker> mColliderChecker;
    /// The shape reacts only to the first selected target.
    bool isCheckSingleTarget = false;
    /// The admitted units that are inside the shape.
    std::vector<UnitHandle> hitTargets;
    ColliderDamageType damageType = ColliderDamageType::Normal;
};

}  // namespace vuror
