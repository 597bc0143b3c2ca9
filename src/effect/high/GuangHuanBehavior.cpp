/*
 * Turns the enter and leave reports of a hit tester into a list of members, and grants and takes
 * back what the row holds. An entry goes through `Admits` to `AddEffects`. Leaving, the end of a
 * life and the end of the aura all meet in `Release`, which takes the member off the list before
 * it undoes anything. What a member was granted depends on the owner at the time of its entry, so
 * this is stored with the member.
 */
#include "effect/high/GuangHuanBehavior.h"

#include <algorithm>

#include "core/util/StringUtils.h"
#include "data/DamageData.h"
#include "data/HighEffectData.h"
#include "data/PerformData.h"
#include "effect/area/ShapeTesters.h"
#include "effect/buff/BuffManager.h"
#include "effect/high/HighEffManager.h"
#include "effect/high/LifeWatch.h"
#include "platform/base/Time.h"
#include "presentation/effect/PlayEffectAction.h"
#include "skill/action/ActionManager.h"
#include "unit/DataChangeManager.h"
#include "unit/Entity.h"
#include "unit/TagManager.h"
#include "unit/TeamManager.h"

namespace vuror {
namespace {

// An id without a row does not count as endless.
bool IsEndless(const std::string& effectId) {
    const auto row = PerformDataMgr::Instance().GetVo(effectId);
    return row && row->effect_time() <= 0;
}

}  // namespace

void GuangHuanBehavior::Init(const std::string& higheffId, int skillLevel, UnitHandle owner) {
    self = owner;
    data = HighEffectDataMgr::Instance().GetVo(higheffId, skillLevel);
    if (!data) return Destroy(object());
    AssianGuangHuanShape();
    // Set only once the row is found: `Admits` and `OnFrame` read `data` behind a test of this
    // flag. `AddEffects` can be called from outside and tests `data` itself.
    isActive = true;
}

void GuangHuanBehavior::AssianGuangHuanShape() {
    Handle<HitTester> tester;
    if (data->effectiveRangeType == EffectiveRangeType::YuanXing) {
        const Handle<RadiusTester> circle = getComponent<RadiusTester>();
        circle->radius = data->effectRange1;
        tester = circle;
    } else if (data->effectiveRangeType == EffectiveRangeType::JuXing) {
        const Handle<RectTester> rectangle = getComponent<RectTester>();
        rectangle->setWidth(data->effectRange1);
        rectangle->setHeight(data->effectRange2);
        tester = rectangle;
    }
    // Any other range type has no tester, and then only direct calls of `AddEffects` bring units
    // in.
    if (!tester) return;
    tester->hitIn = {this, &GuangHuanBehavior::hitIn};
    tester->hitOut = {this, &GuangHuanBehavior::hitOut};
}

void GuangHuanBehavior::OnFrame() {
    if (isActive) curTime += Time::delta();
    // With a row time of 5, the aura ends in the first frame in which more than 5 seconds have
    // added up. With 0 or less, it lasts as long as its owner lives.
    const bool isTimeUp = isActive && data->higheff_time > 0 && curTime > data->higheff_time;
    if (!isTimeUp && IsLiveUnit(self)) return;
    isActive = false;
    Destroy(object());
}

void GuangHuanBehavior::hitIn(Handle<SceneObject> entering) {
    if (!Admits(entering)) return;
    const UnitHandle unit = entering->GetComponent<Entity>();
    if (IsLiveUnit(unit)) AddEffects(unit);
}

// Tag and team are not asked again, so a unit that has changed since its entry is still released.
void GuangHuanBehavior::hitOut(Handle<SceneObject> leaving) {
    if (isActive && leaving) RemoveEffects(leaving->GetComponent<Entity>());
}

bool GuangHuanBehavior::Admits(Handle<SceneObject> entering) const {
    if (!isActive || !self || !TagManager::IsCharacterTarget(entering)) return false;
    if (!TagManager::CheckTag(entering, data->target_tag)) return false;
    if (!TeamManager::CheckTeam(self->object(), entering, data->target_type, parent)) return false;
    // This lets in one more than `max_num`, and the tables may rely on it.
    return data->max_num == 0 || std::ssize(active_targets) <= data->max_num;
}

bool GuangHuanBehavior::Lists(UnitHandle unit) const {
    return std::ranges::find(active_targets, unit, &Member::unit) != active_targets.end();
}

void GuangHuanBehavior::AddEffects(UnitHandle unit) {
    if (!unit || !data || Lists(unit)) return;
    // Stored, and not asked again on release: the answer may have changed by then, and what is
    // undone must match what was done.
    const bool isRuled = self && self->IsMaster();
    // Listed before the damage is dealt. If that kills the unit, `OnLifeOver` finds the member and
    // takes it off, and the second search below then stops the rest.
    active_targets.push_back({unit, isRuled, {}});
    LifeWatch::Of(*unit)->OnLifeOver.Add({this, &GuangHuanBehavior::OnLifeOver});

    if (isRuled && StringUtils::CheckValid(data->damage_ids) && unit->dataChange()) {
        unit->dataChange()->doBuffWoundAction(data->damage_ids, 0, self);
    }
    // The damage may have taken the unit, or the owner, off the map.
    const auto member = std::ranges::find(active_targets, unit, &Member::unit);
    if (member == active_targets.end()) return;
    member->effects = PlayEffectsOn(unit);

    if (!isRuled) return;
    Attach(unit);
    AttachToOwner();
}

std::vector<Handle<BaseAction>> GuangHuanBehavior::PlayEffectsOn(UnitHandle unit) const {
    std::vector<Handle<BaseAction>> kept;
    for (const std::string& id : Each(data->performIds)) {
        if (!StringUtils::CheckValid(id)) continue;
        const ActionRef effect = ActionManager::PlayEffect(id, unit);
        // The first effect that really plays is kept, whatever its length. With A lasting 2
        // seconds, B endless and C lasting 2 seconds, A and B are kept and C runs out by itself.
        // If A does not play, B is the first and is kept alone.
        if (effect && (kept.empty() || IsEndless(id))) kept.emplace_back(effect.get());
    }
    return kept;
}

/// Each id asks again whether the unit is there and alive: what one of them does may take it.
void GuangHuanBehavior::Attach(UnitHandle unit) const {
    for (const std::string& id : Each(data->attachHighEffs)) {
        if (!IsLiveUnit(unit)) break;
        if (const auto highEffects = unit->highEffManager()) highEffects->AddHighEffect(id, data->skill_level, self);
    }
    for (const std::string& id : Each(data->attachBuffs)) {
        if (!IsLiveUnit(unit)) break;
        ActionManager::AddBuff(id, data->skill_level, unit, self);
    }
}

/// At every entry; the aura never takes these back.
void GuangHuanBehavior::AttachToOwner() const {
    for (const std::string& id : Each(data->attachSelfHighEffs)) {
        if (!IsLiveUnit(self)) break;
        if (const auto highEffects = self->highEffManager()) highEffects->AddHighEffect(id, data->skill_level, self);
    }
}

void GuangHuanBehavior::Release(UnitHandle unit, Reversal reversal) {
    const auto listed = std::ranges::find(active_targets, unit, &Member::unit);
    if (listed == active_targets.end()) return;
    // Taken off the list before the undoing, so a second release of the same unit, set off by one
    // of the steps below, finds nothing to do.
    const Member member = std::move(*listed);
    active_targets.erase(listed);
    if (unit) LifeWatch::Of(*unit)->OnLifeOver.Remove({this, &GuangHuanBehavior::OnLifeOver});
    // The unit has left the list all the same, so its next entry counts as a new one.
    if (keep_effect()) return;

    if (member.isRuled && member.unit) Detach(member.unit);
    for (Handle<BaseAction> effect : member.effects) {
        if (effect) effect->Destroy();
    }
    if (member.isRuled && member.unit && reversal == Reversal::WithDamageRows) RevertDamage(member.unit);
}

void GuangHuanBehavior::Detach(UnitHandle unit) const {
    if (const auto highEffects = unit->highEffManager()) {
        for (const std::string& id : Each(data->attachHighEffs)) highEffects->RemoveHighEffect(id);
    }
    for (const std::string& id : Each(data->attachBuffs)) {
        ActionManager::RemoveBuff(id, unit, self, BuffManager::kAllLayers);
    }
}

void GuangHuanBehavior::RevertDamage(UnitHandle unit) const {
    const auto change = unit->dataChange();
    if (!change) return;
    // The entry passes the whole list in one call. The way back goes id by id, because each row
    // tells for itself whether it can be reverted.
    for (const std::string& id : Each(data->damage_ids)) {
        if (DamageDataMgr::Instance().GetVo(id)->CanRevert()) change->doBuffWoundAction(id, 0, self, true);
    }
}

void GuangHuanBehavior::RemoveAllEffects() {
    // Cleared first, so that tester reports are ignored while the list is emptied. Disabling and
    // destruction both lead here, and a later call finds the list empty. The loop ends because
    // `Release` erases a listed member whatever else it skips.
    isActive = false;
    while (!active_targets.empty()) RemoveEffects(active_targets.front().unit);
    OnGuangHuanEnd();
    Destroy(object());
}

}  // namespace vuror
