// The creators of `ActionManager` for buffs and high effects.

#include "effect/buff/BuffActions.h"
#include "effect/high/ControlActions.h"
#include "effect/high/DisplacementActions.h"
#include "effect/high/GuangHuanAction.h"
#include "effect/high/InstantActions.h"
#include "effect/high/ProtectiveActions.h"
#include "effect/high/ReturnActions.h"
#include "effect/high/StartHighEffectAction.h"
#include "skill/SkillManager.h"
#include "skill/action/ActionCreation.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

using Id = const std::string&;
using Targets = const TargetList&;

/// A forced interruption of this skill ends this push.
constexpr std::string_view kInterruptiblePush = "HighEff_131";
// Weiyi ties the push to the caster under this skill name, and both strings must match their ids
// exactly. Pushes with other ids are not tied to a skill here.
constexpr std::string_view kSkillOfInterruptiblePush = "Skill_Tunvlang_01";

// The common end of the high effect creators below that take a list. It tests only the id, and
// gives null when that is not valid; targets and caster are handed on untested. No skill level is
// passed on this path.
template <class Action>
std::shared_ptr<Action> PlayKind(Id id, Targets targets, UnitHandle caster) {
    if (!StringUtils::CheckValid(id)) return nullptr;
    return PlayNew<Action>(caster, [&](Action& action) {
        action.higheffId = id;
        action.targetList = targets;
    });
}

// For effects that depend on their targets. The list is tested first and the id after it, and
// either failing gives null. The caster is not tested, so code that uses it afterwards must check
// it.
template <class Action>
std::shared_ptr<Action> PlayIfTargets(Id id, Targets targets, UnitHandle caster) {
    return ActionManager::IsTargetUnitValid(targets) ? PlayKind<Action>(id, targets, caster) : nullptr;
}

// The counterpart that depends on the caster. Here the list goes to the action untested, so the
// action must cope with an empty one.
template <class Action>
std::shared_ptr<Action> PlayIfCaster(Id id, Targets targets, UnitHandle caster) {
    return ActionManager::IsTargetUnitValid(caster) ? PlayKind<Action>(id, targets, caster) : nullptr;
}

}  // namespace

// The caster becomes the action's own unit and the target is kept in a field, because OnPlay looks
// for the manager on the target and names the caster as the source. Only the target is tested.
std::shared_ptr<AddBuffAction> ActionManager::AddBuff(Id buffId, int skillLevel, UnitHandle target, UnitHandle caster,
                                                      bool isC2P) {
    if (!StringUtils::CheckValid(buffId) || !IsTargetUnitValid(target)) return nullptr;
    // OnPlay reads these fields, so they are set in the callback; setting them on the returned
    // action could be too late.
    return PlayNew<AddBuffAction>(caster, [&](AddBuffAction& action) {
        action.buffId = buffId;
        action.skill_level = skillLevel;
        action.targetUnit = target;
        action.is_c2p = isC2P;
    });
}

// The unit here is the holder of the buff, not its caster: OnPlay looks for the manager on the
// action's own unit.
std::shared_ptr<StartBuffAction> ActionManager::StartBuff(Id buffId, int skillLevel, UnitHandle unit, bool isC2P) {
    if (!StringUtils::CheckValid(buffId) || !IsTargetUnitValid(unit)) return nullptr;
    return PlayNew<StartBuffAction>(unit, [&](StartBuffAction& action) {
        action.buffId = buffId;
        action.skill_level = skillLevel;
        action.is_c2p = isC2P;
    });
}

std::shared_ptr<RemoveBuffAction> ActionManager::RemoveBuff(Id buffId, UnitHandle target, UnitHandle caster, int layers,
                                                            bool isC2P) {
    // The target only has to exist. It does not have to pass IsTargetUnitValid as in AddBuff, so a
    // unit which that test refuses can still lose a buff.
    if (!StringUtils::CheckValid(buffId) || !target) return nullptr;
    return PlayNew<RemoveBuffAction>(caster, [&](RemoveBuffAction& action) {
        action.buffId = buffId;
        action.targetUnit = target;
        // BuffManager::kAllLayers, the action's default, removes the buff whole.
        action.reduce_layers = layers;
        action.is_c2p = isC2P;
    });
}

