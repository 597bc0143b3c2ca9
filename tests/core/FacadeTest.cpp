#include "core/message/MobaMessageManager.h"
#include "core/support/CoreTest.h"
#include "core/time/ServerTime.h"
#include "platform/base/TypeRegistry.h"

namespace vuror {
namespace {

using testing::ElementsAre;

// Global because the facade creates the managers and commands itself, leaving no way to hand them
// a recorder. It outlives a single test, so the fixture clears it.
std::vector<std::string> history;

/// Stands in for a manager of a higher layer, and notes which managers it can find in its hooks.
template <int kDistinct>
class StandIn : public Manager {
    void OnCreation() override { Note("+"); }
    void OnDestruction() override { Note("-"); }

    // Writes the sign, the type's name without its "Test." part, and the managers found, as in
    // "+AppInitManager: LuaManager ServerTime".
    void Note(std::string line) const {
        line += type().name + ":";
        for (const char* name : {"LuaManager", "ServerTime", "AppInitManager"}) {
            if (facade().GetManager(name)) line += fmt::format(" {}", name);
        }
        history.push_back(line);
    }
};

struct NotingCommand : ControllerCommand {
    void Execute(const IMessage& message) override { history.push_back(message.ToString()); }
};

class FacadeTest : public CoreTest {
protected:
    FacadeTest() {
        history.clear();
        // The number has no meaning beyond making three different C++ types from one template,
        // since each name needs a class of its own.
        types().Class<StandIn<0>, Manager>("Test.LuaManager");
        types().Class<StandIn<1>, Manager>("Test.AppInitManager");
        types().Class<StandIn<2>, Manager>("Test.ResourceManager");
    }

    AppFacade& facade = AppFacade::Instance();
};

TEST_F(FacadeTest, StartUpAttachesEachManagerOnceAfterThoseItMayUse) {
    CoreLinks::Instance().initViews = [] { history.push_back("views"); };
    facade.StartUp();
    facade.StartUp();
    // The second start adds no managers but sets up the views again. LuaManager's line is empty
    // because a manager cannot be found yet in its own creation hook, and ServerTime comes after
    // it.
    EXPECT_THAT(
        history,
        ElementsAre("views", "+ResourceManager:", "+LuaManager:", "+AppInitManager: LuaManager ServerTime", "views"));
    EXPECT_EQ(facade.GetManager<ServerTime>(), globalObject->GetComponent<ServerTime>());
    EXPECT_TRUE(Logged("====> AddManager : ServerTime"));
    EXPECT_FALSE(facade.HasCommand("StartUp"));
}

TEST_F(FacadeTest, StopShutsTheApplicationDownWhileTheOtherManagersCanStillBeFound) {
    facade.StartUp();
    history.clear();
    facade.Stop();
    // Emptying the history here keeps the later check to what happens in the frame. AppInitManager
    // is destroyed at once, while the managers it uses can still be looked up.
    EXPECT_THAT(std::exchange(history, {}), ElementsAre("-AppInitManager: LuaManager ServerTime"));
    EXPECT_FALSE(facade.GetManager<ServerTime>());
    // The facade has already let go of the manager, but its component lives on until the frame
    // runs.
    EXPECT_TRUE(globalObject->GetComponent<ServerTime>());
    RunFrames();
    EXPECT_THAT(history, ElementsAre("-ResourceManager:", "-LuaManager:"));
    EXPECT_FALSE(globalObject->GetComponent<ServerTime>());
}

TEST_F(FacadeTest, AStartUpInTheFrameOfStopKeepsItsListenersAndIsFoundByOldHolders) {
    facade.StartUp();
    const Handle<Base> holder = Make<Base>();
    // Reading the manager before the stop gives the holder a chance to keep the old handle, which
    // it must not return later.
    const RawHandle old = holder->luaManager().raw();
    facade.Stop();
    facade.StartUp();
    // The old managers are destroyed in this frame, after the new ones were attached. Their
    // clean-up must not take the new listener away, hence the count of 1 below.
    RunFrames();

    EXPECT_EQ(MobaMessageManager::CallbackCount(BattleMessageType::UpdateServerTime), 1);
    EXPECT_NE(holder->luaManager().raw(), old);
    EXPECT_EQ(holder->luaManager().raw(), facade.GetManager("LuaManager").raw());
}

TEST_F(FacadeTest, StartUpNeedsItsEnvironmentAndAGlobalObject) {
    DestroyImmediate(globalObject);
    EXPECT_THROW(facade.StartUp(), MissingObject);

    const Handle<SceneObject> replacement = SceneObject::Create("GlobalObject");
    CoreLinks::Instance().checkEnvironment = [] { return false; };
    // A failed environment check makes the start return quietly with nothing attached, whereas a
    // missing global object throws.
    facade.StartUp();
    EXPECT_FALSE(replacement->GetComponent<Manager>());
    CoreLinks::Instance().checkEnvironment = [] { return true; };
    facade.StartUp();
    EXPECT_TRUE(replacement->GetComponent<MobaMessageManager>());
}

TEST_F(FacadeTest, ACommandRunsOnlyWhileItIsRegistered) {
    facade.RegisterMultiCommand(&MakeCommand<NotingCommand>, {"X", "Y"});
    // Taking "Y" out leaves "X" registered by the same call, so two of the three sends are noted.
    facade.RemoveCommand("Y");
    facade.SendMessageCommand("X");
    facade.SendMessageCommand("X", 5);
    facade.SendMessageCommand("Y");
    EXPECT_THAT(history,
                ElementsAre("Notification Name: X\nBody:null\nType:null", "Notification Name: X\nBody:5\nType:null"));
}

}  // namespace
}  // namespace vuror
