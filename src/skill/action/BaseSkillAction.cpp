/*
 * Runs what the phases of a skill share: it loads the row, lets `doAction` create the children,
 * and relays their hits and ends. A perform's report comes in at `OnDamage` or `OnDamageEnd`,
 * becomes this action's own and goes on through the virtual `OnSkillDamage` or `OnSkillEnd`. A
 * child skill action reports to those two directly. A subclass can step in there, and `HandleHit`
 * and `HandleEnd` give it the usual responses.
 */
#include "skill/action/BaseSkillAction.h"

#include "data/SkillDataPool.h"
#include "skill/PhaseEffects.h"
#include "skill/action/ActionManager.h"
#include "skill/action/EndSkillAction.h"
#include "skill/action/HitSkillAction.h"
#include "skill/action/PerformAction.h"

namespace vuror {

void BaseSkillAction::OnPlay() {
    skillData = SkillDataPool::Instance().GetData(skillKey);
    // Without a row there is nothing to do; the action waits for its owner to end it.
    if (skillData) doAction();
    RecordStart();
    SendStart();
}

void BaseSkillAction::OnDestroy() {
    CompositeAction::OnDestroy();
    OnSkillDamageCallback = nullptr;
    OnSkillEndCallback = nullptr;
}

void BaseSkillAction::OnActionEnd() {
    // `OnDestroy` has already dropped both callbacks, so this reaches an override of `OnSkillEnd`
    // but not the owner.
    OnDamageEnd(*this);
    CompositeAction::OnActionEnd();
}

void BaseSkillAction::OnDamage(BaseAction& /*reporter*/, const TargetList& targets) {
    // A copy: the handling may destroy the damage node whose list this is.
    OnSkillDamage(*this, TargetList(targets));
}

void BaseSkillAction::OnDamageEnd(BaseAction& /*reporter*/) {
    OnSkillEnd(*this);
}

void BaseSkillAction::OnSkillDamage(BaseSkillAction& reporter, const TargetList& targets) {
    OnSkillDamageCallback(reporter, targets);
}

void BaseSkillAction::OnSkillEnd(BaseSkillAction& /*reporter*/) {
    // If A owns B and B owns C, an end of C reaches A as an end of B, whereas a hit of C reaches A
    // still naming C.
    OnSkillEndCallback(*this);
}

void BaseSkillAction::AddHighEff(const SkillDataKey& key, SkillPhrase phase, const TargetList& targets,
                                 std::optional<Vec3> point) {
    using namespace phase_effects;
    const auto skill = SkillDataPool::Instance().GetData(key);
    if (!skill) return;
    const IdList ids = HighEffectIds(*skill, phase, action_unit, SkillPhrase::Hit);
    // Only the hit phase credits the unit with the high effects; other phases pass null. `AddBuff`
    // names the unit in every phase.
    const UnitHandle credited = phase == SkillPhrase::Hit ? action_unit : nullptr;
    if (ids) GiveHighEffects(*ids, skill->skill_level, Receivers(phase, action_unit, targets), credited, point);
}

void BaseSkillAction::AddBuff(const SkillDataKey& key, SkillPhrase phase, const TargetList& targets) {
    using namespace phase_effects;
    const auto skill = SkillDataPool::Instance().GetData(key);
    if (!skill) return;
    const IdList ids = BuffIds(*skill, phase, action_unit, SkillPhrase::Hit);
    if (ids) GiveBuffs(*ids, key.mLevel, Receivers(phase, action_unit, targets), action_unit);
}

void BaseSkillAction::PlayPerforms(const IdList& performIds, Reports reports) {
    for (const std::string& id : Each(performIds)) {
        AddPerform(ActionManager::PlayPerform(skillKey, id, action_unit, targetEntity, targetPosition), reports);
    }
}

void BaseSkillAction::AddPerform(const std::shared_ptr<PerformAction>& perform, Reports reports) {
    if (!perform) return;
    // With `End` the hits stay unheard but the end arrives. With `Nothing` the perform is merely a
    // child, which `EndSkillAction` uses so that the end of its performs is not taken for an end
    // of the skill.
    if (reports == Reports::HitsAndEnd) perform->OnDamageCallback = {this, &BaseSkillAction::OnDamage};
    if (reports != Reports::Nothing) perform->OnDamageEndCallback = {this, &BaseSkillAction::OnDamageEnd};
    AddAction(perform);
}

void BaseSkillAction::AddReportingAction(const std::shared_ptr<BaseSkillAction>& child) {
    if (!child) return;
    child->OnSkillDamageCallback = {this, &BaseSkillAction::OnSkillDamage};
    child->OnSkillEndCallback = {this, &BaseSkillAction::OnSkillEnd};
    AddAction(child);
}

void BaseSkillAction::HandleHit(const SkillDataKey& key, const TargetList& targets) {
    // The key may belong to another action than this one, so the rows are looked up by it and not
    // taken from `skillData`. The units and the point are still this report's and this action's.
    AddAction(ActionManager::HitSkill(key, action_unit, targets));
    AddHighEff(key, SkillPhrase::Hit, targets, targetPosition);
    AddBuff(key, SkillPhrase::Hit, targets);
}

void BaseSkillAction::HandleEnd(BaseSkillAction& reporter) {
    // While the end action lives, this composite does not end together with the reporter.
    AddAction(ActionManager::EndSkill(reporter.skillKey, action_unit));
    // The qualified call bypasses overrides. A virtual one would come back here without end when
    // an override of `OnSkillEnd` calls `HandleEnd`.
    BaseSkillAction::OnSkillEnd(reporter);
}

}  // namespace vuror
