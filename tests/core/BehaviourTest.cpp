/*
 * Checks the state counter and the behaviour base classes: component access, child lookup,
 * broadcasts by method name and typed listeners. Several tests pin down caching, where a result
 * found once is kept even after the scene changes. Mourner records what reaches it, and the
 * fixture registers its method by name so that string-based calls can find it.
 */
#include "core/CharaState.h"
#include "core/NotFoundException.h"
#include "core/behaviour/MobaBehaviour.h"
#include "core/message/Receivers.h"
#include "core/support/CoreTest.h"
#include "platform/base/TypeRegistry.h"
#include "platform/physics/RigidBody.h"

namespace vuror {
namespace {

using testing::ElementsAre;

struct Mourner : MobaBehaviour {
    void onDie() { ++deaths; }
    void OnToggle(const ToggleSoundMsg& message) { toggles.push_back(message.on()); }

    int deaths = 0;
    std::vector<bool> toggles;
};

class BehaviourTest : public CoreTest {
protected:
    BehaviourTest() { types().Class<Mourner, MobaBehaviour>("Test.Mourner").Method("onDie", &Mourner::onDie); }

    // Returns the text of the exception, or "found" when nothing is thrown, so a lookup that
    // wrongly succeeds shows up as a plain mismatch.
    static std::string ErrorOfGetChild(BaseBehaviour& behaviour, const std::string& name) {
        try {
            behaviour.getChild(name);
        } catch (const NotFoundException& error) {
            return error.errInfo;
        }
        return "found";
    }
};

TEST(CharaStateTest, ItCountsAndNeverGoesBelowZero) {
    CharaState stunned;
    // Removing at zero must leave zero. If the count fell to -1, the two adds and one remove below
    // would end at 0 and the first expectation would fail.
    stunned.Remove();
    stunned.Add();
    stunned.Add();
    stunned.Remove();
    EXPECT_TRUE(stunned.IsInState());
    stunned.Remove();
    EXPECT_FALSE(stunned.IsInState());
}

TEST_F(BehaviourTest, ReadingAComponentAddsItAndAddsItAgainOnceDestroyed) {
    const auto unit = Make<BaseBehaviour>();
    const Handle<RigidBody> first = unit->rb();
    EXPECT_EQ(unit->object().GetComponent<RigidBody>(), first);
    EXPECT_EQ(unit->rb(), first);
    DestroyImmediate(first);
    EXPECT_TRUE(unit->rb());
    EXPECT_FALSE(unit->rd());
    EXPECT_EQ(BaseBehaviour::time2Frame(0.5f, 30), 15);
    // Part of a frame counts as a whole one: 0.51 * 30 is 15.3, which gives 16.
    EXPECT_EQ(BaseBehaviour::time2Frame(0.51f, 30), 16);
}

TEST_F(BehaviourTest, GetChildRemembersTheFirstMatchForGood) {
    const auto unit = Make<BaseBehaviour>("Unit");
    // The search goes down into "Arm" before it looks at the next direct child, so this deeper
    // "Hand" wins over the nearer one.
    const auto deep = SceneObject::Create("Hand", SceneObject::Create("Arm", unit->trans())->transform());
    SceneObject::Create("Hand", unit->trans());
    EXPECT_EQ(unit->getChild("Hand"), deep);
    deep->SetName("Claw");
    EXPECT_EQ(unit->getChild("Hand"), deep);
    DestroyImmediate(deep);
    // The remembered entry now refers to a destroyed object, and the lookup gives null although
    // another "Hand" still exists.
    EXPECT_FALSE(unit->getChild("Hand"));
}

TEST_F(BehaviourTest, AMissingChildNamesTheParentOrElseTheObject) {
    const auto root = Make<BaseBehaviour>("Root");
    const auto child = Make<BaseBehaviour>("Child", root->trans());
    const std::string expected = "Root           's child gameObject:Tail            is not found!";
    EXPECT_EQ(ErrorOfGetChild(*child, "Tail"), expected);
    // The root has no parent to name, so the message falls back on its own name and both texts are
    // equal.
    EXPECT_EQ(ErrorOfGetChild(*root, "Tail"), expected);
}

TEST_F(BehaviourTest, ABroadcastCallsOncePerMsgBehaviourFromTheListItLastMade) {
    const auto unit = Make<Mourner>();
    unit->object().AddComponent<MsgBehaviour>();
    const auto gone = Make<Mourner>("Gone", unit->trans());
    unit->broadCastMsg(MobaBehaviour::MSG_DIE);
    // The object carries two behaviours that each pass the message on, so its one Mourner dies
    // twice.
    EXPECT_EQ(unit->deaths, 2);
    EXPECT_EQ(gone->deaths, 1);

    DestroyImmediate(gone->object());
    const auto late = Make<Mourner>("Late", unit->trans());
    // This reuses the list from the first broadcast: the destroyed entry is skipped and "Late" is
    // not in it. Passing true below rebuilds the list, and the direct receiver adds the second
    // death.
    unit->broadCastMsg(MobaBehaviour::MSG_DIE);
    EXPECT_EQ(late->deaths, 0);
    unit->broadCastMsg(MobaBehaviour::MSG_DIE, true);
    MessageReceiver(late->object(), "onDie").send();
    EXPECT_EQ(late->deaths, 2);
}

TEST_F(BehaviourTest, AnObjectHasOneTypedListenerForAClassEvenAfterDroppingIt) {
    const auto unit = Make<Mourner>();
    const auto listen = [&] { unit->addMsgLs<ToggleSoundMsg>({unit.get(), &Mourner::OnToggle}); };
    listen();
    listen();
    MessageManager::dispatch(ToggleSoundMsg(true));
    // Dropping the messages silences the listener but does not make room for a new one. The third
    // listen is refused like the second, which gives two errors and leaves the false message
    // unheard.
    unit->dropMsgs();
    listen();
    MessageManager::dispatch(ToggleSoundMsg(false));
    EXPECT_THAT(unit->toggles, ElementsAre(true));
    EXPECT_EQ(TakeError("> add duplicated ls!"), 2);
}

}  // namespace
}  // namespace vuror
