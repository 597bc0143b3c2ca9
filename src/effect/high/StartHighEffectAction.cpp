/*
 * Turns a row's kind into a running action. `StartHighEff` looks the kind up in a table of creator
 * functions, calls the one it finds with the effect id, the targets found and the caster, and
 * hands the result to `AddAction`. A kind that is not in the table is logged and starts nothing.
 */
#include "effect/high/StartHighEffectAction.h"

#include <algorithm>

#include "core/log/ClientLogger.h"
#include "data/HighEffectData.h"
#include "effect/buff/BuffActions.h"
#include "effect/high/ControlActions.h"
#include "effect/high/DisplacementActions.h"
#include "effect/high/GuangHuanAction.h"
#include "effect/high/HighEffType.h"
#include "effect/high/InstantActions.h"
#include "effect/high/ProtectiveActions.h"
#include "effect/high/ReturnActions.h"
#include "skill/action/ActionManager.h"

namespace vuror {
namespace {

// Wraps a creator in one common signature, so that creators returning different action types can
// stand in the same table. Each one is a template argument, so every instance is a plain function
// whose address a `Route` can hold.
template <auto creator>
ActionRef Make(const std::string& id, const TargetList& targets, UnitHandle caster) {
    return creator(id, targets, caster);
}

// The stance is held by the caster itself, so the targets are dropped.
ActionRef MakeStance(const std::string& id, const TargetList& /*targets*/, UnitHandle caster) {
    return ActionManager::FangYu(id, caster);
}

/// A shake runs without a parent.
ActionRef MakeShake(const std::string& id, const TargetList& /*targets*/, UnitHandle caster) {
    // The null result still goes through `AddAction`, so no child is kept, and ending this action
    // does not end the shake through it.
    if (IsLiveUnit(caster)) ActionManager::ShakeCamera(id, caster);
    return nullptr;
}

struct Route {
    HighEffType type;
    ActionRef (*make)(const std::string&, const TargetList&, UnitHandle);
};

// Searched from the top, so the first row of a kind would win over a later one. A new kind needs a
// row here, or its effects end in the error log.
constexpr Route kRoutes[] = {
    {HighEffType::Normal, Make<ActionManager::SimpleHighEffect>},
    {HighEffType::JiFei, Make<ActionManager::JiFei>},
    {HighEffType::WeiYi, Make<ActionManager::Weiyi>},
    {HighEffType::YunXuan, Make<ActionManager::YunXuan>},
    {HighEffType::WuDi, Make<ActionManager::WuDi>},
    {HighEffType::MoFaMianYi, Make<ActionManager::MoFaMianYi>},
    {HighEffType::DingShen, Make<ActionManager::DingShen>},
    {HighEffType::ChengMo, Make<ActionManager::ChengMo>},
    {HighEffType::GuangHuang, Make<ActionManager::Guanghuan>},
    {HighEffType::AddBuff, Make<ActionManager::AttachBuff>},
    {HighEffType::ShengMingHuDun, Make<ActionManager::ShengMingHuDun>},
    {HighEffType::Repel, Make<ActionManager::Reple>},
    {HighEffType::Petrifaction, Make<ActionManager::Petrifaction>},
    {HighEffType::ShakeCamera, MakeShake},
    {HighEffType::Occoecatio, Make<ActionManager::Occoecatio>},
    {HighEffType::Frozen, Make<ActionManager::Frozen>},
    {HighEffType::Charm, Make<ActionManager::Charm>},
    {HighEffType::Taunt, Make<ActionManager::Taunt>},
    {HighEffType::PlayEffectPerform, Make<ActionManager::PlayEffectPerform>},
    {HighEffType::HuiGuangFanZhao, Make<ActionManager::HuiGuangFanZhao>},
    {HighEffType::Imprisonment, Make<ActionManager::Imprisonment>},
    {HighEffType::FangYu, MakeStance},
    {HighEffType::GeDang, Make<ActionManager::GeDang>},
    {HighEffType::FanShang, Make<ActionManager::FanShang>},
    {HighEffType::XiXue, Make<ActionManager::XiXue>},
    {HighEffType::JingHua, Make<ActionManager::JingHua>},
    {HighEffType::QuSan, Make<ActionManager::QuSan>},
};

}  // namespace

void StartHighEffectAction::StartHighEff() {
    const auto* route = std::ranges::find(kRoutes, HighEffType{data->higheff_type}, &Route::type);
    // Must come before the call below, since the end of the table has no creator to call.
    if (route == std::end(kRoutes)) {
        return ClientLogger::Error("{} 已过时,不要配置!不要配置!不要配置！", data->higheff_type);
    }
    AddAction(route->make(higheffId, targetEntity, action_unit));
}

}  // namespace vuror
