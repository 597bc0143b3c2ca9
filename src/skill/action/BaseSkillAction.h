#pragma once
// The base of the actions that run a phase of a cast or a skill's logic. Hits and ends travel up through them, from the
// performs to the skill. Destroying one reports an end too, by then to nobody above it.

#include <memory>
#include <optional>

#include "data/RuleEnums.h"
#include "data/SkillDataKey.h"
#include "skill/action/CompositeAction.h"
#include "skill/action/TargetList.h"

namespace vuror {

class PerformAction;
class SkillData;

class BaseSkillAction : public CompositeAction {
public:
    /// Only performs have colliders.
    bool useCollider() const override { return false; }

    // What a perform's callbacks reach. They report this action.
    void OnDamage(BaseAction& reporter, const TargetList& targets);
    void OnDamageEnd(BaseAction& reporter);
    /// Passes the report up as it is.
    virtual void OnSkillDamage(BaseSkillAction& reporter, const TargetList& targets);
    /// Passes the end up as this action's.
    virtual void OnSkillEnd(BaseSkillAction& reporter);

    void AddHighEff(const SkillDataKey& key, SkillPhrase phase, const TargetList& targets, std::optional<Vec3> point);
    void AddBuff(const SkillDataKey& key, SkillPhrase phase, const TargetList& targets);

    SkillDataKey skillKey;
    TargetList targetEntity;
    std::optional<Vec3> targetPosition;
    /// Loaded on play, and there for `doAction`: an action without a row does nothing until its owner ends it.
    std::shared_ptr<const SkillData> skillData;

    Delegate<void(BaseSkillAction&, const TargetList&)> OnSkillDamageCallback;
    Delegate<void(BaseSkillAction&)> OnSkillEndCallback;

protected:
    /// What this action hears from a perform.
    enum class Reports { Nothing, End, HitsAndEnd };

    void OnPlay() override;
    void OnDestroy() override;
    void OnActionEnd() override;
    virtual void doAction() = 0;

    /// Plays each valid id as a child, with this action's targets and point.
    void PlayPerforms(const IdList& performIds, Reports reports);
    void AddPerform(const std::shared_ptr<PerformAction>& perform, Reports reports);
    /// Adds a child whose hits and ends come to `OnSkillDamage` and `OnSkillEnd`. Ignores null.
    void AddReportingAction(const std::shared_ptr<BaseSkillAction>& child);

    /// Plays the hit reactions of that key's row, and gives its hit high effects and buffs.
    void HandleHit(const SkillDataKey& key, const TargetList& targets);
    /// Plays the end performs of the reporter's row, and passes the end up.
    void HandleEnd(BaseSkillAction& reporter);
};

}  // namespace vuror
