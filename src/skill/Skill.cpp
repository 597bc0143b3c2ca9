// A skill's cast from start to end. What decides whether it may be cast, and at whom, is in SkillChecks.cpp.
#include "skill/Skill.h"

#include "core/log/ClientLogger.h"
#include "core/message/MessageFacades.h"
#include "data/SkillDataPool.h"
#include "data/SkillInfo.h"
#include "platform/base/ValueConversion.h"
#include "skill/PhaseEffects.h"
#include "skill/SkillManager.h"
#include "skill/action/ActionManager.h"
#include "skill/action/ReadySkillAction.h"
#include "skill/action/StartSkillAction.h"
#include "unit/DataChangeManager.h"
#include "unit/Entity.h"

namespace vuror {

// `skillId` is moved into mSkillKey, so the later initializers read the key and not the parameter.
// They depend on mSkillKey being declared before m_data and isPassive_.
Skill::Skill(ESkillType kind, std::string skillId, int skillLevel, int jinjieLevel, UnitHandle unit)
    : UnitComponent(unit),
      e_skillType(kind),
      skillLevel(skillLevel),
      mSkillKey{.mSkillID = std::move(skillId), .mJinjieLevel = jinjieLevel},
      m_data(SkillDataPool::Instance().GetData(mSkillKey)),
      isPassive_(SkillUtility::IsSkillPassive(mSkillKey.mSkillID)) {}

// A skill whose key found no data reads one shared blank row, so callers need no null check.
const SkillData& Skill::row() const {
    if (m_data) return *m_data;
    static const SkillData blank("", {});
    return blank;
}

void Skill::Post(int message) const {
    if (self) EntityMessageManager::SendMsg(message, self->unique_id, skillMainId());
}

void Skill::PostEnd() const {
    const bool isAttack = e_skillType == ESkillType::AttackSkill;
    Post(isAttack ? EntityMessageType::Entity_Attack_End : EntityMessageType::Entity_Skill_End);
}

bool Skill::StartActionAt(UnitHandle target, std::optional<Vec3> position) {
    if (!self || !CheckCondition()) return false;

    // CheckTargets takes no arguments and works from the aim fields, so the new aim is written
    // before it is tested. A refused request must put the old one back, or a cast still under way
    // would go on with the wrong aim.
    const auto runningAim = std::tuple(attackTarget, attackPosition, attackTargets);
    attackTarget = target;
    attackPosition = position;
    if (!CheckTargets() || !PreStart()) {
        std::tie(attackTarget, attackPosition, attackTargets) = runningAim;
        return false;
    }

    // Comes before the routine starts: an `isInterrupt` left up by the last cast would make the
    // new routine leave after its before-cast phase.
    ResetSkillFlags();
    SetEntityState();
    // Two routines of one skill would share the aim and the phase, so the old one is stopped
    // first. A passive skill's is left alone.
    if (e_skillType != ESkillType::PassiveSkill) mCoroutineManager.StopCoroutine(mSkillPhraseTask);
    mSkillPhraseTask = mCoroutineManager.StartCoroutine(doSkillPhrase_Coroutinue());
    return true;
}

bool Skill::PreStart() const {
    if (skillType() != SkillType::None) return true;
    ClientLogger::Warn("{} {} 未指明技能类型，不能释放！", self->name(), skillMainId());
    return false;
}

// Forgetting the old handles means that a later DestroyActions reaches this cast's actions only.
void Skill::ResetSkillFlags() {
    skillCastPhase = SkillCastPhase::Cast_None;
    isStop = isEnd = isInterrupt = false;
    // The last cast's actions run on.
    for (auto& actions : mActions) actions.clear();
}

void Skill::StopAndFaceAim() {
    self->StopMove();
    // A unit target wins over a point.
    const std::optional<Vec3> aim = attackTarget ? attackTarget->position() : attackPosition;
    self->TurnToTarget(aim, /*isFast=*/true, /*isForce=*/false);
}

// On true the cast has been ended already, and the routine only has to leave.
bool Skill::EndIfCasterDied() {
    if (IsLiveUnit(self)) return false;
    EndAction();
    return true;
}

void Skill::ReadyCastSkill() {
    SetListening(true);
    AddAction(SkillCastPhase::Cast_Before, ActionManager::ReadySkill(skillKey(), self, attackTargets, attackPosition));
    skillCastPhase = SkillCastPhase::Cast_Before;
}

// Start effects and buffs go to the caster, and are handed out before the action exists and can
// report a hit.
void Skill::StartCastSkill() {
    AddHighEff(skillKey(), SkillPhrase::Start, attackTargets, GetSkillPosition());
    AddBuff(skillKey(), SkillPhrase::Start, attackTargets);
    AddStartAction(ActionManager::StartSkill(skillKey(), self, attackTargets, attackPosition));
    skillCastPhase = SkillCastPhase::Cast_In;
}

// Effects, buffs and action come from the given key, while the aim and the handling of hits stay
// this skill's. The phase does not change.
void Skill::StartSkillCrit(const SkillDataKey& key) {
    AddHighEff(key, SkillPhrase::Start, attackTargets, GetSkillPosition());
    AddBuff(key, SkillPhrase::Start, attackTargets);
    AddStartAction(ActionManager::StartSkillCrit(key, self, attackTargets, attackPosition));
}

// The callback brings the action's damage reports back to OnSkillDamage, which reads the key from
// the reporter. That way a hit from StartSkillCrit is counted with its own row.
void Skill::AddStartAction(const std::shared_ptr<StartSkillAction>& action) {
    if (!action) return;
    action->OnSkillDamageCallback = {this, &Skill::OnSkillDamage};
    AddAction(SkillCastPhase::Cast_In, action);
}

// Uses `self` unchecked, so callers test it first: InitiativeSkill directly, PassiveSkill through
// EndIfCasterDied.
void Skill::genericSet() {
    if (self->dataChange()) self->dataChange()->doBuffWoundAction(row().cost_ids, row().skill_level, self, false);
    self->SetCDTime(skillMainId(), CD());
    if (IsGuide() && self->isPlayer() && IsShowGuideBar()) Post(EntityMessageType::Entity_Skill_ShowGuideBar);
    Post(EntityMessageType::Entity_Skill_Costed);
    BattleMessageManager::SendMsg(BattleMessageType::Battle_AddSkill,
                                  ToValue(SkillInfo::Create(skillMainId(), FactsOf(self))));
}

void Skill::AddHighEff(const SkillDataKey& key, SkillPhrase phase, const TargetList& targets,
                       std::optional<Vec3> point) {
    using namespace phase_effects;
    const auto skill = SkillDataPool::Instance().GetData(key);
    if (!skill) return;
    // Start as the tested phase lets a test list stand in at the start of a cast only. The level
    // below is that of the key's row, not this skill's `skillLevel`.
    const IdList ids = HighEffectIds(*skill, phase, self, SkillPhrase::Start);
    if (ids) GiveHighEffects(*ids, skill->skill_level, Receivers(phase, self, targets), self, point);
}

void Skill::AddBuff(const SkillDataKey& key, SkillPhrase phase, const TargetList& targets) {
    using namespace phase_effects;
    const auto skill = SkillDataPool::Instance().GetData(key);
    if (!skill) return;
    const IdList ids = BuffIds(*skill, phase, self, SkillPhrase::Start);
    if (ids) GiveBuffs(*ids, skill->skill_level, Receivers(phase, self, targets), self);
}

// With a limit of 3 and five targets reported, the first three are kept; if one of them is dead,
// two are hit and no other moves up. A limit of 0 means no limit, and a negative one hits nobody.
void Skill::OnSkillDamage(BaseSkillAction& reporter, const TargetList& targets) {
    // A copy: a kill may change the reporter's list.
    std::vector<UnitHandle> units = targets.value_or(std::vector<UnitHandle>());
    // The dead and the missing count towards the limit.
    if (max_num() != 0 && std::ssize(units) > max_num()) units.resize(static_cast<size_t>(std::max(max_num(), 0)));
    for (const UnitHandle target : units) {
        // Both are tested for each target, since an earlier hit may have ended either.
        if (self && IsLiveUnit(target)) HitTarget(reporter.skillKey, target);
    }
}

void Skill::HitTarget(const SkillDataKey& key, UnitHandle target) {
    // The ids are read before the damage, because the last message must name both units even if
    // one of them is gone by then. The handles are tested again for the same reason.
    const int casterId = self->unique_id;
    const int targetId = target->unique_id;
    EntityMessageManager::SendMsg(EntityMessageType::Entity_PreHitTarget, casterId, targetId);
    EntityMessageManager::SendMsg(EntityMessageType::Entity_PreWound, targetId, casterId);
    Damage(key, target);
    if (self && target) {
        if (IsAttack()) target->SetAttackedYouTarget(self);
        // A skill that hits its own caster is not noted here as a hit target, but the caster is
        // still noted below as the one who hit it.
        if (IsSkill() && targetId != casterId) self->SetSkillHitedTarget(target);
        if (IsSkill()) target->SetSkillHitedYouTarget(self);
    }
    EntityMessageManager::SendMsg(EntityMessageType::Entity_HitTarget, casterId, targetId);
}

float Skill::Damage(const SkillDataKey& key, UnitHandle target) {
    const auto skill = SkillDataPool::Instance().GetData(key);
    if (!skill || !IsLiveUnit(target) || !target->dataChange()) return 0;
    return target->dataChange()->doSkillWoundAction(self, skill->skillId, skill->damage_ids, skill->skill_level);
}

// Before and after the cast-in phase any type but None may interrupt; with no phase running, none
// may. During cast-in the row decides: one that yields to Initiative gives way to Initiative and
// Force, one that yields to Force gives way to all of them.
bool Skill::CanInterrupt(SkillInterruptType type) const {
    if (IsSkillOver() || type == SkillInterruptType::None || !(IsInitiativeSkill() || IsAttack())) return false;
    if (!IsInSkillCastIn()) return !IsInSkillCastNone();
    const SkillInterruptType yieldsTo = row().interruptIn();
    return type == SkillInterruptType::Force || type == yieldsTo || yieldsTo == SkillInterruptType::Force;
}

void Skill::InterruptAction(SkillInterruptType type) {
    const bool isForced = type == SkillInterruptType::Force;
    if (!isForced && !CanInterrupt(type)) return;
    if (!isForced && IsGuide()) {
        // It comes back as a forced interruption, which also ends the channel's actions.
        ActionManager::StopSkill(skillKey(), self);
        return;
    }

    // Raised before the messages go out, so a listener already finds the cast interrupted.
    isInterrupt = true;
    if (self && e_skillType == ESkillType::AttackSkill) ResetEntityState();
    Post(EntityMessageType::Entity_Skill_Interrupted);
    PostEnd();
    // Cast_None stands for every phase, so a forced interruption destroys all actions and an
    // ordinary one just those of the running phase. This must come before Reset, which sets the
    // phase to Cast_None and would turn the second case into the first.
    DestroyActions(isForced ? SkillCastPhase::Cast_None : skillCastPhase);
    if (isForced && self && self->skillManager()) self->skillManager()->DestroyAction(skillMainId());
    Reset(/*stopAnim=*/true);
}

void Skill::EndAction() {
    // Raised before the message goes out, so a listener that calls back in is turned away and the
    // end is told once per cast. ResetSkillFlags lowers it again.
    if (std::exchange(isEnd, true)) return;
    PostEnd();
    Reset(/*stopAnim=*/false);
}

// The guard makes a second stop of the same cast do nothing, for instance an end that follows an
// interruption.
void Skill::Reset(bool stopAnim) {
    if (isStop) return;
    StopCast();
    if (!stopAnim || !IsLiveUnit(self)) return;
    self->PlayAnim(IsAttack() ? AnimationType::ComboAttack : AnimationType::Conjure, false);
}

// Unlike an end or an interruption, this posts no message and plays no animation.
void Skill::Destroy() {
    StopCast();
    DestroyActions(SkillCastPhase::Cast_None);
}

void Skill::StopCast() {
    isStop = true;
    skillCastPhase = SkillCastPhase::Cast_None;
    // EndAction may get here from inside the skill's own routine, so a routine must leave right
    // after that call; its aim is cleared below.
    mCoroutineManager.StopAllCoroutine();
    SetListening(false);
    attackTarget = nullptr;
    attackPosition.reset();
    attackTargets.reset();
}

void Skill::AddAction(SkillCastPhase phase, std::shared_ptr<BaseAction> action) {
    // Keeps a handle, not a share in the action, so this list does not keep the action alive.
    if (action) mActions.at(static_cast<size_t>(phase)).emplace_back(action.get());
}

void Skill::DestroyActions(SkillCastPhase phase) {
    for (size_t i = 0; i < kPhaseCount; ++i) {
        if (phase != SkillCastPhase::Cast_None && i != static_cast<size_t>(phase)) continue;
        // The list is taken out before the walk, so a Destroy that leads back to this skill finds
        // it empty and cannot disturb the loop.
        for (const Handle<BaseAction> action : std::exchange(mActions[i], {})) {
            if (action) action->Destroy();
        }
    }
}

void Skill::SetListening(bool listening) {
    // Asking for the present state does nothing, so each listener is added once and removed once.
    if (std::exchange(isListening_, listening) == listening) return;
    const std::pair<int, MobaMessageFunc> listeners[] = {
        {EntityMessageType::Entity_Control_Interrupt_Skill, {this, &Skill::OnInterruptRequest}},
        {EntityMessageType::Entity_Control_End_Skill, {this, &Skill::OnEndRequest}},
    };
    for (const auto& [message, handler] : listeners) {
        if (listening) {
            EntityMessageManager::AddListener(message, handler);
        } else {
            EntityMessageManager::RemoveListener(message, handler);
        }
    }
}

void Skill::OnInterruptRequest(const MobaMessage& message) {
    // A delivery under way still reaches a skill that has just stopped listening.
    if (!isListening_ || !self || message.UnitID() != self->unique_id || !message.Param().isNumber()) return;
    // The request keeps its own type here, so an ordinary one must still pass CanInterrupt.
    InterruptAction(static_cast<SkillInterruptType>(ToInt(message.Param().number())));
}

void Skill::OnEndRequest(const MobaMessage& message) {
    if (!isListening_ || !self || message.UnitID() != self->unique_id || !message.Param().isText()) return;
    const std::string& skillId = message.Param().text();
    // An empty id ends whichever cast this unit has running; any other id must match this skill.
    if (!skillId.empty() && skillId != skillMainId()) return;
    EndAction();
    // EndAction leaves the actions running, so they are destroyed here, in all phases.
    DestroyActions(SkillCastPhase::Cast_None);
}

}  // namespace vuror
