/*
 * Checks that scripts reach the C++ core by name: its message numbers, helpers, managers and
 * global variables. The fixture binds the registered types to a script state and shortens two
 * names to S and Framework. Evaluate runs an expression and hands back its tostring text, so
 * results of different types compare as plain strings. The last test sends a script table and a
 * script function through the message system.
 */
#include "core/settings/GlobalVariables.h"
#include "core/support/CoreTest.h"
#include "core/time/ServerTime.h"
#include "platform/base/TypeRegistry.h"
#include "platform/script/ScriptState.h"

namespace vuror {
namespace {

class ScriptBindingTest : public CoreTest {
protected:
    // Order matters: the types are registered before they are bound, and the aliases can be read
    // only once the names are bound.
    ScriptBindingTest() {
        RegisterScriptTypes(types());
        scripts.BindTypes(types());
        scripts.DoString("S, Framework = VurorUdidaz.Utils.StringUtils, VurorUdidaz.Framework");
    }

    std::string Evaluate(const std::string& expression) {
        return scripts.DoString("return tostring(" + expression + ")").value().front().text();
    }

    ScriptState scripts;
};

TEST_F(ScriptBindingTest, ScriptsReachTheCoreByName) {
    ServerTime::UpdateServerTime(1'700'000'000);
    scripts.Set("folder", tempDir().string());
    WriteTempFile("sub/a.lua", "");
    // GetAttrRange returns two values, so its case gathers them in a table: the lowest start 1 and
    // the highest end 8 give 1+8. The parentheses around pcall keep its success flag and drop the
    // error.
    const std::pair<const char*, const char*> cases[] = {
        {"UIMessageType.UI_TalkTypeOver", "32401"},
        {"BattleMessageType.XueZhanBattle_Action_RoundStart", "30046"},
        {"GameMessageType.msg_end", "35000"},
        {"S.CheckValid(nil) or S.CheckValid('null') or S.CheckValid(0) or S.CheckValid({})", "false"},
        {"S.CheckValid('0') and S.CheckValid(3) and S.CheckValid({'a'})", "true"},
        {"S.GetStringValue(nil)", "nil"},
        {"table.concat(S.GetStringValue('a, b'), '+')", "a+b"},
        {"table.concat(S.GetStringToInt('1_2', '_'), '+')", "1+2"},
        {"table.concat(S.GetStringToInt('1,2|3', ',', '|'), '+')", "1+2+3"},
        {"table.concat({S.GetAttrRange('[[1,5],[2,8]]')}, '+')", "1+8"},
        {"(pcall(S.GetStringToInt, '1,x'))", "false"},
        {"Framework.ServerTime.CurrentTime", "1700000000"},
        {"VurorUdidaz.Utils.TimeUtils.ConvertToTime(Framework.ServerTime.CurrentDateTime)", "1700000000"},
        {"Framework.FPSManager.GetTimeScale()", "2"},
        {"VurorUdidaz.Message.MobaMessage.New(0, 30001, 'x').Param", "x"},
        {"VurorUdidaz.Protocol.OperationResponse.New().OperationCode", "0"},
        {"#VurorUdidaz.Utils.FileUtils.GetFiles(folder, 'AllDirectories')", "1"},
        {"VurorUdidaz.Utils.FileUtils.GetFiles(folder .. '/sub', 4)", "\"a\", "},
    };
    for (const auto& [expression, expected] : cases) EXPECT_EQ(Evaluate(expression), expected) << expression;
}

TEST_F(ScriptBindingTest, ScriptsWriteTheGlobalVariables) {
    EXPECT_EQ(Evaluate("Framework.GlobalVariables.fabaoChipId"), "nil");
    scripts.DoString("Framework.GlobalVariables.prefabChapter = 4; Framework.GlobalVariables.fabaoChipId = 'chip'");
    EXPECT_EQ(GlobalVariables::prefabChapter, 4);
    EXPECT_EQ(GlobalVariables::fabaoChipId, "chip");
}

TEST_F(ScriptBindingTest, AQueuedScriptPayloadAndAScriptHandlerOutliveTheirStateHarmlessly) {
    scripts.DoString("function Hear(message) heard = message.ID + message.Param.bonus end; payload = {bonus = 1}");
    MessageFacade::AddListener(30001, ScriptDelegate<MobaMessageFunc>(scripts.FindFunction("Hear")));
    BattleMessageManager::SendMsg(30001, scripts.Get("payload"));
    RunFrames();
    // The message number 30001 plus the payload's bonus of 1.
    EXPECT_EQ(Evaluate("heard"), "30002");

    // This payload is still queued when the state closes, so the next frame meets both a table and
    // a handler whose state is gone. Nothing is compared afterwards; getting through that frame is
    // the test.
    BattleMessageManager::SendMsg(30001, scripts.Get("payload"));
    scripts.Close();
    RunFrames();
}

}  // namespace
}  // namespace vuror
