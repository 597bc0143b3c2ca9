// A unit's casts, skills, locks and cooldowns.

#include "ai/AI.h"
#include "data/RowReader.h"
#include "skill/AttackController.h"
#include "skill/CrickTime.h"
#include "skill/Skill.h"
#include "skill/SkillManager.h"
#include "unit/Entity.h"

namespace vuror {

// The id, target and point are passed on unchecked; whether the cast may happen is left to the
// attack controller.
void Entity::Conjure(const std::optional<std::string>& skillId, UnitHandle target, std::optional<Vec3> point) {
    if (atkController_) atkController_->Conjure(skillId, target, point);
}

void Entity::Conjure(int index, UnitHandle target, std::optional<Vec3> point) {
    // Needs both managers: the skill manager turns the index into an id, and the overload above
    // needs the attack controller. An index without a skill is not dropped here but passed on as
    // an empty id.
    if (skillManager_) Conjure(skillManager_->getSkillIdByIndex(index).value_or(""), target, point);
}

void Entity::Conjure_Force(const std::optional<std::string>& skillId, UnitHandle target, std::optional<Vec3> point) {
    if (atkController_) atkController_->ConjureForce(skillId, target, point);
}

void Entity::ComboAttack(UnitHandle target) {
    if (atkController_) atkController_->ComboAttack(target);
}

void Entity::StopAction(const std::string& skillId) {
    if (atkController_) atkController_->Stop(skillId);
}

void Entity::InterruptAction(SkillInterruptType type) {
    if (atkController_) atkController_->Interrupt(type);
}

bool Entity::CheckSkillCondition(const std::string& skillId) const {
    return atkController_ && atkController_->CheckSkillCondition(skillId);
}

bool Entity::CheckSkillCondition(int index) const {
    return atkController_ && atkController_->CheckSkillCondition(index);
}

bool Entity::IsAttackCasting() const {
    return atkController_ && atkController_->IsCurAttackCasting();
}

bool Entity::IsSkillCasting() const {
    return atkController_ && atkController_->IsCurSkillCasting();
}

bool Entity::CanInterrupt(SkillInterruptType type) const {
    // True as soon as either the attack or the skill can be interrupted; it does not tell which of
    // the two.
    return atkController_ && (atkController_->CanInterruptAttack(type) || atkController_->CanInterruptSkill(type));
}

// Movement and action are stopped before the animation state is reset. Each step checks for its
// own controller, so a unit that lacks one still gets the other two.
void Entity::ResetState() {
    StopMove();
    StopAction("");
    FacadeAnimController().ResetAnimState();
}

Entity::SkillIds Entity::GetSkills() const {
    return skillManager_ ? skillManager_->ShowSkills() : SkillIds();
}

Entity::SkillIds Entity::GetUnlockSkills() const {
    return skillManager_ ? skillManager_->UnlockSkills() : SkillIds();
}

Entity::SkillIds Entity::GetInitiativeSkills() const {
    return skillManager_ ? skillManager_->InitiativeSkills() : SkillIds();
}

Entity::SkillIds Entity::GetPassiveSkills() const {
    return skillManager_ ? skillManager_->PassiveSkills() : SkillIds();
}

Handle<Skill> Entity::getSkillById(const std::string& skillId) const {
    return skillManager_ ? skillManager_->getSkillById(skillId) : nullptr;
}

Handle<Skill> Entity::getSkillByIndex(int index) const {
    return skillManager_ ? skillManager_->getSkillByIndex(index) : nullptr;
}

std::optional<std::vector<Handle<Skill>>> Entity::getSkillsByIndex(int index) const {
    // An empty optional is what a unit without a skill manager returns, which differs from a list
    // with no entries.
    return skillManager_ ? skillManager_->getSkillsByIndex(index) : std::nullopt;
}

std::optional<std::string> Entity::getSkillIdByIndex(int index) const {
    return skillManager_ ? skillManager_->getSkillIdByIndex(index) : std::nullopt;
}

Handle<Skill> Entity::getAttackByIndex(int index) const {
    return skillManager_ ? skillManager_->getAttackByIndex(index) : nullptr;
}

Handle<Skill> Entity::getAttackById(const std::string& skillId) const {
    return skillManager_ ? skillManager_->getAttackById(skillId) : nullptr;
}

int Entity::GetSkillPropority(int index) const {
    return skillManager_ ? skillManager_->GetSkillPropority(index) : 0;
}

bool Entity::isSkillUnLock(const std::string& skillId) const {
    return skillManager_ && skillManager_->isSkillUnLock(skillId);
}

int Entity::getSkillIndexById(const std::string& skillId) const {
    // Returns -1 because 0 could be a real index.
    return skillManager_ ? skillManager_->getSkillIndexById(skillId) : -1;
}

float Entity::GetSkillCDTimeInConfig(const std::string& skillId) const {
    // Returns -1 without a skill manager, so that it is not mistaken for a configured cooldown of
    // 0. GetSkillPublicCDTimeInConfig does the same.
    return skillManager_ ? skillManager_->GetSkillCDTime(skillId) : -1;
}

float Entity::GetSkillPublicCDTimeInConfig(const std::string& skillId) const {
    return skillManager_ ? skillManager_->GetPublicCDTime(skillId) : -1;
}

void Entity::ReplaceSkill(const std::string& sourceId, const std::string& targetId) {
    if (skillManager_) skillManager_->ReplaceSkill(sourceId, targetId);
}

void Entity::ReplaceAttack(const std::string& sourceId, const std::string& targetId) {
    if (skillManager_) skillManager_->ReplaceAttack(sourceId, targetId);
}

// Skills are searched before attacks, so an id known to both yields the skill. The result is null
// when neither has it.
Handle<Skill> Entity::getSkillOrAttackById(const std::string& skillId) const {
    const Handle<Skill> skill = getSkillById(skillId);
    return skill ? skill : getAttackById(skillId);
}

// Searches through getSkillById only, so an id that only getAttackById can find gives level 0, the
// same as an unknown id.
int Entity::GetSkillLevel(const std::string& skillId) const {
    const Handle<Skill> skill = getSkillById(skillId);
    return skill ? skill->skillLevel : 0;
}

// Copies each active skill's priority from its configuration row, then lets the AI sort. Without a
// skill manager nothing happens, not even the sort.
void Entity::SortPlayerSkills() {
    if (!skillManager_) return;
    for (const std::string& id : skillManager_->ActiveInitiativeSkills()) {
        const Handle<Skill> skill = getSkillById(id);
        // An id in the active list may have no skill object; it is passed over so that the rest
        // still get their priority.
        if (!skill) continue;
        // The row is keyed by the skill's main id, not by the id being looped over.
        skill->priority = RowReader::Find("SysSkillMainVo", skill->skillMainId()).Get<std::string>("skill_num");
    }
    // Must stay after the loop, so that the sort starts with all priorities already written.
    if (mAI) mAI->SortSkills();
}

// Cooldowns are not kept in the unit but in the shared CrickTime table under its unique_id. When
// there is no table, the request is dropped silently; the same goes for the other setters here.
void Entity::SetWaitCool(float seconds, bool isReset) {
    if (const Handle<CrickTime> table = CrickTime::Instance()) table->SetWaitCool(unique_id, seconds, isReset);
}

void Entity::SetActionCool(float seconds, bool isReset) {
    if (const Handle<CrickTime> table = CrickTime::Instance()) table->SetActionCool(unique_id, seconds, isReset);
}

void Entity::SetSkillCool(float seconds, bool isReset) {
    if (const Handle<CrickTime> table = CrickTime::Instance()) table->SetSkillCool(unique_id, seconds, isReset);
}

void Entity::SetAttackCool(float seconds, bool isReset) {
    if (const Handle<CrickTime> table = CrickTime::Instance()) table->SetAttackCool(unique_id, seconds, isReset);
}

void Entity::SetAICool(float seconds, bool isReset) {
    if (const Handle<CrickTime> table = CrickTime::Instance()) table->SetAICool(unique_id, seconds, isReset);
    // Runs after the new time is stored, and also when there was no table to store it in.
    RefreshAI();
}

// Zeroes the action, AI, wait and skill timers but leaves the attack timer alone. The AI is
// refreshed along the way, through SetAICool.
void Entity::ResetInterrupt(bool isReset, SkillInterruptType /*type*/) {
    SetActionCool(0, isReset);
    SetAICool(0, isReset);
    SetWaitCool(0, isReset);
    SetSkillCool(0, isReset);
}

// Keyed by unit and skill, so two units sharing a skill id cool down separately.
void Entity::SetCDTime(const std::string& skillId, float seconds) {
    if (const Handle<CrickTime> table = CrickTime::Instance()) table->SetSkillCDTime(unique_id, skillId, seconds);
}

float Entity::GetCDTime(const std::string& skillId) const {
    const Handle<CrickTime> table = CrickTime::Instance();
    // Without a table the answer is 0, which reads the same as a cooldown that has run out.
    return table ? table->GetSkillCDtime(unique_id, skillId) : 0;
}

void Entity::SetPublicCDTime(float seconds) {
    const Handle<CrickTime> table = CrickTime::Instance();
    if (!table) return;
    // The shared cooldown is stored once per skill: with three ids and 1.5 seconds, three entries
    // of 1.5 are written. An id that is not in skills gets no entry here, so anything added to the
    // unit must be listed there to be held back by it.
    for (const std::string& skillId : skills) table->SetPublicCD(unique_id, skillId, seconds);
}

// Reads the entry of one skill, so the answer can differ between the skills of the same unit.
float Entity::GetPublicCDTime(const std::string& skillId) const {
    const Handle<CrickTime> table = CrickTime::Instance();
    return table ? table->GetPublicCD(unique_id, skillId) : 0;
}

}  // namespace vuror
