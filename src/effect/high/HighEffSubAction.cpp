/*
 * Carries a sub-action through its life by the rule that its state picks from one table.
 * `SetState` fixes the time, listens for the end of the unit's life and takes hold; `Run` plays
 * the effects and waits; `RevertState` undoes the hold. The unit's states are counted, so each
 * `Add` must be matched by exactly one `Remove`, and `isHolding_` keeps the two in step.
 */
#include "effect/high/HighEffSubAction.h"

#include <algorithm>

#include "core/message/MessageFacades.h"
#include "data/HighEffectData.h"
#include "effect/high/LifeWatch.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

using enum HoldRule::Refusal;
using enum HoldRule::Duration;

// Gives the flag a name in the table. `!kInterrupts` only fills the place in front of an icon.
constexpr bool kInterrupts = true;

// The first row must stay first, since `RuleOf` falls back on it for a state that is not listed. A
// row with `FirstParam` needs a count of at least 1, because `SetState` reads `Param(0)`. The row
// of `GeDang`, for example, asks for two numbers and lasts as long as the first says.
constexpr HoldRule kHoldRules[] = {
    {StateType::None, Never, FirstParam, 1},
    // Controls.
    {StateType::YunXuan, InOwnStateOrImmune, FirstParam, 1, !kInterrupts, JumpFontType::XuanYun},
    {StateType::ChengMo, InOwnStateOrImmune, FirstParam, 1, kInterrupts, JumpFontType::ChengMo},
    {StateType::DingShen, InOwnStateOrImmune, FirstParam, 1, kInterrupts},
    {StateType::BingDong, InOwnStateOrImmune, FirstParam, 1, kInterrupts},
    {StateType::ShiHua, InOwnStateOrImmune, FirstParam, 1, kInterrupts, JumpFontType::ShiHua},
    {StateType::Imprisonment, InOwnStateOrImmune, FirstParam, 1, kInterrupts},
    {StateType::ZhiMang, InOwnStateOrImmune, FirstParam, 1},
    {StateType::MeiHuo, InOwnStateOrImmune, FirstParam, 1, kInterrupts, JumpFontType::MeiHuo},
    {StateType::ChaoFeng, InOwnStateOrImmune, RowTime, 0, kInterrupts, JumpFontType::ChaoFeng},
    // Protections.
    {StateType::WuDi, Never, FirstParam, 1},
    {StateType::MoFaMianYi, InOwnState, FirstParam, 1},
    {StateType::HuiGuangFanZhao, InOwnState, FirstParam, 1},
    {StateType::FangYu, InOwnStateOrImmune, FirstParam, 1},
    {StateType::GeDang, InOwnState, FirstParam, 2},
    {StateType::ShengMingHuDun, InOwnState, RowTime, 1},
    // Reflection and life steal.
    {StateType::FanShang, InOwnState, RowTime, 1},
    {StateType::XiXue, InOwnState, RowTime, 1},
    // Displacements, which end with their movement.
    {StateType::WeiYi, InOwnState, RowTime, 2},
    {StateType::JiFei, InOwnStateOrImmune, FirstParam, 1, kInterrupts},
    {StateType::JiTui, InOwnStateOrImmune, RowTime, 1, kInterrupts},
};

// Returns a reference into the constant table, so an action may keep it for its whole life.
const HoldRule& RuleOf(StateType state) {
    const auto* rule = std::ranges::find(kHoldRules, state, &HoldRule::state);
    return rule == std::end(kHoldRules) ? kHoldRules[0] : *rule;
}

CharaState& SlotOf(Entity& unit, StateType state) {
    return unit.states()[static_cast<size_t>(state)];
}

}  // namespace

HighEffSubAction::HighEffSubAction(StateType state) : rule_(RuleOf(state)) {}

bool HighEffSubAction::IsInState() const {
    // Kinds with `Never` may overlap on one unit; the count keeps the state until the last of them
    // lets go.
    if (!targetUnit || rule_.refusal == Never) return false;
    if (targetUnit->IsInState(rule_.state)) return true;
    const bool isImmune = targetUnit->WuDi().IsInState() || targetUnit->MoFaMianYi().IsInState();
    return rule_.refusal == InOwnStateOrImmune && isImmune;
}

bool HighEffSubAction::CheckCondition() const {
    return targetUnit && targetUnit->object().activeInHierarchy() && HasParams(rule_.paramCount);
}

void HighEffSubAction::SetState() {
    exist_time = rule_.duration == FirstParam ? Param(0) : data->higheff_time;
    // Kept so that `RevertState` can remove the listener even when `targetUnit` no longer
    // resolves.
    watch_ = LifeWatch::Of(*targetUnit);
    watch_->OnLifeOver.Add({this, &HighEffSubAction::OnLifeOver});
    if (!holdsLate()) TakeHold();
    BaseHighEffAction::SetState();
}

void HighEffSubAction::TakeHold() {
    // Set before `Hold`, so that if the hold itself brings the action to its end, `RevertState`
    // knows that there is something to release.
    isHolding_ = true;
    if (rule_.state != StateType::None) SlotOf(*targetUnit, rule_.state).Add();
    Hold(*targetUnit);
}

void HighEffSubAction::RevertState() {
    UnRegisterMsgHandler();
    if (watch_) watch_->OnLifeOver.Remove({this, &HighEffSubAction::OnLifeOver});
    // Lets go at most once, and not at all if the hold was never taken, as when a kind that holds
    // late ends before its routine gets there. Without this the count would drop for a state that
    // was not added.
    if (std::exchange(isHolding_, false) && targetUnit) {
        Release(*targetUnit);
        if (rule_.state != StateType::None) SlotOf(*targetUnit, rule_.state).Remove();
        if (rule_.icon != JumpFontType::None) targetUnit->ShowDebuffIcon(false, rule_.icon);
    }
    BaseHighEffAction::RevertState();
}

void HighEffSubAction::BeginRun() {
    if (rule_.icon != JumpFontType::None) targetUnit->ShowDebuffIcon(true, rule_.icon);
    if (rule_.interrupts) targetUnit->InterruptAction(SkillInterruptType::Passive);
}

Routine HighEffSubAction::Run() {
    BeginRun();
    PlayEffects(targetUnit);
    co_await Seconds{exist_time};
    Destroy();
}

// There is room for one message and one handler. A second call would overwrite the first message's
// number, and its listener could no longer be removed.
void HighEffSubAction::RegisterMsgHandler(int messageId, MobaMessageFunc handler) {
    heardMessage_ = messageId;
    handler_ = std::move(handler);
    EntityMessageManager::AddListener(messageId, {this, &HighEffSubAction::OnMessage});
}

void HighEffSubAction::UnRegisterMsgHandler() {
    // A set handler also marks that a listener is registered, so a repeated call does nothing.
    if (!std::exchange(handler_, nullptr)) return;
    EntityMessageManager::RemoveListener(heardMessage_, {this, &HighEffSubAction::OnMessage});
}

void HighEffSubAction::OnMessage(const MobaMessage& message) {
    if (targetUnit && message.UnitID() == targetUnit->unique_id && targetUnit->isLive()) handler_(message);
}

}  // namespace vuror
