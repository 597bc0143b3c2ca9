/*
 * Loads the rows of a perform and relays the hits of its children upward under its own name.
 * `OnPlay` fills `skillData` and `data`, so a subclass has to call it before its own work reads
 * them. A child added through `AddDamagingAction` reports to `OnDamage`, and the end of the damage
 * goes out when the action is destroyed.
 */
#include "skill/action/BasePerformAction.h"

#include "core/util/StringUtils.h"
#include "data/PerformData.h"
#include "data/SkillDataPool.h"
#include "effect/damage/DamageAction.h"
#include "platform/base/Log.h"
#include "platform/scene/Transform.h"
#include "presentation/effect/PlayEffectAction.h"
#include "skill/action/ActionManager.h"

namespace vuror {

bool BasePerformAction::useCollider() const {
    // Both rows are null until `OnPlay` has run, so the answer is false before that.
    return skillData && skillData->hit_trigger_type() != HitTriggerType::None && data && data->useCollider &&
           IsMasterAction();
}

void BasePerformAction::OnDamage(BaseAction& /*reporter*/, const TargetList& targets) {
    OnDamageCallback(*this, targets);
}

void BasePerformAction::OnDamageEnd(BaseAction& /*reporter*/) {
    OnDamageEndCallback(*this);
}

void BasePerformAction::OnPlay() {
    if (StringUtils::CheckValid(skillKey.mSkillID)) skillData = SkillDataPool::Instance().GetData(skillKey);
    data = PerformDataMgr::Instance().GetVo(performId);
    if (!data) Log::Error("performId  Error ------->>>{}", performId);
}

void BasePerformAction::OnDestroy() {
    CompositeAction::OnDestroy();
    // Only the hit callback is dropped here. `OnActionEnd` runs after this and still has to reach
    // the parent through `OnDamageEndCallback`.
    OnDamageCallback = nullptr;
}

void BasePerformAction::OnActionEnd() {
    OnDamageEnd(*this);
    CompositeAction::OnActionEnd();
}

std::shared_ptr<DamageAction> BasePerformAction::AddDamageAt(const PlayEffectAction* effect,
                                                             const TargetList& targets) {
    auto damage = ActionManager::AddDamage(skillKey, performId, action_unit, targets);
    if (damage && damage->transform() && effect && effect->transform()) {
        Transform& node = *damage->transform();
        node.SetPosition(effect->transform()->position());
        node.SetRotation(effect->transform()->rotation());
        if (IsDamageColliderFollow(*data)) node.SetParent(effect->transform());
    }
    // A null `damage` is ignored here and handed back to the caller as it is.
    AddDamagingAction(damage);
    return damage;
}

}  // namespace vuror
