/*
 * Each kind sets its state on the unit in `Hold`, and those with something to undo take it back in
 * `Release`. The block and the shield also listen to the unit's messages and destroy themselves
 * when they are used up, which can be before their time runs out.
 */
#include "effect/high/ProtectiveActions.h"

#include "core/message/MessageFacades.h"
#include "effect/high/WoundReport.h"
#include "platform/base/Json.h"
#include "unit/Entity.h"

namespace vuror {

Routine FangYuAction::Run() {
    // Whatever the unit is doing is broken off before the stance is run.
    targetUnit->InterruptAction(SkillInterruptType::Force);
    co_await HighEffSubAction::Run();
}

void FangYuAction::Hold(Entity& unit) {
    unit.PlayAnim(AnimationType::Defense, true);
    unit.SetCanRotate(false);
    EnableAction(unit, false, exist_time);
}

void FangYuAction::Release(Entity& unit) {
    unit.SetCanRotate(true);
    EnableAction(unit, true);
    unit.PlayAnim(AnimationType::Defense, false);
}

void GeDangSubAction::Hold(Entity& /*unit*/) {
    gedang_count = ToInt(Param(1));
    RegisterMsgHandler(EntityMessageType::Entity_GeDang, {this, &GeDangSubAction::OnGetMsg_Entity_GeDang});
}

void GeDangSubAction::OnGetMsg_Entity_GeDang(const MobaMessage& message) {
    // With a count of 3, the first two messages show the block font and the third ends the action
    // without one. A count of 1 or less ends it at the first message.
    if (--gedang_count <= 0) return Destroy();
    const ValueMap font{{"battleFontType", BattleFontType::GeDang}, {"damage", 0.0f}};
    EntityMessageManager::SendMsg(EntityMessageType::Entity_JumpFont, message.UnitID(), WriteJson(font));
}

void ShengMingHuDunSubAction::Hold(Entity& unit) {
    // A parameter of 0.2 on a unit with 1000 maximum Hp gives a shield of 200.
    unit.SetCachedData(CachedDataType::ShengMingHuDun, Param(0) * unit.hp_max());
    RegisterMsgHandler(EntityMessageType::Entity_Wound, {this, &ShengMingHuDunSubAction::OnGetMsg_Entity_Wound});
}

void ShengMingHuDunSubAction::Release(Entity& unit) {
    unit.SetCachedData(CachedDataType::ShengMingHuDun, 0);
}

void ShengMingHuDunSubAction::OnGetMsg_Entity_Wound(const MobaMessage& message) {
    // While some shield is left, no wound ends it. Once it is used up, heals and unreadable
    // reports still leave the action running; only a loss destroys it.
    if (targetUnit->GetCachedData(CachedDataType::ShengMingHuDun) > 0) return;
    const std::optional<WoundReport> wound = WoundReport::Read(message);
    if (wound && wound->damage < 0) Destroy();
}

}  // namespace vuror
