#pragma once
// A unit's skills: built from its id lists at every spawn, and filed by kind and slot. It also lists the running
// actions of each skill, so that a forced interruption can destroy them. The unit owns it.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/OrderedMap.h"
#include "unit/UnitComponent.h"

namespace vuror {

class BaseAction;
class Skill;

/// A skill that the AI has found castable, and whom to cast it at.
struct SkillContainer {
    std::string skillId;
    UnitHandle skillTarget;
};

class SkillManager : public UnitComponent {
public:
    enum class SkillQueueType { ActorAttack = 0, ActorSkill = 1, CommonSkill = 2, MainSkill = 3 };
    using Ids = std::vector<std::string>;

    SkillManager();
    ~SkillManager() override;

    void OnInit() override;
    void OnStart() override { StartPassiveSkill(); }
    void OnStop() override { isPassiveSkilStart = false; }
    void OnExit() override { ClearSkills(); }

    void CreateSkills();
    /// Destroys the skills and their listed actions.
    void ClearSkills();
    /// Takes the skill, unless it is null, has a negative slot or is filed already.
    void AddSkillToMap(SkillQueueType kind, std::unique_ptr<Skill> skill, int position);
    /// Unfiles the skill with its whole slot.
    void RemoveSkillFromMap(SkillQueueType kind, Handle<Skill> skill, int position);

    /// Casts the passive skills, once per start of the unit.
    void StartPassiveSkill();
    void ReConjurePassiveSkill();

    /// An actor, main or common skill.
    Handle<Skill> getSkillById(std::string_view skillId) const;
    Handle<Skill> getAttackById(std::string_view skillId) const;
    /// The one that the slot shows.
    Handle<Skill> getSkillByIndex(int slot) const;
    Handle<Skill> getAttackByIndex(int slot) const;
    /// None when the slot shows nothing.
    std::optional<std::string> getSkillIdByIndex(int slot) const;
    std::optional<std::string> getAttackIdByIndex(int slot) const;
    /// Every skill filed in the slot; none when there is no such slot.
    std::optional<std::vector<Handle<Skill>>> getSkillsByIndex(int slot) const;
    /// -1 when it is not filed.
    int getSkillIndexById(std::string_view skillId) const;
    int getAttackIndexById(std::string_view skillId) const;
    bool IsMainSkill(std::string_view skillId) const { return m_dicMainSkills.Contains(skillId); }

    /// Makes the source's slot show the target. The id lists that have been read keep the old id.
    void ReplaceSkill(const std::string& sourceId, const std::string& targetId);
    void ReplaceAttack(const std::string& sourceId, const std::string& targetId);

    // In slot order. Each is built when it is first read; copy it before anything that may rebuild the skills.
    const Ids& ShowSkills();
    const Ids& ShowAttacks();
    const Ids& UnlockSkills();
    const Ids& InitiativeSkills();
    const Ids& PassiveSkills();
    Ids CommonSkills() const { return dicCommonSkillObjects.keys(); }
    /// The active skills that pass their cast check now.
    Ids ActiveInitiativeSkills();
    void RemoveInitiativeSkills(int teamIndex);

    // The rows' values, 0 for an id that is not filed.
    float GetSkillCDTime(std::string_view skillId) const;
    float GetPublicCDTime(std::string_view skillId) const;
    float GetPublicEachMagic(std::string_view skillId) const;
    /// Cooldowns per second; very high for a skill without one.
    float GetCDSpeed(std::string_view skillId) const;

    // Skills have no ranks, levels or locks of their own.
    int GetSkillPropority(int /*slot*/) const { return 0; }
    int GetSkillLevel(std::string_view /*skillId*/) const { return 1; }
    bool isSkillUnLock(std::string_view /*skillId*/) const { return true; }
    bool isSkillEnabled(Handle<Skill> /*skill*/) const { return true; }
    /// Passive skills bring their buffs in their casts.
    void ReConjurePassiveBuff() {}

    /// Lists the action without owning it.
    void AddAction(std::string_view skillId, const std::shared_ptr<BaseAction>& action);
    void RemoveAction(std::string_view skillId, const BaseAction& action);
    void DestroyAction(std::string_view skillId);
    void DestroyActions();

private:
    using SkillsById = OrderedMap<std::string, Handle<Skill>>;
    struct Slot {
        std::vector<Handle<Skill>> skills;
        std::string shownId;
    };
    /// The attacks, or the actor and main skills.
    struct Shelf {
        Slot& File(Skill& skill, int index);
        /// Empty when the slot shows nothing.
        std::string ShownId(int slot) const;
        Ids ShownIds() const;
        /// False when it has skills but neither of these.
        bool Replace(const std::string& sourceId, const std::string& targetId);

        std::map<int, Slot> slots;
        SkillsById byId;
    };

    void CreateActorSkills();
    int AdvancementOfSkill(int position) const;
    bool File(SkillQueueType kind, Skill& skill, int position);
    const Ids& ShownSkillsWhere(Ids& cache, bool (*matches)(Handle<Skill>));

    std::vector<std::unique_ptr<Skill>> owned_;
    Shelf skills_;
    Shelf attacks_;
    SkillsById dicCommonSkillObjects;
    SkillsById m_dicMainSkills;
    OrderedMap<std::string, std::vector<Handle<BaseAction>>> mActions;
    bool isPassiveSkilStart = false;

    Ids mShowSkills;
    Ids mShowAttacks;
    Ids mUnlockSkills;
    Ids mInitiativeSkills;
    Ids mPassiveSkills;
};

}  // namespace vuror
