/*
 * Checks the calls between C++ and Lua in both directions: generic calls by module and function
 * name, the named look-ups built on them, and the conversions of Lua values. Look-up tests first
 * replace the script modules with recording tables, then compare the recorded call and the
 * converted result. The replacement decides what the look-ups receive, so one look-up can be tried
 * against no result, nil, numbers and tables.
 */
#include "scripting/LuaHelper.h"
#include "scripting/ScriptFacades.h"
#include "scripting/support/ScriptingTest.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScriptCallsTest : public ScriptingTest {
protected:
    /// Every function of the modules notes its call in `called` and returns the given Lua text.
    void AnswerWith(std::string_view results) {
        // Doubled braces are fmt escapes for single ones, and the one real slot takes the results
        // as Lua source. "2.5" becomes "return 2.5", while an empty text becomes a bare return
        // with no values, which differs from returning nil. The __index function answers to
        // whatever name is looked up, so a misspelt function shows up in the recorded text and not
        // as a missing function.
        Do(fmt::format(R"(
            for _, module in ipairs{{'DataManager', 'HeroDataTool', 'BattleManager', 'LevelManager', 'ModelTools',
                                     'GameLimitDataTool', 'PrefsSettings', 'GameManager'}} do
                _G[module] = setmetatable({{}}, {{__index = function(_, func)
                    return function(...)
                        called = module .. '.' .. func .. require('cjson').encode{{...}}
                        return {}
                    end
                end}})
            end)",
                       results));
    }
    std::string called() { return Eval("called").ToText(); }
};

TEST_F(ScriptCallsTest, CallMethodLooksTheFunctionUpEveryTime) {
    Do("Hero = {Get = function(a, b) return a + b, 'more' end}");
    // Both return values come back in order: 1 + 2 gives 3, followed by the string.
    EXPECT_EQ(Util::CallMethod("Hero", "Get", {1, 2}), (ValueList{3, "more"}));
    Do("function Hero.Get() error('replaced') end");
    EXPECT_THROW(Util::CallMethod("Hero", "Get"), ScriptError);
    // A missing function gives nullopt, whereas a function that raises throws ScriptError.
    EXPECT_EQ(Util::CallMethod("Hero", "Missing"), std::nullopt);

    EXPECT_EQ(Util::CallMethod("", "Get"), std::nullopt);
    Util::CallViewFunc("", "Get");
    EXPECT_EQ(TakeError("CallMethod Error : module is None!"), 2);
}

TEST_F(ScriptCallsTest, CallMethodTRerunsAModuleWhoseLengthIsZero) {
    AddScript("Hero.lua", "runs = (runs or 0) + 1; Hero = {Init = function() return runs end}");
    StartLua();
    // Hero has just the string key Init, so its length is 0 and the file runs again before the
    // second call, raising runs to 2. Once Hero[1] is set the length is 1, the file is not run
    // again and runs stays at 2.
    EXPECT_EQ(Util::CallMethodT("Hero", "Init"), ValueList{1});
    EXPECT_EQ(Util::CallMethodT("Hero", "Init"), ValueList{2});
    Do("Hero[1] = true");
    EXPECT_EQ(Util::CallMethodT("Hero", "Init"), ValueList{2});
}

TEST_F(ScriptCallsTest, VariablesAreReadOneDotDeep) {
    Do("A = {B = {C = 1}}; N = 5");
    Util::SetVariable("A", "shadow", true);
    // Setting a field of a table that does not exist creates nothing, so Missing still reads as
    // null below.
    Util::SetVariable("Missing", "x", 1);
    EXPECT_EQ(Util::GetVariable("N"), Value(5));
    EXPECT_EQ(Util::GetVariable("A.shadow"), Value(true));
    // Parts after the second are ignored: A.B.C yields the table A.B and not the 1 stored in C.
    EXPECT_EQ(Util::GetVariable("A.B.C"), Eval("A.B"));
    EXPECT_TRUE(Util::GetVariable("N.x").isNull());
    EXPECT_TRUE(Util::GetVariable("Missing").isNull());
}

TEST_F(ScriptCallsTest, LookUpsPassTheirArgumentsInOrderAndKind) {
    AnswerWith("{}");
    // The JSON keeps the kind visible, because strings are quoted and numbers are not: "3" must
    // not arrive as 3. A call without arguments is recorded as {} because cjson encodes an empty
    // table as an object.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { LuaHelper::GetHeroAttr(1, 2, "3"); }, R"(HeroDataTool.GetHeroAttr[1,2,"3"])"},
        {[] { LuaHelper::GetLuaDataById("skill", "502"); }, R"(DataManager.GetItem["skill","502"])"},
        {[] { LuaHelper::GetBattleRoundById("7"); }, R"(DataManager.GetBattleRound["7"])"},
        {[] { LuaHelper::EndBattle(false, "0"); }, R"(BattleManager.EndBattle[false,"0"])"},
        {[] { LuaModelTools::Get_targetHero_by_teamindex(9, 1); }, "ModelTools.Get_targetHero_by_teamindex[9,1]"},
        {[] { LuaGameManager::SetGameSpeed(3, 2); }, "GameManager.SetGameSpeed[3,2]"},
        {[] { LuaGameManager::doGameExit(); }, "GameManager.doGameExit{}"},
    };
    for (const auto& [call, expected] : cases) {
        call();
        EXPECT_EQ(called(), expected);
    }
}

