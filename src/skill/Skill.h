#pragma once
// One skill of one unit, and the cast that is running on it. The unit's `SkillManager` owns it and builds it anew at
// every spawn, so everyone else holds a `Handle<Skill>`. A skill touches other units only through actions.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/SkillData.h"
#include "data/SkillDataKey.h"
#include "platform/base/Math.h"
#include "skill/action/TargetList.h"
#include "unit/UnitComponent.h"

namespace vuror {

class BaseAction;
class BaseSkillAction;
class MobaMessage;
class StartSkillAction;

enum class SkillCastPhase { Cast_None = 0, Cast_Before = 1, Cast_In = 2, Cast_End = 3 };
enum class ESkillType { None = 0, AttackSkill = 1, InitiativeSkill = 2, PassiveSkill = 3 };
enum class SkillCostType { None = 0, Hp = 1, Mp = 2, Energy = 3 };

class Skill : public UnitComponent {
public:
    Skill(ESkillType kind, std::string skillId, int skillLevel, int jinjieLevel, UnitHandle unit);

    const std::string& skillMainId() const { return mSkillKey.mSkillID; }
    /// Always of level 1 and skin 0.
    const SkillDataKey& skillKey() const { return mSkillKey; }
    /// Null when the pool has no row; the skill then reads as blank and is never cast.
    std::shared_ptr<const SkillData> data() const { return m_data; }
    int jinjieLevel() const { return mSkillKey.mJinjieLevel; }

    /// The slot: the row's, unless it has been set.
    int skillIndex() const { return skill_index == -1 ? row().skill_index() : skill_index; }
    void SetSkillIndex(int index) { skill_index = index; }
    const std::string& skillName() const { return row().skill_name(); }
    const std::string& skill_icon() const { return row().skill_icon(); }
    const IdList& start_actions() const { return row().start_actions; }
    SkillType skillType() const { return row().skill_type(); }
    float public_cd() const { return row().castEnd; }
    int max_num() const { return row().max_num(); }
    bool needTarget() const { return row().needTarget(); }
    EffectiveRangeType errect_range_type() const { return row().effectiveRangeType; }
    float effect_range1() const { return row().effectRange1; }
    float effect_range2() const { return row().effectRange2; }
    SkillTargetCamp target_camp() const { return row().target_type(); }
    /// The whole cooldown, with the unit's reduction.
    float CD() const;

    bool IsAttack() const { return row().IsAttack(); }
    bool IsSkill() const { return !IsAttack() && skillType() != SkillType::None; }
    bool IsPassive() const { return isPassive_; }
    bool IsInitiative() const { return !IsPassive() && row().skill_trigger() != SkillTrigger::None; }
    bool IsInitiativeSkill() const { return !IsAttack() && IsInitiative(); }
    bool IsSingleAttack() const { return errect_range_type() == EffectiveRangeType::Single; }
    bool IsSelectTarget() const { return row().hit_trigger_type() == HitTriggerType::Selected && needTarget(); }
    bool IsGuide() const { return row().isGuide; }
    bool IsShowGuideBar() const { return row().isShowGuideBar; }

    SkillCastPhase castPhase() const { return skillCastPhase; }
    bool IsInSkillCastNone() const { return skillCastPhase == SkillCastPhase::Cast_None; }
    bool IsInSkillCastBefore() const { return skillCastPhase == SkillCastPhase::Cast_Before; }
    bool IsInSkillCastIn() const { return skillCastPhase == SkillCastPhase::Cast_In; }
    bool IsInSkillCastEnd() const { return skillCastPhase == SkillCastPhase::Cast_End; }
    bool IsCastting() const { return mSkillPhraseTask.Running(); }
    /// From the end or interruption of a cast until the next one starts.
    bool IsSkillOver() const { return isInterrupt || isStop || isEnd; }
    bool IsCDTimeOver() const;
    bool IsPublicCDTimeOver() const;

    /// All four checks below. It asks the scripts.
    bool CheckCondition() const;
    bool CheckLimit() const;
    bool CheckState() const;
    bool CheckCD() const;
    bool CheckCostValue() const;
    /// Negative for a price, as the rows write it.
    float GetCostValue(SkillCostType kind) const;

