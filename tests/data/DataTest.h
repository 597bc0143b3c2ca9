#pragma once
// Running scripts whose `DataManager` serves the tables in the global `Rows` and counts what it is asked in `Asked`.

#include "data/DataTypes.h"
#include "data/Model_configData.h"
#include "scripting/support/ScriptingTest.h"

namespace vuror {

class DataTest : public ScriptingTest {
protected:
    DataTest() {
        RegisterDataTypes(types());
        StartLua(R"(
            Rows, Asked = {}, 0
            local function item(name, key)
                Asked = Asked + 1
                return Rows[name] and Rows[name][key]
            end
            DataManager = {
                GetItem = item,
                GetTable = function(name) return Rows[name] end,
                GetHero = function(id) return item("hero", id) end,
                GetMonster = function(id) return item("monster", id) end,
                GetBattleRound = function(id) return item("round", id) end,
            }
            HeroDataTool = {CheckMonster = function(id) return item("monster", id) ~= nil end}
        )");
    }

    /// `cells` is the inside of a Lua table.
    void AddRow(std::string_view table, std::string_view id, std::string_view cells) {
        Do(fmt::format("Rows.{0} = Rows.{0} or {{}}; Rows.{0}['{1}'] = {{{2}}}", table, id, cells));
    }
};

}  // namespace vuror