TEST_F(ScriptCallsTest, TheScriptsReachTheLookUpsToo) {
    AnswerWith("2.5");
    EXPECT_EQ(Eval("ScriptFramework.LuaHelper.GetSpeedFactor(2)"), Value(2.5));
    EXPECT_EQ(called(), "DataManager.GetSpeedFactor[2]");
    Do("ScriptFramework.LuaHelper.PassRound(true, '1')");
    EXPECT_EQ(called(), R"(BattleManager.PassRound[true,"1"])");
    // With no value returned, the factor falls back to 1 and the limit check to false.
    AnswerWith("");
    EXPECT_EQ(Eval("ScriptFramework.LuaHelper.GetSpeedFactor(2)"), Value(1));
    EXPECT_EQ(Eval("ScriptFramework.LuaHelper.CheckSkillLimit('1', 0)"), Value(false));
    EXPECT_EQ(called(), R"(GameLimitDataTool.CheckGameLimit["1",0])");
}

TEST_F(ScriptCallsTest, NoResultNilAndTheWrongKindHaveTheirOwnFallbacks) {
    struct Case {
        const char* results;
        float speed;
        std::optional<std::string> factor;
        bool isAllowed;
        int controlState;
    };
    // No result and nil differ: the speed is 1 for the first and 0 for the second, and the factor
    // is nullopt against an empty string. For -2.9 the control state is truncated towards zero to
    // -2, and the limit check passes because the number is not zero.
    for (const Case& expected : {Case{"", 1, std::nullopt, false, 0}, Case{"nil", 0, "", false, 0},
                                 Case{"-2.9", -2.9f, "-2.9", true, -2}, Case{"0", 0, "0", false, 0}}) {
        SCOPED_TRACE(expected.results);
        AnswerWith(expected.results);
        EXPECT_EQ(LuaHelper::GetSpeedFactor(2), expected.speed);
        EXPECT_EQ(LuaHelper::GetFactor("1"), expected.factor);
        EXPECT_EQ(LuaHelper::CheckSkillLimit("1", 0), expected.isAllowed);
        EXPECT_EQ(PrefsSettings::GetControlState(1), expected.controlState);
        EXPECT_FALSE(PrefsSettings::isShowBlood(1));
        EXPECT_FALSE(LuaHelper::GetLuaData("hero"));
        EXPECT_FALSE(LuaDataManager::GetDicByType("hero"));
        EXPECT_FALSE(LuaModelTools::Get_bossData_X());
        // Taking the error in each round keeps the count at 1 for the next.
        EXPECT_EQ(TakeError("Get_bossData_X Cannot Find!"), 1);
    }
}

TEST_F(ScriptCallsTest, TablesComeBackAsHandlesRowsAndKeys) {
    AnswerWith("{hp = 5, [3] = 'x'}");
    EXPECT_EQ(LuaDataManager::GetDataById("hero", "null"), std::nullopt);
    // The id "null" is turned away before Lua is reached, so called is still nil and its text is
    // empty.
    EXPECT_EQ(called(), "");
    EXPECT_EQ(LuaModelTools::Get_bossData_X()->Get("hp"), Value(5));
    EXPECT_EQ(LuaDataManager::GetDataById("hero", "1"), (LuaDataManager::Row{{3, "x"}, {"hp", 5}}));
    // The integer key comes first although the table text names hp first.
    EXPECT_EQ(LuaDataManager::GetDicByType("hero"), (ValueList{3, "hp"}));
}

TEST_F(ScriptCallsTest, ConversionsTruncateOrRoundHalvesToEven) {
    // LuaInt truncates, takes NaN as 0 and clamps 1e300 to the largest 32-bit value. Int and Long
    // round ties to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 2^40 + 1.5 gives 2^40 + 2.
    // Float keeps two decimals by the same rule, so 0.125 becomes 0.12.
    const std::pair<const char*, Value> cases[] = {
        {"LuaInt(7.99)", 7},
        {"LuaInt(-0.5)", 0},
        {"LuaInt(nil)", 0},
        {"LuaInt('12')", 12},
        {"LuaInt(true)", 1},
        {"LuaInt(0/0)", 0},
        {"LuaInt(1e300)", INT32_MAX},
        {"LuaFloat('1.5')", 1.5},
        {"Int(2.5)", 2},
        {"Int(3.5)", 4},
        {"Long(2.5)", 2},
        {"Long(2^40 + 1.5)", (1LL << 40) + 2},
        {"Float(1.256)", 1.26f},
        {"Float(0.125)", 0.12f},
        {"LuaBool('tRUE')", true},
        {"LuaBool(-1)", true},
        {"LuaBool(nil)", false},
        {"LuaString(1001)", "1001"},
        {"LuaString(true)", "True"},
        {"LuaString(nil)", ""},
    };
    for (const auto& [call, expected] : cases) EXPECT_EQ(Eval(fmt::format("SF.Util.{}", call)), expected) << call;
    EXPECT_THROW(Util::LuaInt("twelve"), ConversionError);
    // The number -1 converts to true, but the text "1" is refused: strings are not read as numbers
    // here.
    EXPECT_THROW(Util::LuaBool("1"), ConversionError);

    EXPECT_THAT(Util::LuaFloatArray(Eval("{1.5, 2.25}")), ElementsAre(1.5f, 2.25f));
    // Elements convert one by one as in LuaInt: 1.5 is cut to 1, false becomes 0 and '3' is
    // parsed.
    EXPECT_THAT(Util::LuaIntArray(Eval("{1.5, false, '3'}")), ElementsAre(1, 0, 3));
    EXPECT_THAT(Util::LuaStringArray(Eval("{1, 'a'}")), ElementsAre("1", "a"));
    EXPECT_THAT(Util::LuaIntArray(Value()), IsEmpty());
}

}  // namespace
}  // namespace vuror
