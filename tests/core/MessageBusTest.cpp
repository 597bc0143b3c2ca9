/*
 * Tests the message buses: the queued one, which delivers numbered messages when a frame runs, the
 * web layer that feeds replies into it, and the typed one, which calls listeners at once. Handlers
 * append to a shared list of names, so order and repetition can be compared directly. Many cases
 * change listeners, owners or the manager itself in the middle of a delivery. The id tables are
 * checked for range and duplicates, since the buses tell messages apart by number.
 */
#include "core/message/MessageEventArgs.h"
#include "core/message/MessageManager.h"
#include "core/message/MobaMessageManager.h"
#include "core/message/WebMessageManager.h"
#include "core/support/CoreTest.h"
#include "platform/base/ValueConversion.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kFirst = BattleMessageType::Battle_Null;
constexpr int kSecond = BattleMessageType::Battle_GameStart;

// Derives from Tracked so that a handler bound to it can be skipped once the object is gone.
struct Counter : Tracked {
    void Hear(const MobaMessage&) { ++*calls; }
    // Each call builds a new handler, yet two from the same object and method compare equal, which
    // lets RemoveListener find an earlier one.
    MobaMessageFunc handler() { return {this, &Counter::Hear}; }

    // Shared so that a test can keep the count and read it after the Counter is destroyed.
    std::shared_ptr<int> calls = std::make_shared<int>();
};

class MessageBusTest : public CoreTest {
protected:
    // The name is copied into the handler, but the fixture is captured by pointer, so the handler
    // must not run after the test ends.
    MobaMessageFunc Note(std::string name) {
        return [this, name](const MobaMessage&) { calls.push_back(name); };
    }
    MessageManager::Listener NoteTyped(std::string name) {
        return [this, name](const GameMessage&) { calls.push_back(name); };
    }

    std::vector<std::string> calls;
};

TEST_F(MessageBusTest, ASendIsQueuedAndADuplicateHandlerRunsTwice) {
    Counter counter;
    BattleMessageManager::AddListener(kFirst, counter.handler());
    BattleMessageManager::AddListener(kFirst, counter.handler());
    BattleMessageManager::SendMsg(kFirst);
    // Sending only puts the message in the queue; nothing runs before the next frame.
    EXPECT_EQ(*counter.calls, 0);
    RunFrames();
    EXPECT_EQ(*counter.calls, 2);

    // Takes away one of the two registrations, and ClearAll does not touch the other. The next
    // message therefore adds one call, 2 + 1 = 3, and the extra frames do not repeat it.
    BattleMessageManager::RemoveListener(kFirst, counter.handler());
    MobaMessageManager::ClearAll();
    BattleMessageManager::SendMsg(kFirst);
    RunFrames(3);
    EXPECT_EQ(*counter.calls, 3);
    EXPECT_EQ(MobaMessageManager::CallbackCount(kFirst), 1);
    EXPECT_EQ(MobaMessageManager::CallbackCount(kSecond), 0);
}

TEST_F(MessageBusTest, RemovalTakesTheLastOccurrence) {
    const MobaMessageFunc a = Note("a");
    for (const MobaMessageFunc& handler : {a, Note("b"), a}) BattleMessageManager::AddListener(kFirst, handler);
    // From a, b, a this leaves a, b. Removing the first occurrence would leave b, a, which the
    // order below would reveal.
    BattleMessageManager::RemoveListener(kFirst, a);
    // ExecuteMsg delivers immediately, without a frame. The web message made from the same number
    // must not reach these listeners.
    MobaMessageManager::ExecuteMsg(MobaMessageManager::GetMessage(kFirst, {}));
    MobaMessageManager::ExecuteMsg(MobaMessageManager::GetWebMessage(kFirst, {}, false));
    EXPECT_THAT(calls, ElementsAre("a", "b"));
}

TEST_F(MessageBusTest, AMessageSentByAHandlerArrivesOneFrameLater) {
    BattleMessageManager::AddListener(kFirst,
                                      [](const MobaMessage&) { EntityMessageManager::SendMsg(kSecond, 7, "x"); });
    const auto& heard = Listen(kSecond);
    BattleMessageManager::SendMsg(kFirst);
    // The handler's own message is queued during this drain and is held back for the next one, so
    // handlers that answer each other cannot keep a frame busy forever.
    RunFrames();
    EXPECT_THAT(heard, IsEmpty());
    RunFrames();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].UnitID(), 7);
    EXPECT_EQ(heard[0].Param(), Value("x"));
}

