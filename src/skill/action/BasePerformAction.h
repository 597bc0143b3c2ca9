#pragma once
// The base of the actions that play one perform row. They report the units they hit upward, and the end of their
// damage when they are destroyed.

#include <memory>
#include <string>

#include "data/SkillDataKey.h"
#include "skill/action/CompositeAction.h"
#include "skill/action/TargetList.h"

namespace vuror {

class DamageAction;
class PlayEffectAction;
class SkillData;

/// Hears (the reporting action, the units hit).
using DamageCallback = Delegate<void(BaseAction&, const TargetList&)>;
using DamageEndCallback = Delegate<void(BaseAction&)>;

class BasePerformAction : public CompositeAction {
public:
    /// Whether the skill and the perform row ask for a damage node, and this client decides the unit's hits.
    bool useCollider() const override;

    /// Both report this perform, not the child that they were told of.
    virtual void OnDamage(BaseAction& reporter, const TargetList& targets);
    virtual void OnDamageEnd(BaseAction& reporter);

    SkillDataKey skillKey;
    std::string performId;
    /// The rows, loaded by `OnPlay`. Either may be null.
    std::shared_ptr<const PerformData> data;
    std::shared_ptr<const SkillData> skillData;

    DamageCallback OnDamageCallback;
    DamageEndCallback OnDamageEndCallback;

protected:
    /// Only loads the rows, logging a missing perform. A subclass calls it and then its `doAction`.
    void OnPlay() override;
    void OnDestroy() override;
    void OnActionEnd() override;
    virtual void doAction() = 0;

    /// Adds a damage node where the effect is, which may be null. Null when none was made.
    std::shared_ptr<DamageAction> AddDamageAt(const PlayEffectAction* effect, const TargetList& targets);

    /// Adds a child whose hits become this perform's. Ignores null.
    template <class Child>
    void AddDamagingAction(const std::shared_ptr<Child>& child) {
        if (!child) return;
        child->OnDamageCallback = {this, &BasePerformAction::OnDamage};
        AddAction(child);
    }
};

}  // namespace vuror
