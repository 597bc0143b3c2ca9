#pragma once
// A battle with one caster at the origin, whose skills the test describes, and a record of what its casts post.

#include "battle/support/BattleTest.h"
#include "skill/Skill.h"
#include "skill/SkillManager.h"
#include "skill/action/ActionManager.h"
#include "skill/action/LiveActions.h"
#include "skill/action/PerformAction.h"
#include "unit/Entity.h"

namespace vuror {

class SkillTest : public BattleTest {
protected:
    using Message = EntityMessageType;
    struct Posted {
        int id;
        Value payload;
        double time;
    };

    SkillTest() {
        for (const char* id : {"pose", "pose2", "pose3"}) {
            AddPerform(id, "action_id = 'skill_1', action_time = 1, effect_time = 1, use_collider = '[]'");
        }
    }

    /// Spawns the caster with the skills that have been added, and a wolf in its reach.
    void SpawnCaster(std::string_view skillIds, SpawnOptions options = {}) {
        AddHero("mage", fmt::format("skill_id = 'none,{}'", skillIds));
        caster = SpawnHero("mage", kZero, std::move(options));
        wolf = SpawnMonster("wolf", {0, 0, 1.5f});
        RunFrames(3);
        for (const int id :
             {Message::Entity_Skill_PreStart, Message::Entity_Skill_Start, Message::Entity_Skill_End,
              Message::Entity_Skill_Interrupted, Message::Entity_Skill_Costed, Message::Entity_Skill_NoTarget,
              Message::Entity_Attack_PreStart, Message::Entity_Attack_Start, Message::Entity_Attack_End,
              BattleMessageType::Battle_AddSkill}) {
            EntityMessageManager::AddListener(id, {&recorder_, [this](const MobaMessage& message) {
                                                       posted.push_back({message.ID(), message.Param(), Time::now()});
                                                   }});
        }
        hits_ = &Listen(Message::Entity_HitTarget);
    }

    /// The same with the one skill "s", which by default plays "pose" and so hits nothing by itself, and does no harm.
    void SpawnWithSkill(std::string_view cells, SpawnOptions options = {}) {
        AddSkill("s", fmt::format("start_action_ids = 'pose', damage_id = '[]', {}", cells));
        SpawnCaster("s", std::move(options));
    }

    Handle<Skill> skill(const std::string& id = "s") const { return caster->getSkillOrAttackById(id); }

    /// Casts at the wolf and runs until the start performs are playing.
    void CastUpToPerforms(std::optional<Vec3> point = {}) {
        caster->Conjure("s", wolf, point);
        ASSERT_TRUE(RunUntil([&] { return skill()->IsInSkillCastIn(); }, 2));
        RunFrames(1);
    }

    template <class Action>
    static std::vector<std::shared_ptr<Action>> Live() {
        std::vector<std::shared_ptr<Action>> found;
        for (const ActionRef& action : LiveActions::All()) {
            if (auto typed = std::dynamic_pointer_cast<Action>(action)) found.push_back(std::move(typed));
        }
        return found;
    }

    static std::shared_ptr<PerformAction> LivePerform(std::string_view performId) {
        for (const auto& perform : Live<PerformAction>()) {
            if (perform->performId == performId) return perform;
        }
        return nullptr;
    }

    /// Has a playing perform report a hit, as its damage node would.
    static void ReportHit(std::vector<UnitHandle> units, std::string_view performId = "pose") {
        const auto perform = LivePerform(performId);
        ASSERT_TRUE(perform);
        perform->OnDamage(*perform, units);
    }

    std::vector<int> postedIds() const {
        std::vector<int> ids;
        for (const Posted& message : posted) ids.push_back(message.id);
        return ids;
    }

    /// The ids of the units hit so far, in order.
    std::vector<int> hitIds() const {
        std::vector<int> ids;
        for (const MobaMessage& hit : *hits_) ids.push_back(hit.Param().As<int>());
        return ids;
    }

    UnitHandle caster;
    UnitHandle wolf;
    std::vector<Posted> posted;

private:
    Tracked recorder_;
    const std::vector<MobaMessage>* hits_ = nullptr;
};

}  // namespace vuror
