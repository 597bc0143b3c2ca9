#pragma once
// A knight at the origin who faces +z, and a skill "s" whose one perform "p" is played straight at given targets.

#include <fmt/format.h>

#include "battle/support/BattleTest.h"
#include "data/SkillDataPool.h"
#include "platform/base/Time.h"
#include "skill/action/ActionManager.h"
#include "skill/action/BasePerformAction.h"
#include "unit/Entity.h"

namespace vuror {

class DamageTest : public BattleTest {
protected:
    struct Hit {
        float time;
        std::vector<UnitHandle> units;
    };

    void Describe(std::string_view skillCells, std::string_view performCells = "") {
        AddTemplate("fx", R"({"components": [{"class": "LineRenderer"}]})");
        AddSkill("s", skillCells);
        SkillDataPool::Instance().InsertData("s");
        AddPerform("p", fmt::format("effect_id = 'fx', effect_pos_type = 1, effect_anchor = 1, effect_time = 9, {}",
                                    performCells));
    }

    /// Notes what the action reports, with the time since this call.
    template <class Action>
    std::shared_ptr<Action> Watch(std::shared_ptr<Action> action) {
        action->OnDamageCallback = [this, start = Time::now()](BaseAction&, const TargetList& units) {
            hits.push_back({static_cast<float>(Time::now() - start), *units});
        };
        return action;
    }
    std::vector<UnitHandle> EveryoneHit() const {
        std::vector<UnitHandle> units;
        for (const Hit& hit : hits) units.insert(units.end(), hit.units.begin(), hit.units.end());
        return units;
    }

    UnitHandle WolfAt(float x, float z) { return SpawnMonster("wolf", {x, 0, z}); }
    static void Kill(UnitHandle unit) { ActionManager::Wound(unit, nullptr, -1e6f, {}, ""); }

    const SkillDataKey key{.mSkillID = "s"};
    UnitHandle knight = SpawnHero();
    std::vector<Hit> hits;
};

}  // namespace vuror
