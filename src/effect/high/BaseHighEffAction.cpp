/*
 * Carries out one high-effect row on a list of targets. OnPlay loads the row and settles whether
 * to refuse, and only then are the state set and the steps run. The steps read the row and hand
 * the work to each target's own managers or to ActionManager. What they play becomes a child of
 * this action, unless it is already ending.
 */
#include "effect/high/BaseHighEffAction.h"

#include "core/log/ClientLogger.h"
#include "core/util/StringUtils.h"
#include "data/HighEffectData.h"
#include "effect/high/HighEffManager.h"
#include "presentation/effect/PlayEffectAction.h"
#include "skill/action/ActionManager.h"
#include "skill/action/PerformAction.h"
#include "unit/DataChangeManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

std::optional<float> NumberAt(const IdList& cells, size_t index) {
    // The size is checked first, so an index past the end gives no value and is not read.
    return index < Each(cells).size() ? ParseFloat((*cells)[index]) : std::nullopt;
}

}  // namespace

void BaseHighEffAction::OnPlay() {
    data = HighEffectDataMgr::Instance().GetVo(higheffId, skill_level);
    if (data) {
        performIds = data->performIds;
        IsAutoDestroy = data->isAutoDestroy;
    }
    // The row is tested first, because the two hooks may read it.
    isRefused_ = !data || IsInState() || !CheckCondition();
    if (isRefused_) return;
    SetState();
    StartHighEff();
}

void BaseHighEffAction::OnStop() {
    CompositeAction::OnStop();
    // A refused action never set its state, so reverting here would undo something it had not
    // done.
    if (isRefused_) return;
    StopHighEff();
    RevertState();
}

void BaseHighEffAction::StartHighEff() {
    using Self = BaseHighEffAction;
    for (const auto step :
         {&Self::doStartHighEffect_Damage, &Self::doStartHighEffect_Perform, &Self::doStartHighEffect_AttachHighEffect,
          &Self::doStartHighEffect_AttachBuff, &Self::doStartHighEffect_Special}) {
        // A step may bring the action to its end, and the steps after it are then skipped.
        if (IsEnding()) return;
        (this->*step)();
    }
}

void BaseHighEffAction::doStartHighEffect_Damage() {
    if (!data->damage_ids) return;
    for (UnitHandle target : Each(targetList)) {
        // The immunity test comes last because it shows a marker, which should appear only over a
        // unit that could have been hurt.
        if (!target || !target->dataChange() || isWudi(target)) continue;
        target->dataChange()->doBuffWoundAction(data->damage_ids, data->skill_level, action_unit);
    }
}

void BaseHighEffAction::doStartHighEffect_Perform() {
    for (UnitHandle target : Each(targetList)) PlayPerform(target);
}

void BaseHighEffAction::doStartHighEffect_AttachHighEffect() {
    for (const std::string& id : Each(data->attachHighEffs)) {
        for (UnitHandle target : Each(targetList)) {
            if (target && target->highEffManager())
                target->highEffManager()->AddHighEffect(id, skill_level, action_unit);
        }
    }
}

void BaseHighEffAction::doStartHighEffect_AttachBuff() {
    for (const std::string& id : Each(data->attachBuffs)) {
        for (UnitHandle target : Each(targetList)) ActionManager::AddBuff(id, skill_level, target, action_unit);
    }
}

void BaseHighEffAction::PlayEffects(UnitHandle target) {
    for (const std::string& id : Each(performIds)) PlayEffects(id, target);
}

void BaseHighEffAction::PlayEffects(const std::string& effectId, UnitHandle target) {
    // The test stands here, inside the loop of the overload above, so an action that ends partway
    // through its ids adds no more children.
    if (!IsEnding()) AddAction(ActionManager::PlayEffect(effectId, target));
}

void BaseHighEffAction::PlayPerform(UnitHandle target) {
    for (const std::string& id : Each(performIds)) PlayPerform(id, target, std::nullopt);
}

void BaseHighEffAction::PlayPerform(const std::string& performId, UnitHandle caster, const TargetList& targets) {
    if (!IsEnding()) AddAction(ActionManager::PlayPerform(SkillDataKey(), performId, caster, targets));
}

void BaseHighEffAction::EnableAction(UnitHandle unit, bool enabled, float seconds) {
    if (!unit) return;
    // The locks belong to switching off only. StopMove and the three flags below run both ways, so
    // a unit that gets its control back starts from rest.
    if (!enabled) {
        unit->SetWaitCool(seconds);
        unit->SetSkillCool(seconds);
        unit->SetActionCool(seconds);
        unit->SetAICool(seconds);
        unit->InterruptAction(SkillInterruptType::Passive);
    }
    unit->StopMove();
    unit->SetCanAIControl(enabled);
    unit->SetCanMove(enabled);
    unit->SetCanEnableActionHighEff(enabled);
}

// A test with a visible side effect: each call on an immune unit shows the marker again, so ask
// once for each hit.
bool BaseHighEffAction::isWudi(UnitHandle unit) {
    if (!unit || !unit->WuDi().IsInState()) return false;
    unit->jumpFont(JumpFontType::WuDi, "", nullptr, true);
    return true;
}

bool BaseHighEffAction::IsTargetUnitValid(UnitHandle unit) {
    return ActionManager::IsTargetUnitValid(unit);
}

bool BaseHighEffAction::HasParams(size_t count) const {
    // Stops at the first bad cell, so one row logs one error: the cells "5", "x", "2" fail at the
    // second when 3 are needed.
    for (size_t i = 0; i < count; ++i) {
        if (NumberAt(data->higheff_param, i)) continue;
        ClientLogger::Error("High effect {} needs {} number(s) in higheff_param", higheffId, count);
        return false;
    }
    return true;
}

float BaseHighEffAction::Param(size_t index) const {
    // A missing cell and a real 0 look the same here, so HasParams has to tell them apart where
    // that matters.
    return NumberAt(data->higheff_param, index).value_or(0);
}

}  // namespace vuror