    /// Chooses the targets and the cast point; false when it needs a target and finds none.
    bool CheckTargets();
    bool CheckConditionAndTargets() { return CheckCondition() && CheckTargets(); }
    TargetList GetSkillTargets() const;
    std::optional<Vec3> GetSkillPosition() const;
    /// Whether the unit is of a kind and a side that the skill acts on.
    bool IsSkillTarget(UnitHandle target) const;
    void AssianAttackPosition(std::optional<Vec3> position) { attackPosition = position; }

    /// Starts a cast with that aim; its first step comes in the next frame. A refusal changes nothing, not even the
    /// aim of a cast that is running.
    bool StartActionAt(UnitHandle target, std::optional<Vec3> position);
    /// With the aim it has.
    bool StartAction() { return StartActionAt(attackTarget, attackPosition); }
    bool CanInterrupt(SkillInterruptType type) const;
    virtual void InterruptAction(SkillInterruptType type);
    /// Ends the cast; its actions run on.
    void EndAction();
    void Reset(bool stopAnim);
    /// For the registry, when it drops the skill.
    void Destroy();

    void AddAction(SkillCastPhase phase, std::shared_ptr<BaseAction> action);
    /// `Cast_None` stands for every phase.
    void DestroyActions(SkillCastPhase phase);

    void AddHighEff(const SkillDataKey& key, SkillPhrase phase, const TargetList& targets, std::optional<Vec3> point);
    void AddBuff(const SkillDataKey& key, SkillPhrase phase, const TargetList& targets);
    /// Damages the units that the cast's actions have hit, by the reporting action's row.
    void OnSkillDamage(BaseSkillAction& reporter, const TargetList& targets);
    float Damage(const SkillDataKey& key, UnitHandle target);
    /// Pays the cost and starts the cooldown.
    void genericSet();
    /// Starts the in-cast phase with the row's critical performs.
    void StartSkillCrit(const SkillDataKey& key);

    const ESkillType e_skillType;
    const int skillLevel;
    /// The row's "skill_num", which the unit writes here for its AI.
    std::string priority;

    UnitHandle attackTarget;
    std::optional<Vec3> attackPosition;
    TargetList attackTargets;

protected:
    const SkillData& row() const;

    /// Readies the unit for a cast that has passed its checks.
    virtual void SetEntityState() {}
    /// Frees the unit's locks. Only an interrupted basic attack does so.
    virtual void ResetEntityState() {}
    virtual Routine doSkillPhrase_Coroutinue() = 0;

    void StopAndFaceAim();
    /// A caster that has died before the skill listens has missed its end request. Tells whether the cast was ended.
    bool EndIfCasterDied();
    /// Enters `Cast_Before`.
    void ReadyCastSkill();
    /// Enters `Cast_In`.
    void StartCastSkill();
    /// Posts an entity message of the unit with the skill's id.
    void Post(int message) const;

    SkillCastPhase skillCastPhase = SkillCastPhase::Cast_None;
    bool isInterrupt = false;

private:
    static constexpr size_t kPhaseCount = 4;

    bool PreStart() const;
    void ResetSkillFlags();
    void StopCast();
    void PostEnd() const;
    std::vector<UnitHandle> FindTargetsAround(Vec3 centre) const;
    TargetList GetAttackTargets() const;
    void AddStartAction(const std::shared_ptr<StartSkillAction>& action);
    void HitTarget(const SkillDataKey& key, UnitHandle target);

    void SetListening(bool listening);
    void OnInterruptRequest(const MobaMessage& message);
    void OnEndRequest(const MobaMessage& message);

    const SkillDataKey mSkillKey;
    const std::shared_ptr<const SkillData> m_data;
    /// By the base row, whatever a variant says.
    const bool isPassive_;
    int skill_index = -1;

    Task mSkillPhraseTask;
    /// What each phase of the present cast has made.
    std::array<std::vector<Handle<BaseAction>>, kPhaseCount> mActions;
    bool isStop = false;
    bool isEnd = false;
    bool isListening_ = false;
};

}  // namespace vuror
