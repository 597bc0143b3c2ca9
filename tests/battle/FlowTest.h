#pragma once
// For tests of a battle's flow, in which the test says who dies: the units see and chase nobody.

#include "battle/spawn/GameSpawner.h"
#include "battle/support/BattleTest.h"
#include "unit/Entity.h"

namespace vuror {

using Msg = BattleMessageType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class FlowTest : public BattleTest {
protected:
    FlowTest() { Do("UnitDefaults.warning_range = 0; AddRow('hero', 'knight'); AddMonster('wolf')"); }

    /// Long enough for the dead to have left the map.
    static constexpr float kDeathSeconds = 1.5f;

    static UnitList Heroes() { return CopyOf(map().GetPlayers()); }
    static UnitList Enemies() { return CopyOf(map().GetBLPlayers()); }

    static std::vector<int> IdsOf(const UnitList& units) {
        std::vector<int> ids;
        for (UnitHandle unit : units) ids.push_back(unit->unique_id);
        return ids;
    }

    static ValueList ParamsOf(const std::vector<MobaMessage>& messages) {
        ValueList params;
        for (const MobaMessage& message : messages) params.push_back(message.Param());
        return params;
    }

    static void Kill(UnitHandle unit) {
        unit->SetLive(false);
        unit->PreDeath(nullptr);
        unit->RealDeath(nullptr);
    }

    static void Kill(const UnitList& units) {
        for (UnitHandle unit : units) Kill(unit);
    }

    /// Sends it, and runs until the state that it may ask for has been entered and announced.
    void Send(int id, Value param = {}) {
        BattleMessageManager::SendMsg(id, std::move(param));
        RunFrames(2);
    }

    /// The order in which these arrive from now on.
    const std::vector<int>& Trace(std::initializer_list<int> ids) {
        std::vector<int>& trace = traces_.emplace_back();
        for (int id : ids) MessageFacade::AddListener(id, [&trace, id](const MobaMessage&) { trace.push_back(id); });
        return trace;
    }

private:
    std::deque<std::vector<int>> traces_;
};

/// A line-up of three own heroes.
inline constexpr std::string_view kThreeKnights = "selfHeros = Team('knight', 'knight', 'knight')";

}  // namespace vuror
