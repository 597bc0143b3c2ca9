/*
 * Registers a few small types and then uses them only through the registry: calling methods,
 * reading and writing fields, and building records from JSON. The fixture's constructor describes
 * Wood, Latch and Door, and Call picks an overload the way a dynamic caller would. Values carry
 * arguments and results throughout, so the tests also settle which conversions are allowed.
 */
#include "platform/base/TypeRegistry.h"

#include "platform/base/Json.h"
#include "support/PlatformTest.h"

namespace vuror::platform {
namespace {

enum class Wood { Oak, Pine };

// A plain record without an identity of its own; a Value that refers to one inside a door depends
// on that door's life.
struct Latch {
    int turns = 0;
    Wood wood = Wood::Oak;
};

struct Door : Behaviour {
    Latch latch;
};

// Deliberately not registered, so its instances have to be treated as the nearest registered base,
// Door.
struct TrapDoor : Door {};

// Left out of the fixture because its test is about registering it.
struct Hinge : Behaviour {
    int turns = 0;
};

class TypeRegistryTest : public PlatformTest {
protected:
    TypeRegistryTest() {
        types().Enum<Wood>("Test.Wood", {{"Oak", Wood::Oak}, {"Pine", Wood::Pine}});
        types().Class<Latch>("Test.Latch").Field("turns", &Latch::turns).Field("wood", &Latch::wood);
        // The two Knock overloads differ in their parameters, and the 9 is the default for the
        // last one, strength. The non-const references of Measure are outputs: callers pass only
        // the scale and get width and height back after the return value.
        types()
            .Class<Door, Behaviour>("Test.Door")
            .Property("latch", &Door::latch)
            .Method("Knock", [](Door&, const std::string& who) { return "text " + who; })
            .Method("Knock", [](Door&, int times, int strength) { return fmt::format("{}x{}", times, strength); }, {9})
            .StaticMethod("Measure", [](int& width, float scale, int& height) {
                width = ToInt(2 * scale);
                height = ToInt(3 * scale);
                return true;
            });
    }

    static Value Call(std::string_view method, const ValueList& arguments) {
        // The object is the first argument, and Choose gives null if no overload fits. The method
        // name itself must exist, as the lookup is used unchecked.
        const FunctionInfo* overload = TypeOf<Door>().FindMethod(method)->Choose(arguments);
        return overload ? overload->Call(arguments) : "no overload";
    }
};

TEST_F(TypeRegistryTest, ExactOverloadWinsAndDefaultsFillIn) {
    const Value door = Make<TrapDoor>();
    EXPECT_EQ(door.instanceType(), &TypeOf<Door>());
    EXPECT_EQ(Call("Knock", {door, "me"}), "text me");
    // 3.0 is whole and passes as an int, and strength falls back to 9. A bool isn't taken for a
    // number, and a null object matches no overload.
    EXPECT_EQ(Call("Knock", {door, 3.0}), "3x9");
    EXPECT_EQ(Call("Knock", {door, 3, 1}), "3x1");
    EXPECT_EQ(Call("Knock", {door, true}), "no overload");
    EXPECT_EQ(Call("Knock", {nullptr, "me"}), "no overload");
}

TEST_F(TypeRegistryTest, OutParametersFollowTheResult) {
    const Value scale = 10;
    Value results[FunctionInfo::kMostResults];
    // One input goes in and three results come out: the returned true, then 2 * 10 and 3 * 10. The
    // buffer has room for the largest possible number of results, so only its first three entries
    // are compared.
    TypeOf<Door>().FindMethod("Measure")->overloads.front().Invoke({&scale, 1}, results);
    EXPECT_THAT(std::span(results, 3), testing::ElementsAre(true, 20, 30));
}

TEST_F(TypeRegistryTest, LentRecordWritesThroughAndDiesWithItsOwner) {
    const Handle<Door> door = Make<Door>();
    // Get lends the record inside the door and makes no copy, which is why setting turns through
    // it changes the door.
    const Value latch = TypeOf<Door>().FindField("latch")->Get(door);
    TypeOf<Latch>().FindField("turns")->Set(latch, 2);
    EXPECT_EQ(door->latch.turns, 2);

    DestroyImmediate(door);
    EXPECT_TRUE(latch.isNull());
    EXPECT_THROW(latch.As<Latch>(), ConversionError);
}

TEST_F(TypeRegistryTest, JsonBuildsRecordsAndNamesWhatIsWrong) {
    const auto latches = ParseJson(R"([{"turns": 2, "wood": "Pine"}, {}])").As<std::vector<Latch>>();
    ASSERT_EQ(latches.size(), 2);
    EXPECT_EQ(latches[0].wood, Wood::Pine);
    // The last two hex digits are the alpha, 0x80, which is no round fraction; replacing it with 1
    // allows an exact comparison.
    EXPECT_EQ(Value("#FF000080").As<Color>().WithAlpha(1), (Color{1, 0, 0, 1}));

    // A message has to name the offending field or list the accepted names, so that a mistake in
    // data can be found from the text alone.
    for (const auto& [json, problem] : {std::pair{R"({"turn": 1})", "Latch has no field \"turn\""},
                                        {R"({"turns": "x"})", "\"turns\": expected integer, got text"},
                                        {R"({"wood": "Elm"})", "one of: Oak, Pine"}}) {
        EXPECT_THAT([text = json] { ParseJson(text).As<Latch>(); },
                    testing::ThrowsMessage<ConversionError>(testing::HasSubstr(problem)));
    }
}

TEST_F(TypeRegistryTest, AClassRegisteredUnderASecondNameIsRefused) {
    const auto registerAs = [](std::string_view name) {
        types().Class<Hinge, Behaviour>(name).Field("turns", &Hinge::turns);
    };
    registerAs("Test.Hinge");
    // Repeating a registration under the same name is allowed.
    EXPECT_NO_THROW(registerAs("Test.Hinge"));
    EXPECT_THAT([&] { registerAs("Tools.Hinge"); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("already registered as Test.Hinge")));
    // The refused name must leave nothing behind, while the type can still be found by the last
    // part of its first name.
    EXPECT_EQ(types().Find("Tools.Hinge"), nullptr);
    EXPECT_EQ(types().Find("Hinge"), &TypeOf<Hinge>());
}

}  // namespace
}  // namespace vuror::platform