TEST_F(MessageBusTest, ADeliveryStillCallsARemovedHandlerButNotOneWhoseOwnerIsGone) {
    const MobaMessageFunc removed = Note("removed");
    auto doomed = std::make_unique<Counter>();
    // Keeps the count alive, because the first handler destroys its owner.
    const auto doomedCalls = doomed->calls;
    BattleMessageManager::AddListener(kFirst, [&](const MobaMessage&) {
        BattleMessageManager::RemoveListener(kFirst, removed);
        doomed.reset();
    });
    BattleMessageManager::AddListener(kFirst, removed);
    BattleMessageManager::AddListener(kFirst, doomed->handler());
    // The first message goes to the handlers registered when its delivery began, so "removed"
    // still runs, but the destroyed owner's handler does not. By the second message the removal
    // has taken effect, which leaves a single entry.
    BattleMessageManager::SendMsg(kFirst);
    BattleMessageManager::SendMsg(kFirst);
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("removed"));
    EXPECT_EQ(*doomedCalls, 0);
}

TEST_F(MessageBusTest, AQueuedPayloadDoesNotOutliveItsObject) {
    const auto& heard = Listen(kFirst);
    const Handle<SceneObject> object = SceneObject::Create("Ball");
    BattleMessageManager::SendMsg(kFirst, object);
    DestroyImmediate(object);
    RunFrames();
    // The message itself still arrives, with a null payload in place of the destroyed object.
    EXPECT_TRUE(heard.at(0).Param().isNull());
}

TEST_F(MessageBusTest, AFailingHandlerEndsItsChainAndTheDrainButLosesNoOtherMessage) {
    BattleMessageManager::AddListener(kFirst, [](const MobaMessage&) { throw std::runtime_error("broken"); });
    const auto& behind = Listen(kFirst);
    const auto& heard = Listen(kSecond);
    BattleMessageManager::SendMsg(kFirst);
    BattleMessageManager::SendMsg(kSecond, 1);
    // The exception stops the handlers behind it and ends the drain for this frame. The second
    // message stays in the queue.
    RunFrames();
    EXPECT_THAT(heard, IsEmpty());

    BattleMessageManager::SendMsg(kSecond, 2);
    RunFrames(2);
    // One error shows that the failing message is not tried again. Both later messages arrive, in
    // the order they were sent.
    EXPECT_EQ(TakeError("broken"), 1);
    EXPECT_THAT(behind, IsEmpty());
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].Param(), Value(1));
}

TEST_F(MessageBusTest, TheManagersEndWipesListenersAndQueueEvenInsideADrain) {
    CoreLinks::Instance().destroyConfigData = [this] { calls.push_back("clean-up"); };
    CoreLinks::Instance().createConfigData = [this] { calls.push_back("set-up"); };
    AppFacade& facade = AppFacade::Instance();
    // Destroys the manager from inside its own drain, while a message for the other id is still
    // waiting behind this one.
    BattleMessageManager::AddListener(
        kFirst, [&](const MobaMessage&) { DestroyImmediate(facade.GetManager<MobaMessageManager>()); });
    BattleMessageManager::AddListener(kSecond, Note("old listener"));
    BattleMessageManager::SendMsg(kFirst);
    BattleMessageManager::SendMsg(kSecond, "old");
    RunFrames();

    // Listens only after the wipe, so "old" would show up here if it had survived in the queue.
    const auto& heard = Listen(kSecond);
    BattleMessageManager::SendMsg(kSecond, "new");
    RunFrames();
    // Messages can be queued without a manager, but nothing delivers them until one is added
    // again.
    EXPECT_THAT(heard, IsEmpty());
    facade.AddManager<MobaMessageManager>();
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("clean-up", "set-up"));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Param(), Value("new"));
}

TEST_F(MessageBusTest, AReplyReachesDataThenViewListenersOncePerRegistration) {
    const auto describe = [this](const MobaMessage& message) {
        const auto response = message.Param().As<OperationResponse>();
        calls.push_back(fmt::format("{} {}", message.ID(), response.Parameters.text()));
    };
    // Sends the same code twice: with false it arrives under 10000 plus the code, with true under
    // 20000 plus the code, as in 11203 and 21203.
    const auto reply = [](int code) {
        WebMessageManager::SendMsg(code, {code, "data"}, false);
        WebMessageManager::SendMsg(code, {code, "diff"}, true);
    };
    for (int code : {1203, 1204}) {
        WebMessageManager::AddListener_view(code, describe);
        WebMessageManager::AddListener_model(code, describe);
    }
    const MobaMessageFunc preHandler = Note("pre");
    WebMessageManager::AddListener_preHandler(1203, preHandler);
    WebMessageManager::AddListener_preHandler(1203, preHandler);
    // Only 1203 is registered, so the replies for 1204 reach none of their listeners.
    WebMessageManager::RegistMessage(1203);
    reply(1203);
    reply(1204);
    // The pre-handler was added twice but runs once for each reply, ahead of the listeners.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("pre", "11203 data", "pre", "21203 diff"));

    WebMessageManager::RemoveListener_preHandler(1203, preHandler);
    // One removal was enough to silence the pre-handler. Registering the code a second time is not
    // ignored, so each reply is now delivered twice.
    WebMessageManager::RegistMessage(1203);
    reply(1203);
    EXPECT_THAT(calls, ElementsAre("11203 data", "11203 data", "21203 diff", "21203 diff"));
}

