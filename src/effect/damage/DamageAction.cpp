/*
 * Turns a skill's hit type into a sequence of hits. Selected targets are hit on a schedule; a
 * shape instead collects units through the checker's callbacks, and hits them on that schedule or
 * at contact, depending on `damageType`. Hits leave through `OnDamage`, whose receiver may end the
 * node while a routine or callback is still running. Stopping unhooks the checker and forgets the
 * collected units.
 */
#include "effect/damage/DamageAction.h"

#include <algorithm>

#include "ai/UnitFeature.h"
#include "core/util/StringUtils.h"
#include "data/PerformData.h"
#include "data/SkillDataPool.h"
#include "effect/damage/ColliderChecker.h"
#include "platform/base/Log.h"
#include "skill/action/ActionManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

// Seconds that a node outlasts its last hit.
constexpr float kLinger = 0.3f;
constexpr float kGuideLinger = 0.1f;

}  // namespace

void DamageAction::OnPlay() {
    skillData = SkillDataPool::Instance().GetData(skillKey);
    if (!skillData) return Log::Error("DamageAction Error : skillData {} is null", skillKey.mSkillID);
    if (StringUtils::CheckValid(performId)) performData = PerformDataMgr::Instance().GetVo(performId);
    CreateNode(NodeType::DamageNode, skillKey.mSkillID);

    const std::span<const float> times = Each(skillData->hitTimes);
    // A first entry of zero or more is an ordinary wait and becomes `Normal`, while a negative one
    // picks the mode: 3 gives 0, and -2 gives `Single`.
    damageType = static_cast<ColliderDamageType>(times.empty() ? 0 : std::min(ToInt(times.front()), 0));

    if (skillData->hit_trigger_type() == HitTriggerType::Collider) return WatchShape();
    if (skillData->hit_trigger_type() == HitTriggerType::Selected) {
        StartRoutine(HitOnSchedule());
        return;
    }
    Log::Error("==> DamageAction : 未指明命中类型，直接删除!");
    Destroy();
}

void DamageAction::WatchShape() {
    // A shape on the perform row replaces the skill's range and both its sizes together.
    const bool isPerforms = performData && performData->colliderRangeType != EffectiveRangeType::None;
    const EffectiveRangeType range = isPerforms ? performData->colliderRangeType : skillData->effectiveRangeType;
    if (range < EffectiveRangeType::JuXing || range > EffectiveRangeType::SelfCollider) return Destroy();

    mColliderChecker = gameObject()->GetOrAddComponent<ColliderChecker>();
    mColliderChecker->CreateCollider(range, isPerforms ? performData->colliderParam1 : skillData->effectRange1,
                                     isPerforms ? performData->colliderParam2 : skillData->effectRange2,
                                     action_unit->GetHeight());
    mColliderChecker->OnColliderEnterCallback = {this, &DamageAction::OnTriggerEnter};
    mColliderChecker->OnColliderExitCallback = {this, &DamageAction::OnTriggerExit};
    // Switched on last, because a contact that arrives earlier would find no callbacks.
    mColliderChecker->isActiveCollider = true;

    isCheckSingleTarget = range == EffectiveRangeType::Single;
    const bool hasSchedule = !isCheckSingleTarget && range != EffectiveRangeType::AllMap;
    if (hasSchedule && damageType == ColliderDamageType::Normal) StartRoutine(HitOnSchedule());
}

void DamageAction::OnStop() {
    BaseAction::OnStop();
    isCheckSingleTarget = false;
    if (mColliderChecker) {
        mColliderChecker->isActiveCollider = false;
        mColliderChecker->OnColliderEnterCallback = nullptr;
        mColliderChecker->OnColliderExitCallback = nullptr;
    }
    hitTargets.clear();
}

void DamageAction::OnDestroy() {
    BaseAction::OnDestroy();
    mColliderChecker = nullptr;
    OnDamageCallback = nullptr;
}

void DamageAction::Destroy(float delay) {
    StartRoutine(DestroyAfter(delay));
}

Routine DamageAction::DestroyAfter(float delay) {
    co_await Seconds{delay};
    Destroy();
}

