/*
 * Checks how C++ classes registered in the type registry look from a script. The suite registers a
 * small family of types once, then each test gets a Gate that scripts know as gate. Scripts read,
 * write and call its members, and the results are compared in the script or on the C++ object
 * itself. Other tests cover wrong use, objects that are gone while a script still refers to them,
 * and script functions held by C++ events and delegates.
 */
#include "ScriptFixture.h"
#include "platform/base/TypeRegistry.h"

namespace vuror {
namespace {

using testing::HasSubstr;

// Starts at 1, so the script's comparison of Right with 2 tests the declared value and not its
// position.
enum class Side { Left = 1, Right = 2 };

struct Key {
    int teeth = 0;
};

/// Ids only, as the message tables are.
struct Signal {};

class Door : public Behaviour {
public:
    // Static members outlive the single test, so what one test leaves in them is still there for
    // the next.
    static inline float defaultSpeed = 0;
    static inline Event<int> anySlammed;

    // Changes the speed and returns the new value, which lets one expression check both the
    // arguments and the effect.
    float Push(float force, int times) { return speed += force * static_cast<float>(times); }
    // The two references are outputs. A script passes nothing for them and gets them as further
    // results after the returned true.
    bool Range(int& low, std::string& high) const {
        low = 1;
        high = "two";
        return true;
    }

    float speed = 0;
    Side side = Side::Left;
    Key key;
    std::vector<std::string> signs;
    OrderedMap<std::string, int> notes;
    Event<Handle<Door>, float> opened;
    Delegate<int(int)> ask;
};

class Gate : public Door {};
class Paint : public Asset {};

class ClassBindingTest : public ScriptFixture {
protected:
    // GoogleTest runs this once before the suite's first test. Base classes are registered ahead
    // of the classes that name them as a base.
    static void SetUpTestSuite() {
        RegisterBaseTypes(types());
        RegisterSceneTypes(types());
        types().Enum<Side>("Yard.Door.Side", {{"Left", Side::Left}, {"Right", Side::Right}}).VisibleToScripts();
        types().Class<Signal>("Yard.Signal").Constant("Open", 1).Constant("Shut", 2).VisibleToScripts();
        types().Class<Key>("Yard.Key").Constructor<>().Property("teeth", &Key::teeth).VisibleToScripts();
        // Not made visible to scripts, so Yard.Paint is nil there, although a Paint object can
        // still be handed over.
        types().Class<Paint, Asset>("Yard.Paint");
        types()
            .Class<Door, Behaviour>("Yard.Door")
            .Field("speed", &Door::speed)
            .Property("side", &Door::side)
            .Property("key", &Door::key)
            .Property("signs", &Door::signs)
            .Property("notes", &Door::notes)
            .Property("ask", &Door::ask)
            .Property("isOpen", [](const Door& door) { return door.speed > 0; })
            .Method("Push", &Door::Push, {1})
            .Method("Range", &Door::Range)
            .Method("Jam", [](Door&) { throw std::runtime_error("rusty"); })
            .Method("Wedge", [](Door&, float) -> float { throw std::runtime_error("stuck"); })
            .Method("Swing", [](Door&, float x, float y, double z) { return x + y * 10 + z * 100; })
            .Method("Open", [](Door& door) { door.opened(door, door.speed); })
            .Method("Knock", [](Door&, int) { return "integer"; })
            .Method("Knock", [](Door&, float) { return "number"; })
            .Method("Knock", [](Door&, const std::string&) { return "text"; })
            .Method("Knock", [](Door&, Vec3, bool) { return "point"; })
            .StaticMethod("Count", [](int first, ValueSpan rest) { return first + static_cast<int>(rest.size()); })
            .StaticField("defaultSpeed", &Door::defaultSpeed)
            .Constant("kHinges", 3)
            .Event("opened", &Door::opened)
            .StaticEvent("anySlammed", &Door::anySlammed)
            .Indexer([](Door& door, const std::string& name) { return door.notes.ValueOr(name, -1); },
                     [](Door& door, const std::string& name, int note) { door.notes[name] = note; })
            .VisibleToScripts();
        types()
            .Class<Gate, Door>("Yard.Gate")
            .Method("Knock", [](Gate&, const Key& key) { return key.teeth; })
            .VisibleToScripts();
    }

    ClassBindingTest() {
        // The gate member is declared further down but is initialised before this body runs, so
        // the handle is ready.
        scripts.Set("gate", gate);
        Do("Door = Yard.Door");
    }

