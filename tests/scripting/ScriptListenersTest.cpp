/*
 * Registers Lua functions with the message managers, sends messages from Lua or C++ and compares
 * what the functions wrote to one trail string. Plain notes the message ID, while Method puts its
 * caller's name in front, which shows whose registration was called. HeardAfter runs a script,
 * lets a frame pass and then empties the trail, so successive checks do not see each other's
 * messages.
 */
#include "core/message/WebMessageManager.h"
#include "scripting/LuaHelper.h"
#include "scripting/support/ScriptingTest.h"

namespace vuror {
namespace {

class ScriptListenersTest : public ScriptingTest {
protected:
    ScriptListenersTest() {
        StartLua(R"(Battle, Entity, Game = SF.CBattleMessageManager, SF.CEntityMessageManager, SF.CGameMessageManager
                    UI, Web = SF.CUIMessageManager, SF.CWebMessageManager
                    trail, A, B = '', {name = 'A'}, {name = 'B'}
                    function Plain(message) trail = trail .. message.ID .. ' '; last = message end
                    function Method(self, message) trail = trail .. self.name .. message.ID .. ' ' end)");
    }

    /// What the listeners have heard by the end of the next frame.
    std::string HeardAfter(std::string_view text) {
        Do(text);
        RunFrames();
        std::string trail = Eval("trail").text();
        Do("trail = ''");
        return trail;
    }
    static void Reply(int code) {
        WebMessageManager::SendMsg(code, {}, false);
        WebMessageManager::SendMsg(code, {}, true);
    }
};

TEST_F(ScriptListenersTest, DuplicatesRunTwiceAndARemovalTakesOne) {
    // The string is not accepted as a listener, so two registrations remain and the message is
    // heard twice.
    Do("Battle.AddListener(1, Plain); Battle.AddListener(1, Plain); Battle.AddListener(1, 'no function')");
    EXPECT_EQ(HeardAfter("Battle.SendMsg(1)"), "1 1 ");
    // The removal under code 2 touches nothing; the one under code 1 takes a single duplicate.
    EXPECT_EQ(HeardAfter("Battle.RemoveListener(2, Plain); Battle.RemoveListener(1, Plain); Battle.SendMsg(1)"), "1 ");
    EXPECT_EQ(Eval("#Battle.cachedListen == 1 and Battle.cachedListen[1].callbackLuaFunction == Plain"), Value(true));
}

TEST_F(ScriptListenersTest, APlainRemovalTakesTheLastWhateverItsCaller) {
    const char* listen = "for _, who in ipairs{A, B} do Game.AddListenerForClassFunction(1, Method, who) end; ";
    Do(listen);
    EXPECT_EQ(HeardAfter("Game.RemoveListenerForClassFunction(1, Method, A); Game.SendMsg(1)"), "B1 ");
    // B is still registered, so the list is now B, A, B. The plain removal drops the last entry
    // without looking at its caller, which leaves B and A.
    Do(listen);
    EXPECT_EQ(HeardAfter("Game.RemoveListener(1, Method); Game.SendMsg(1)"), "B1 A1 ");
}

TEST_F(ScriptListenersTest, MessagesCarryUnitPayloadAndDelay) {
    EXPECT_EQ(HeardAfter("Entity.AddListener(1, Plain); Entity.SendMsg(1, 42, A)"), "1 ");
    EXPECT_EQ(Eval("last.UnitID == 42 and last.Param == A"), Value(true));

    EXPECT_EQ(HeardAfter("UI.AddListener(2, Plain); UI.SendMsg(2, nil, 0.5); UI.SendMsg(2)"), "2 ");
    // The delayed message is due after 0.5 seconds: 0.4 is too early, and the next 0.1 reaches it.
    Advance(0.4f);
    EXPECT_EQ(HeardAfter(""), "");
    Advance(0.1f);
    EXPECT_EQ(HeardAfter(""), "2 ");
}

TEST_F(ScriptListenersTest, AListenerMayRemoveItself) {
    // The listener drops its own registration and forces a collection while it is still running,
    // so the running function must stay alive until Plain has been called.
    Do("local function once(m) Battle.RemoveListener(1, once); collectgarbage(); Plain(m) end Battle.AddListener(1, "
       "once)");
    EXPECT_EQ(HeardAfter("Battle.SendMsg(1); Battle.SendMsg(1)"), "1 ");
}

TEST_F(ScriptListenersTest, WebListenersHearTheirRangeAndAreRemovedFromTheirOwnCache) {
    Do(R"(Web.RegistMessage(1203)
          Web.AddListener_view(1203, Plain)
          Web.AddListener_viewForClassFunction(1203, Method, A)
          Web.AddListener_model(1203, Plain))");
    Reply(1203);
    // Model listeners hear 11203 and view listeners 21203. Removing Plain from the view leaves its
    // model registration, and the plain removal of Method does not reach the one made for a class
    // function, so A still hears the second reply.
    EXPECT_EQ(HeardAfter("Web.RemoveListener_view(1203, Plain); Web.RemoveListener_view(1203, Method)"),
              "11203 21203 A21203 ");
    Reply(1203);
    EXPECT_EQ(HeardAfter(""), "11203 A21203 ");
}

TEST_F(ScriptListenersTest, TheHelpersClearAllSparesTheUnitFamily) {
    Do(R"(for code, family in ipairs{Battle, Entity, Game, UI} do family.AddListener(code, Plain) end
          Web.RegistMessage(5)
          Web.AddListener_model(5, Plain)
          Web.AddListener_view(5, Plain)
          Web.AddListener_viewForClassFunction(5, Method, A))");
    LuaHelper::RemoveAllCachedListenMessage();
    Reply(5);
    // The codes 1 to 4 belong to Battle, Entity, Game and UI. Sending them all through Game still
    // reaches the Entity listener, and it alone has survived.
    EXPECT_EQ(HeardAfter("for code = 1, 4 do Game.SendMsg(code) end"), "2 ");
}

}  // namespace
}  // namespace vuror