Routine DamageAction::HitOnSchedule() {
    co_await EndOfFrame{};
    if (skillData->isGuide) {
        // One hit comes at once, then one after each interval. With a `guideTime` of 1 and an
        // interval of 0.5, the loop runs for 0, 0.5 and 1, so the hits fall at 0, 0.5, 1 and 1.5.
        HitCheck_Damage();
        // The last hit comes after the guide time, and the tables rely on it.
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): the float sum decides the count, as said
        for (float elapsed = 0; elapsed <= skillData->guideTime; elapsed += skillData->guideInterval) {
            co_await Seconds{skillData->guideInterval};
            HitCheck_Damage();
        }
        co_await Seconds{kGuideLinger};
        co_return Destroy();
    }
    // The entries are waits between hits and not moments: 0.2 and 0.3 hit at 0.2 and 0.5. For an
    // attack with a speed factor of 2 that becomes 0.1 and 0.25, and the factor is read anew
    // before each wait.
    for (const float wait : Each(skillData->hitTimes)) {
        const float pace = skillData->IsAttack() && action_unit ? action_unit->attack_speed_factor() : 1;
        if (wait > 0) co_await Seconds{wait / pace};
        HitCheck_Damage();
        if (!IsPlaying()) co_return;
    }
    Destroy(kLinger);
}

void DamageAction::HitCheck_Damage() {
    if (skillData->target_type() == SkillTargetCamp::None) return;
    if (skillData->target_type() == SkillTargetCamp::Self) return OnDamage(OnlyTarget(action_unit));
    std::erase_if(hitTargets, std::logical_not());
    OnDamage(mColliderChecker ? TargetList(hitTargets) : skillTargets);
}

void DamageAction::OnDamage(TargetList targets) {
    if (Each(targets).empty()) return;
    // Called through a copy, because a receiver that destroys the node makes `OnDestroy` clear the
    // member during the call.
    const DamageCallback receiver = OnDamageCallback;
    receiver(*this, targets);
}

void DamageAction::OnTriggerEnter(Handle<SceneObject> entering) {
    if (isCheckSingleTarget) {
        // Contacts with others are ignored. The awaited target ends the node even when it is no
        // longer alive, just without a hit.
        const UnitHandle target = FirstTarget(skillTargets);
        if (!target || Handle(target->object()) != entering) return;
        if (target->isLive()) OnDamage(OnlyTarget(target));
        return Destroy();
    }
    const bool hitsOnContact =
        damageType == ColliderDamageType::ContinuesCollider || damageType == ColliderDamageType::Single;
    if (!hitsOnContact && damageType != ColliderDamageType::Normal) return;
    const UnitHandle admitted = TryAddTarget(entering);
    // A `Normal` node stops at collecting here; `HitCheck_Damage` reads the list at the next hit
    // time.
    if (admitted && hitsOnContact) OnDamage(OnlyTarget(admitted));
    if (damageType == ColliderDamageType::Single) Destroy(kLinger);
}

void DamageAction::OnTriggerExit(Handle<SceneObject> leaving) {
    // Leaving frees a place under `max_num`, and a unit that comes back can be admitted, and in
    // `ContinuesCollider` hit, again.
    std::erase(hitTargets, UnitHandle(leaving->GetComponent<Entity>()));
}

UnitHandle DamageAction::TryAddTarget(Handle<SceneObject> entering) {
    // Empty handles go first so that they do not use up places under the limit; a `max_num` of 0
    // means no limit.
    std::erase_if(hitTargets, std::logical_not());
    if (skillData->max_num() != 0 && std::ssize(hitTargets) >= skillData->max_num()) return nullptr;
    const UnitHandle unit = entering->GetComponent<Entity>();
    if (!action_unit || !IsLiveUnit(unit) || std::ranges::count(hitTargets, unit) > 0) return nullptr;
    if (!UnitFeature::CheckTarget(action_unit->object(), entering, skillData->target_type(), skillData->target_tag()))
        return nullptr;
    hitTargets.push_back(unit);
    return unit;
}

}  // namespace vuror