TEST_F(MessageBusTest, TheOperationCodeWrapsButTheMessageIdDoesNot) {
    const auto& heard = Listen(50000);
    WebMessageManager::RegistMessage(40000);
    WebMessageManager::SendMsg(40000, {40000, {}}, false);
    // The id is 40000 + 10000 = 50000 and keeps its value. The operation code is held in 16 signed
    // bits, so 40000 becomes 40000 - 65536 = -25536.
    EXPECT_EQ(heard.at(0).Param().As<OperationResponse>().OperationCode, -25536);
}

template <class Table>
void ExpectIdTable(size_t names) {
    // A set drops repeated values, so two names with the same number make the final count too
    // small.
    std::set<int> values;
    for (const MessageId& id : MessageIdsOf<Table>()) {
        EXPECT_TRUE(id.value >= Table::msg_start && id.value <= Table::msg_end) << id.name;
        // Names starting with "msg_" are checked against the range, whose ends are included, but
        // are not counted as messages.
        if (!id.name.starts_with("msg_")) values.insert(id.value);
    }
    EXPECT_EQ(values.size(), names);
}

TEST(MessageIdsTest, EachFamilyHasDistinctIdsInItsOwnRange) {
    ExpectIdTable<BattleMessageType>(84);
    ExpectIdTable<EntityMessageType>(68);
    ExpectIdTable<UIMessageType>(160);
    ExpectIdTable<ActionMessageType>(3);
    ExpectIdTable<GameMessageType>(51);
}

TEST_F(MessageBusTest, TheTypedBusCallsTheExactClassAndDropsTheFirstOccurrence) {
    const MessageManager::Listener a = NoteTyped("a");
    // Registered for the base class and expected to stay silent, since dispatch looks up the exact
    // type of the message.
    MessageManager::addMsgLs(typeid(GameMessage), NoteTyped("base"));
    for (const auto& listener : {a, NoteTyped("b"), a}) MessageManager::addMsgLs(typeid(ToggleSoundMsg), listener);
    MessageManager::addMsgLs(typeid(StartFightMsg), a);
    // Unlike the queued bus this removes the first occurrence: a, b, a becomes b, a. The same
    // listener under StartFightMsg stays, as the last check shows.
    MessageManager::dropLs(a);

    MessageManager::dispatch(ToggleSoundMsg(true));
    EXPECT_THAT(calls, ElementsAre("b", "a"));
    EXPECT_EQ(MessageManager::getLs(typeid(StartFightMsg)).size(), 1u);
}

TEST_F(MessageBusTest, ATypedListenerMayChangeTheListItIsIn) {
    MessageManager::addMsgLs(typeid(StartFightMsg), [this](const GameMessage&) {
        // Twenty additions make it likely that the list moves in memory while it is being walked.
        // The new listeners must not be called in the dispatch that added them.
        for (int i = 0; i < 20; ++i) MessageManager::addMsgLs(typeid(StartFightMsg), NoteTyped("late"));
    });
    MessageManager::addMsgLs(typeid(StartFightMsg), NoteTyped("second"));
    MessageManager::dispatch(StartFightMsg());
    EXPECT_THAT(calls, ElementsAre("second"));
}

TEST(MessageEventArgsTest, AddRefusesAKeyThatReplaceOverwrites) {
    MessageEventArgs args;
    args.AddMessage("k", "1");
    // Adding throws for a key already present, so changing a value takes the replacing call. A key
    // that was not set reads as no value.
    EXPECT_THROW(args.AddMessage("k", "2"), std::invalid_argument);
    args.AddMessageReplace("k", "3");
    EXPECT_EQ(args.GetMessage("k"), "3");
    EXPECT_EQ(args.GetMessage("other"), std::nullopt);
}

}  // namespace
}  // namespace vuror