// Only the id is tested. The targets and the unit reach the action as they are, and the owner is
// not used.
std::shared_ptr<StartHighEffectAction> ActionManager::StartHighEffect(Id id, int skillLevel, Targets targets,
                                                                      UnitHandle unit, std::optional<Vec3> position,
                                                                      UnitHandle /*owner*/, bool isC2P) {
    if (!StringUtils::CheckValid(id)) return nullptr;
    return PlayNew<StartHighEffectAction>(unit, [&](StartHighEffectAction& action) {
        action.higheffId = id;
        action.skill_level = skillLevel;
        action.targetEntity = targets;
        // Without a position the action gets kZero, so it cannot tell a missing position from one
        // at the origin.
        action.skillPosition = position.value_or(kZero);
        action.is_c2p = isC2P;
    });
}

// Goes straight to PlayKind, so unlike its neighbours it plays whatever the targets and the caster
// are.
std::shared_ptr<SimpleHighEffectAction> ActionManager::SimpleHighEffect(Id id, Targets targets, UnitHandle caster) {
    return PlayKind<SimpleHighEffectAction>(id, targets, caster);
}

// With the id HighEff_131 and a caster that has a skill manager, the push is also filed under
// Skill_Tunvlang_01. In other cases it is played and returned in the same way, but not filed.
std::shared_ptr<WeiyiAction> ActionManager::Weiyi(Id id, Targets targets, UnitHandle caster) {
    auto push = PlayIfTargets<WeiyiAction>(id, targets, caster);
    // The push is null when the targets or the id were refused, and the caster has not been tested
    // by then, so both are checked before the manager is reached.
    if (push && id == kInterruptiblePush && caster && caster->skillManager()) {
        caster->skillManager()->AddAction(kSkillOfInterruptiblePush, push);
    }
    return push;
}

// Acts on the caster alone, who is both the action's unit and its target. FangYuAction is given a
// single unit and no list, so PlayKind does not fit and the tests are written out.
std::shared_ptr<FangYuAction> ActionManager::FangYu(Id id, UnitHandle caster) {
    if (!StringUtils::CheckValid(id) || !IsTargetUnitValid(caster)) return nullptr;
    return PlayNew<FangYuAction>(caster, [&](FangYuAction& action) {
        action.higheffId = id;
        action.targetUnit = caster;
    });
}

// A null result means that the targets or the id were refused. This holds for each creator that
// goes through PlayIfTargets, so callers must check before they keep the action.
std::shared_ptr<YunXuanAction> ActionManager::YunXuan(Id id, Targets targets, UnitHandle caster) {
    return PlayIfTargets<YunXuanAction>(id, targets, caster);
}

std::shared_ptr<JiFeiAction> ActionManager::JiFei(Id id, Targets targets, UnitHandle caster) {
    return PlayIfTargets<JiFeiAction>(id, targets, caster);
}

std::shared_ptr<RepleAction> ActionManager::Reple(Id id, Targets targets, UnitHandle caster) {
    return PlayIfTargets<RepleAction>(id, targets, caster);
}

std::shared_ptr<WuDiAction> ActionManager::WuDi(Id id, Targets targets, UnitHandle caster) {
    return PlayIfTargets<WuDiAction>(id, targets, caster);
}

std::shared_ptr<MoFaMianYiAction> ActionManager::MoFaMianYi(Id id, Targets targets, UnitHandle caster) {
    return PlayIfTargets<MoFaMianYiAction>(id, targets, caster);
}

std::shared_ptr<DingShenAction> ActionManager::DingShen(Id id, Targets targets, UnitHandle caster) {
    return PlayIfTargets<DingShenAction>(id, targets, caster);
}

std::shared_ptr<ChengMoAction> ActionManager::ChengMo(Id id, Targets targets, UnitHandle caster) {
    return PlayIfTargets<ChengMoAction>(id, targets, caster);
}

std::shared_ptr<PetrifactionAction> ActionManager::Petrifaction(Id id, Targets targets, UnitHandle caster) {
    return PlayIfTargets<PetrifactionAction>(id, targets, caster);
}

// The id is that of the high effect, not of the buff. The action takes the buff's id from the
// first parameter of the effect's row and adds it to each target that has a manager.
std::shared_ptr<AttachBuffAction> ActionManager::AttachBuff(Id id, Targets targets, UnitHandle caster) {
    return PlayIfTargets<AttachBuffAction>(id, targets, caster);
}

std::shared_ptr<ShengMingHuDunAction> ActionManager::ShengMingHuDun(Id id, Targets targets, UnitHandle caster) {
    return PlayIfTargets<ShengMingHuDunAction>(id, targets, caster);
}

