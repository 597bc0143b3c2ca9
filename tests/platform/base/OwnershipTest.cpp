/*
 * Checks who keeps objects alive and what references see once they die, for handles, events,
 * delegates and assets. Most tests append letters or words to a string, so that one comparison
 * shows which callbacks ran and in what order.
 */
#include "platform/base/Event.h"
#include "platform/base/ValueConversion.h"
#include "support/PlatformTest.h"

namespace vuror::platform {
namespace {

using OwnershipTest = PlatformTest;

// Writes to a string owned by the test, which therefore has to be declared before the listener and
// outlive it.
struct Listener : Tracked {
    Listener(std::string& heard, char letter) : heard(heard), letter(letter) {}
    void Hear() { heard += letter; }
    using Tracked::BeginNewLife;

    std::string& heard;
    char letter;
};

// An asset that can hold another one, to form chains.
struct Picture : Asset {
    AssetRef<Picture> palette;
};

TEST_F(OwnershipTest, HandleStaysNullWhenItsSlotIsReused) {
    std::string heard;
    auto first = std::make_unique<Listener>(heard, 'a');
    const Handle<Listener> handle = *first;
    first.reset();
    const Listener second(heard, 'b');

    // The test proves something only if the slot really was reused, so it stops here otherwise.
    // The old handle must tell the two listeners apart by more than their slot.
    ASSERT_EQ(second.rawHandle().slot, handle.raw().slot);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Hear(), MissingObject);
}

TEST_F(OwnershipTest, NewLifeCutsLifeHandlesAndPayloadsButNotHandles) {
    std::string heard;
    Listener unit(heard, 'a');
    const Handle<Listener> handle = unit;
    const LifeHandle<Listener> life = unit;
    const Value payload = life;
    EXPECT_EQ(payload.As<LifeHandle<Listener>>(), life);

    // The object stays at its address and its handle stays valid, but whatever was tied to its
    // previous life now reads as null, including a handle stored in a Value.
    unit.BeginNewLife();
    EXPECT_TRUE(handle);
    EXPECT_FALSE(life);
    EXPECT_TRUE(payload.isNull());
}

TEST_F(OwnershipTest, EventKeepsDuplicatesRemovesTheLastAndSkipsDeadOwners) {
    std::string heard;
    Listener a(heard, 'a');
    auto b = std::make_unique<Listener>(heard, 'b');
    Event<> event;
    for (Listener* listener : {&a, b.get(), &a}) event.Add({listener, &Listener::Hear});
    event();
    // Of the list a, b, a the last a goes, which leaves "ab". When b dies later, it is skipped
    // without having been removed.
    event.Remove({&a, &Listener::Hear});
    event();
    b.reset();
    event();
    EXPECT_EQ(heard,
              "aba"
              "ab"
              "a");
}

TEST_F(OwnershipTest, DeliveryWalksTheListItBeganWithEvenIfTheEventDies) {
    std::string heard;
    auto event = std::make_unique<Event<>>();
    event->Add([&] {
        // The handler changes the event and then destroys it during delivery. The list being
        // walked has to survive that, and the newcomer isn't part of it.
        event->Add([&] { heard += "late"; });
        event.reset();
    });
    event->Add([&] { heard += "second"; });
    (*event)();
    EXPECT_EQ(heard, "second");
}

TEST_F(OwnershipTest, ClosureMayReplaceItselfAndEqualsOnlyItsCopies) {
    Delegate<std::string()> callback;
    const auto closure = [&callback, text = std::string(40, 'x')] {
        // This clears the delegate that is running, and the next line still reads a captured
        // string. The call must therefore keep the closure alive until it returns.
        callback = nullptr;
        return text;
    };
    callback = closure;
    EXPECT_EQ(callback, decltype(callback)(callback));
    // Wrapping the same lambda a second time makes a different closure; only copies of a delegate
    // compare equal.
    EXPECT_NE(callback, decltype(callback)(closure));
    EXPECT_EQ(callback().size(), 40);
    EXPECT_EQ(callback(), "");
}

TEST_F(OwnershipTest, ReleaseFreesChainsThatNobodyHolds) {
    AssetRef<Picture> picture = MakeAsset<Picture>("picture");
    picture->palette = MakeAsset<Picture>("palette");
    const Handle<Picture> palette = picture->palette.handle();
    Value payload = picture;

    picture = nullptr;
    // The payload still holds the picture, and the picture holds its palette, so nothing is freed.
    // Once the payload lets go, a single call frees both.
    EXPECT_EQ(Global<AssetStore>().ReleaseUnreferenced(), 0);
    payload = nullptr;
    EXPECT_EQ(Global<AssetStore>().ReleaseUnreferenced(), 2);
    EXPECT_FALSE(palette);
}

TEST_F(OwnershipTest, ExplicitDestroyNullsEveryReference) {
    const AssetRef<Picture> picture = MakeAsset<Picture>("picture");
    Destroy(picture);
    // Destruction waits for the frame to run, and then nulls even a strong reference.
    EXPECT_TRUE(picture);
    RunFrames();
    EXPECT_FALSE(picture);
}

}  // namespace
}  // namespace vuror::platform
