#pragma once
// A knight and a wolf, and short ways to put buffs and high effects on them.

#include <fmt/format.h>

#include "battle/support/BattleTest.h"
#include "effect/buff/BuffManager.h"
#include "effect/buff/BuffVo.h"
#include "effect/high/HighEffManager.h"
#include "effect/high/HighEffType.h"
#include "skill/action/ActionManager.h"
#include "skill/action/LiveActions.h"
#include "unit/Entity.h"

namespace vuror {

class StatusTest : public BattleTest {
protected:
    /// A high effect that fires at once on every enemy of its holder; `cells` is laid over that.
    void AddKind(const std::string& id, HighEffType type, std::string_view param, std::string_view cells = "") {
        AddHighEffect(id, fmt::format("trigger = 1, target_type = 2, target_tag = 1, target_range = '5', "
                                      "higheff_type = {}, higheff_param = '{}', {}",
                                      static_cast<int>(type), param, cells));
    }
    /// A high effect that adds a layer of "mark" to the wolf each time it starts.
    void AddMarker(const std::string& id, std::string_view cells) {
        AddBuff("mark", "max_layers = 0, buff_time = 0");
        AddKind(id, HighEffType::AddBuff, "mark", cells);
    }

    /// Has the knight carry it, and runs the frame in which it starts.
    void Fire(const std::string& id) {
        knight->highEffManager()->AddHighEffect(id, 1, knight);
        RunFrames();
    }
    void Buff(const std::string& id) { ActionManager::AddBuff(id, 1, wolf, knight); }
    int Layers(const std::string& id) const {
        const auto buff = wolf->buffManager()->GetBuff(id);
        return buff ? buff->layer : 0;
    }
    static void Kill(UnitHandle unit) {
        unit->SetLive(false);
        unit->PreDeath(nullptr);
        unit->RealDeath(nullptr);
    }

    UnitHandle knight = SpawnHero("knight", {-20, 0, 0}, {.yaw = 90});
    UnitHandle wolf = SpawnMonster("wolf");
};

}  // namespace vuror
