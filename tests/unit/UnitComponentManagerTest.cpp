/*
 * Drives a component registry with probes that log their updates and exits as letters in one
 * string. The string shows order, double entries and skipped components at once, and actions run
 * from within an update show how a pass copes with changes to the registry.
 */
#include "unit/UnitComponentManager.h"

#include "support/PlatformTest.h"

namespace vuror {
namespace {

/// Writes its hooks into a shared trace, and runs `duringUpdate`.
struct Probe : UnitComponent {
    void OnUpdate(float /*deltaTime*/) override {
        *trace += letter;
        // The action is moved out first, so it runs once and stays alive even if it removes this
        // very component. No member is touched after it.
        if (auto action = std::exchange(duringUpdate, nullptr)) action();
    }
    void OnExit() override { *trace += "-" + letter; }

    std::string* trace = nullptr;
    std::string letter;
    std::function<void()> duringUpdate;
};
struct A : Probe {};
struct B : Probe {};
struct C : Probe {};

class UnitComponentManagerTest : public PlatformTest {
protected:
    template <class T>
    Handle<T> Add(std::string letter) {
        const Handle<T> probe = registry.AddUnitComponent<T>();
        probe->trace = &trace;
        probe->letter = std::move(letter);
        return probe;
    }

    std::string Update() {
        // Exits logged between passes are dropped here; only those caused by the pass remain.
        trace.clear();
        registry.OnUpdate(kFrame);
        return trace;
    }

    std::string trace;
    UnitComponentManager registry;
};

TEST_F(UnitComponentManagerTest, ATypeIsFiledOnceAndKeepsItsPlaceWhenReplaced) {
    const Handle<Probe> first = Add<Probe>("p");
    const Handle<A> a = Add<A>("a");
    Add<B>("b");
    EXPECT_EQ(registry.AddUnitComponent<A>(), a);
    EXPECT_EQ(Update(), "pab");

    registry.AddUnitComponent<Probe>(Add<C>("c"));
    // The same probe is now filed twice, in the place of the old Probe and at the end as C, so it
    // is stepped twice.
    EXPECT_EQ(Update(), "cabc");
    EXPECT_FALSE(first);
}

TEST_F(UnitComponentManagerTest, RemovingTakesBothEntriesAndExitsOnce) {
    const Handle<A> a = Add<A>("a");
    registry.AddUnitComponent<Probe>(a);
    registry.RemoveUnitComponent<Probe>();
    // The entry under A went along with the one under Probe, so this finds nothing and causes no
    // second exit.
    registry.RemoveUnitComponent<A>();
    EXPECT_EQ(trace, "-a");
    EXPECT_EQ(registry.GetCount(), 0);
    EXPECT_FALSE(a);
}

TEST_F(UnitComponentManagerTest, APassSurvivesWhatItsHooksDo) {
    const Handle<A> a = Add<A>("a");
    const Handle<B> b = Add<B>("b");

    a->duringUpdate = [&] { Add<C>("c"); };
    EXPECT_EQ(Update(), "ab") << "a new component waits for the next pass";

    a->duringUpdate = [&] { registry.RemoveUnitComponent<A>(); };
    EXPECT_EQ(Update(), "a-abc") << "removing itself skips nobody";

    b->duringUpdate = [&] { registry.OnExit(); };
    EXPECT_EQ(Update(), "b-b-c") << "nothing is stepped after the exit";

    Add<A>("a")->duringUpdate = [&] { registry.Clear(); };
    Add<C>("c");
    // Neither the later probe's letter nor a "-a" appears: Clear stops the pass and calls no exit
    // hooks.
    EXPECT_EQ(Update(), "a");
    EXPECT_FALSE(b);
}

}  // namespace
}  // namespace vuror
