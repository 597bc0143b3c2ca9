#include "skill/action/BasePerformAction.h"

#include "core/util/StringUtils.h"
#include "data/PerformData.h"
#include "data/SkillDataPool.h"
#include "platform/base/Log.h"

namespace vuror {

bool BasePerformAction::useCollider() const {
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
    OnDamageCallback = nullptr;
}

void BasePerformAction::OnActionEnd() {
    OnDamageEnd(*this);
    CompositeAction::OnActionEnd();
}

}  // namespace vuror