    Handle<Gate> gate = Make<Gate>("gate");
};

TEST_F(ClassBindingTest, MembersAreInheritedAndConvertBothWays) {
    // Covers the different routes of a write. The b is no member and goes through the indexer into
    // notes, key.teeth reaches into the gate's own key instead of a copy, and defaultSpeed is set
    // through Gate although Door declares it.
    Do(R"(gate.speed = 1.5
          gate.side = Door.Side.Right
          gate.signs = {'in', 'out'}
          gate.notes = {a = 1}
          gate.b = 2
          gate.key.teeth = 4
          Yard.Gate.defaultSpeed = 8)");
    EXPECT_EQ(gate->side, Side::Right);
    EXPECT_EQ(gate->signs, (std::vector<std::string>{"in", "out"}));
    EXPECT_EQ(gate->key.teeth, 4);
    EXPECT_EQ(Door::defaultSpeed, 8);
    // Push takes times as an integer, so 2.9 counts as 2 and 1.5 + 2 * 2 gives 5.5; left out,
    // times is 1, giving 6.5. Count adds its five extra arguments, nil included, to 10. The select
    // drops Range's leading true, since table.concat refuses booleans.
    ExpectAll({
        "gate:Push(2, 2.9) == 5.5 and gate:Push(1) == 6.5 and gate:Swing(1, 2, 3) == 321",
        "gate.isOpen == true and gate.name == 'gate' and gate.side == 2",
        "#gate.signs == 2 and gate.notes.a + gate.notes.b == 3 and gate.c == -1",
        "Door.defaultSpeed == 8 and Door.kHinges == 3 and Door.Count(10, nil, 'x', {}, 1, 2) == 15",
        "table.concat({select(2, gate:Range())}, ' ') == '1 two'",
        "TypeOf(gate) == Yard.Gate and tostring(Yard.Gate) == 'Yard.Gate' and Yard.Paint == nil",
    });
}

TEST_F(ClassBindingTest, OverloadsAreChosenByKindAcrossBases) {
    Do("key = Yard.Key.New(); key.teeth = 6");
    // An integer, a fraction and a string of digits each pick their own overload with no
    // conversion between them. Gate's overload for Key joins those of Door instead of hiding them.
    ExpectAll({
        "gate:Knock(1) == 'integer'",
        "gate:Knock(1.5) == 'number'",
        "gate:Knock('1') == 'text'",
        "gate:Knock(Engine.Vector3.one, true) == 'point'",
        "gate:Knock(key) == 6",
    });
}

TEST_F(ClassBindingTest, MisuseIsAScriptErrorThatNamesTheMember) {
    scripts.Set("stranger", Make<Behaviour>());
    // Strings are not turned into numbers, and a call with a dot must bring a fitting object as
    // its first argument: a number, another behaviour, foreign userdata and a Key are all refused.
    // Messages name the class the member was reached through, hence Gate.Push for a method of
    // Door. C++ exceptions come out as script errors with the script's position.
    const std::pair<const char*, const char*> cases[] = {
        {"gate:Push('1', 1)", "Gate.Push: "},
        {"gate:Push()", "Gate.Push: "},
        {"gate.Push(1, 1)", "Gate.Push: "},
        {"gate.Push(stranger, 1, 1)", "Gate.Push: "},
        {"gate.Push(io.stdout, 1, 1)", "Gate.Push: "},
        {"gate.Push(require('cjson').null, 1, 1)", "Gate.Push: "},
        {"gate.Push(Yard.Key.New(), 1, 1)", "Gate.Push: "},
        {"gate:Knock(true)", "Gate.Knock: no overload takes (Gate, boolean)"},
        {"gate:Jam()", "text:1: Gate.Jam: rusty"},
        {"gate:Wedge(1)", "text:1: Gate.Wedge: stuck"},
        {"gate:Swing(1, 2, '3')", "Gate.Swing: "},
        {"gate.Swing(stranger, 1, 2, 3)", "Gate.Swing: "},
        {"gate.speed = {}", "Gate.speed: "},
        {"gate.opened:Add(3)", "Gate.opened: "},
        {"gate.isOpen = true", "Gate.isOpen is read-only"},
        {"Door.kHinges = 2", "Door.kHinges is read-only"},
        {"Door.New()", "text:1: Door has no member 'New'"},
        {"gate.key.colour = 1", "Key has no member 'colour'"},
    };
    for (const auto& [text, error] : cases) EXPECT_THAT(ErrorOf(text), HasSubstr(error)) << text;
}

TEST_F(ClassBindingTest, ATableOfConstantsLacksAKeyAsAPlainTableDoesAndLookUpsByNameFindNil) {
    ExpectAll({"Yard.Signal.Shut == 2 and Yard.Signal.Ajar == nil and Door.Side.Middle == nil"});
    // A new key may be added to a table of constants, but a registered constant cannot be
    // replaced.
    Do("Yard.Signal.Ajar = 3");
    EXPECT_EQ(Eval("Yard.Signal.Ajar"), Value(3));
    EXPECT_THAT(ErrorOf("Yard.Signal.Open = 5"), HasSubstr("Signal.Open is read-only"));
    // Door has more than constants, so a misspelt member is an error here and not nil.
    EXPECT_THAT(ErrorOf("return Door.Pushh"), HasSubstr("Door has no member 'Pushh'"));

    // Whatever table a dotted name passes through, a key that is not there gives nil.
    for (const char* name : {"Yard.Signal.Missing", "Yard.Door.Pushh", "Yard.Door.Side.Middle", "Yard.Door.Pushh.x"}) {
        EXPECT_TRUE(scripts.Get(name).isNull()) << name;
    }
    // Calling a name that leads nowhere gives no result, as opposed to an empty list of results.
    EXPECT_EQ(scripts.Call("Yard.Door.Pushh"), std::nullopt);
    EXPECT_EQ(scripts.Get("Yard.Signal.Open"), Value(1));
    const ValueList arguments{1, 2};
    // The first argument is 1 and one more follows, so Count gives 2.
    EXPECT_EQ(scripts.Call("Yard.Door.Count", arguments), ValueList{2});
}

TEST_F(ClassBindingTest, AnObjectHasOneUserdataAndReadsAsNullOnceGone) {
    scripts.Set("again", gate);
    Do("key = gate.key");
    // Comparing with rawequal rules out an equality metamethod: the same object must give the same
    // userdata each time, and so must the key inside it.
    ExpectAll({"rawequal(gate, again)", "rawequal(key, gate.key)", "not IsNull(gate) and not IsNull(0)"});

    // The script's variables still hold their userdata after this. They read as null, key included
    // because it is part of the gate, whereas handing over the dead handle again gives plain nil.
    DestroyImmediate(gate);
    RunFrames();
    scripts.Set("again", gate);
    // A new gate may be given the old one's address and must not be taken for it.
    scripts.Set("successor", Make<Gate>());
    ExpectAll({"IsNull(gate) and IsNull(key) and IsNull(nil)", "again == nil", "not IsNull(successor)"});
    EXPECT_THAT(ErrorOf("gate:Push(1, 1)"), HasSubstr("Gate.Push"));
    EXPECT_THAT(ErrorOf("return key.teeth"), HasSubstr("Key.teeth"));
}

TEST_F(ClassBindingTest, AScriptsReferenceKeepsAnAsset) {
    scripts.Set("paint", MakeAsset<Paint>("red"));
    EXPECT_EQ(Global<AssetStore>().ReleaseUnreferenced(), 0u);
    Do("paint = nil");
    // Clearing the variable is not enough, because the userdata keeps its reference to the asset
    // until it is collected.
    scripts.CollectGarbage();
    EXPECT_EQ(Global<AssetStore>().ReleaseUnreferenced(), 1u);
}

TEST_F(ClassBindingTest, ScriptFunctionsServeAsHandlersAndCallbacks) {
    // The first Open runs inside a coroutine and adds the speed, 2. The second adds nothing, as
    // Remove has found the same function again.
    Do(R"(heard = 0
          function Hear(door, speed) heard = heard + (door == gate and speed or 100) end
          gate.speed = 2
          gate.opened:Add(Hear)
          coroutine.wrap(function() gate:Open() end)()
          gate.opened:Remove(Hear)
          gate:Open()
          Door.anySlammed:Add(Hear)
          gate.ask = function(n) return n * 2 end)");
    // Passes 1 where Hear expects a door, which adds 100 and brings the sum to 102.
    Door::anySlammed(1);
    // The event is static, so the script's handler would otherwise stay in it beyond this test.
    Door::anySlammed.Clear();
    EXPECT_EQ(Eval("heard"), Value(102));
    EXPECT_EQ(gate->ask(21), 42);

    // The error passes from the script handler through the C++ event and back to the script that
    // called Open.
    EXPECT_THAT(ErrorOf("gate.opened:Add(function() error('inner') end); gate:Open()"), HasSubstr("inner"));
    scripts.Close();
    // The delegate still holds a function of the closed script state; calling it gives 0 instead
    // of running it.
    EXPECT_EQ(gate->ask(21), 0);
}

TEST_F(ClassBindingTest, TheMemberNamesAreWhatAnInstanceOrItsClassAnswers) {
    // The flag chooses between the members of an instance, with false, and those of the class
    // itself, with true.
    const std::vector<std::string> names = scripts.MemberNames(TypeOf<Gate>(), false);
    // Its own, its bases', and each kind of member; none of the class's static ones.
    for (const char* name : {"Knock", "Push", "speed", "isOpen", "key", "opened", "name", "enabled"})
        EXPECT_THAT(names, testing::Contains(name)) << name;
    for (const char* name : {"Count", "defaultSpeed", "kHinges", "anySlammed", "New"})
        EXPECT_THAT(names, testing::Not(testing::Contains(name))) << name;
    // The instance's look-up finds each of them, though its value may be nil.
    for (const std::string& name : names) EXPECT_EQ(ErrorOf(fmt::format("local _ = gate.{}", name)), "") << name;
    // A class whose instances no script has met yet.
    EXPECT_THAT(scripts.MemberNames(TypeOf<Key>(), false), testing::ElementsAre("teeth"));

    // The class's own, whatever their values.
    const std::vector<std::string> statics = scripts.MemberNames(TypeOf<Gate>(), true);
    // Gate declares none of these itself; they come from Door.
    for (const char* name : {"Count", "defaultSpeed", "kHinges", "anySlammed"})
        EXPECT_THAT(statics, testing::Contains(name)) << name;
    EXPECT_THAT(statics, testing::Not(testing::Contains("Push")));
    // New comes from the registered constructor; Key has no other static member.
    EXPECT_THAT(scripts.MemberNames(TypeOf<Key>(), true), testing::ElementsAre("New"));
}

}  // namespace
}  // namespace vuror