std::shared_ptr<OccoecatioAction> ActionManager::Occoecatio(Id id, Targets targets, UnitHandle caster) {
    return PlayIfTargets<OccoecatioAction>(id, targets, caster);
}

std::shared_ptr<FrozenAction> ActionManager::Frozen(Id id, Targets targets, UnitHandle caster) {
    return PlayIfTargets<FrozenAction>(id, targets, caster);
}

std::shared_ptr<CharmAction> ActionManager::Charm(Id id, Targets targets, UnitHandle caster) {
    return PlayIfTargets<CharmAction>(id, targets, caster);
}

std::shared_ptr<TauntAction> ActionManager::Taunt(Id id, Targets targets, UnitHandle caster) {
    return PlayIfTargets<TauntAction>(id, targets, caster);
}

std::shared_ptr<PlayEffectPerformAction> ActionManager::PlayEffectPerform(Id id, Targets targets, UnitHandle caster) {
    return PlayIfTargets<PlayEffectPerformAction>(id, targets, caster);
}

std::shared_ptr<HuiGuangFanZhaoAction> ActionManager::HuiGuangFanZhao(Id id, Targets targets, UnitHandle caster) {
    return PlayIfTargets<HuiGuangFanZhaoAction>(id, targets, caster);
}

// Removes all layers of one buff, the one named by the first parameter of the effect's row. The
// targets' other buffs are not touched by this call.
std::shared_ptr<ClearAllBuffAction> ActionManager::ClearAllBuff(Id id, Targets targets, UnitHandle caster) {
    return PlayIfTargets<ClearAllBuffAction>(id, targets, caster);
}

// Finds its buff as ClearAllBuff does, but passes kHalfTheLayers to the manager.
std::shared_ptr<ClearHalfBuffAction> ActionManager::ClearHalfBuff(Id id, Targets targets, UnitHandle caster) {
    return PlayIfTargets<ClearHalfBuffAction>(id, targets, caster);
}

// From here on the caster is tested instead of the targets: with a valid caster the effect is
// played even for an empty list, and without one it is refused even for good targets.
std::shared_ptr<GeDangAction> ActionManager::GeDang(Id id, Targets targets, UnitHandle caster) {
    return PlayIfCaster<GeDangAction>(id, targets, caster);
}

std::shared_ptr<FanShangAction> ActionManager::FanShang(Id id, Targets targets, UnitHandle caster) {
    return PlayIfCaster<FanShangAction>(id, targets, caster);
}

std::shared_ptr<XiXueAction> ActionManager::XiXue(Id id, Targets targets, UnitHandle caster) {
    return PlayIfCaster<XiXueAction>(id, targets, caster);
}

// The method is spelled with a small h, unlike its action GuangHuanAction.
std::shared_ptr<GuangHuanAction> ActionManager::Guanghuan(Id id, Targets targets, UnitHandle caster) {
    return PlayIfCaster<GuangHuanAction>(id, targets, caster);
}

// Unlike DingShen and Frozen, which ask for valid targets, this one depends on the caster.
std::shared_ptr<ImprisonmentAction> ActionManager::Imprisonment(Id id, Targets targets, UnitHandle caster) {
    return PlayIfCaster<ImprisonmentAction>(id, targets, caster);
}

std::shared_ptr<JingHuaAction> ActionManager::JingHua(Id id, Targets targets, UnitHandle caster) {
    return PlayIfCaster<JingHuaAction>(id, targets, caster);
}

std::shared_ptr<QuSanAction> ActionManager::QuSan(Id id, Targets targets, UnitHandle caster) {
    return PlayIfCaster<QuSanAction>(id, targets, caster);
}

std::shared_ptr<FengBaoZhiYanAction> ActionManager::FengBaoZhiYan(Id id, Targets targets, UnitHandle caster) {
    return PlayIfCaster<FengBaoZhiYanAction>(id, targets, caster);
}

// Depends on the caster, whereas AttachBuff depends on the targets.
std::shared_ptr<AttachBombAction> ActionManager::AttachBomb(Id id, Targets targets, UnitHandle caster) {
    return PlayIfCaster<AttachBombAction>(id, targets, caster);
}

std::shared_ptr<AddDataBagAction> ActionManager::AddDataBag(Id id, Targets targets, UnitHandle caster) {
    return PlayIfCaster<AddDataBagAction>(id, targets, caster);
}

}  // namespace vuror
