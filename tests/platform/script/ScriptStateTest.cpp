/*
 * Checks the bridge between C++ values and Lua: calls, conversions, dotted names, errors, handles,
 * files and the libraries offered to scripts. Most tests define globals through Do, cross the
 * border with Call, Get, Set or a handle, and compare what returns. Several also destroy or
 * collect things in the middle, to pin down who keeps what alive. A handle holds its Lua value
 * while the state lives, and turns inert once the state is gone.
 */
#include "ScriptFixture.h"
#include "platform/base/Random.h"
#include "platform/script/ScriptReader.h"

namespace vuror {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using ScriptStateTest = ScriptFixture;

TEST_F(ScriptStateTest, NoResultsDifferFromOneNil) {
    Do("M = {none = function() end, echo = function(...) return ... end, number = 1}");
    // nullopt means that nothing came back, whereas a single nil comes back as a list with one
    // null value.
    EXPECT_EQ(scripts.Call("M.none"), std::nullopt);
    EXPECT_EQ(scripts.Call("M.echo", ValueList{Value()}), ValueList{Value()});
    // A name that leads to nothing callable gives nullopt too, whether a step is missing, a number
    // is indexed or called, or the name ends in a dot or is empty.
    for (const char* name : {"M.missing", "M.number", "M.number.x", "Nobody.f", "M.", ""}) {
        EXPECT_EQ(scripts.Call(name), std::nullopt) << name;
    }
}

TEST_F(ScriptStateTest, ValuesComeBackAsTheyWent) {
    Do("function Echo(...) return ... end");
    ValueList values{true,
                     1.5,
                     Bytes("a\0b", 3),
                     Vec2(1, 2),
                     Vec3(1, 2, 3),
                     Vec4(1, 2, 3, 4),
                     Quat(4, 1, 2, 3),
                     Color{1, 0.5f, 0, 0.25f},
                     SceneObject::Create("a"),
                     TypeOf<SceneObject>(),
                     Eval("{}"),
                     Eval("Echo")};
    // Pads the list with sevens to 500 values, far beyond the 20 free stack slots that Lua
    // guarantees a native function, so both directions must make room.
    values.resize(500, 7);
    EXPECT_EQ(scripts.Call("Echo", values), values);
}

TEST_F(ScriptStateTest, DottedNamesReadAndWriteThroughMetatables) {
    Do("A = {B = setmetatable({}, {__index = {inherited = 3}})}");
    // Set creates the last name but not the tables before it: `A.B` exists, so `list` is added,
    // while `A.C` is missing and the Set below throws.
    scripts.Set("A.B.list", ValueList{1, ValueMap{{"k", "v"}}});
    EXPECT_EQ(Eval("A.B.list[2].k"), Value("v"));
    EXPECT_EQ(scripts.Get("A.B.inherited"), Value(3));
    EXPECT_THROW(scripts.Set("A.C.x", 1), ScriptError);

    // An error raised inside a metamethod must reach C++ as a ScriptError even on a plain read.
    Do("Strict = setmetatable({}, {__index = function() error('no such cell') end})");
    EXPECT_THROW(scripts.FindTable("Strict")->Get("x"), ScriptError);
}

TEST_F(ScriptStateTest, TableEntriesHaveOneOrder) {
    ValueList keys;
    // Lua leaves the order of traversal open, so Entries sorts: numbers first by value, with 10
    // after 1, then strings. The bare last 1 gets the key 1.
    for (const auto& entry : Eval("{b = 1, [10] = 1, a = 1, [0] = 1, 1}").table()->Entries())
        keys.push_back(entry.first);
    EXPECT_EQ(keys, (ValueList{0, 1, 10, "a", "b"}));
}

TEST_F(ScriptStateTest, ErrorsCarryTheirPlace) {
    EXPECT_THAT(ErrorOf("\nerror('boom')"), AllOf(HasSubstr("text:2: boom"), HasSubstr("stack traceback")));
    EXPECT_THAT(ErrorOf("error({})"), HasSubstr("a table was raised"));
    EXPECT_THAT(ErrorOf("this is no Lua"), HasSubstr("text:1:"));

    // Each round passes through both Lua and C++, so endless recursion has to end as a script
    // error before the native stack runs out.
    scripts.Set("Again", scripts.NewFunction("Again", [this](ValueSpan) { return Eval("Again()"); }));
    EXPECT_THAT(ErrorOf("Again()"), HasSubstr("nested too deeply"));
}

TEST_F(ScriptStateTest, OneValueHasOneHandleWhichKeepsItAlive) {
    // The weak table lets the test watch the function without keeping it alive.
    Do("F = function() return 5 end; watched = setmetatable({F}, {__mode = 'v'})");
    ScriptFunctionRef first = scripts.FindFunction("F");
    ScriptFunctionRef second = scripts.FindFunction("F");
    EXPECT_EQ(first, second);

    // With the global and the first handle gone, the second handle alone must carry the function
    // through a collection.
    Do("F = nil");
    first = nullptr;
    scripts.CollectGarbage();
    EXPECT_EQ((*second)(), ValueList{5});

    // Dropping the last handle frees its slot in the state, so the next collection clears the weak
    // entry.
    second = nullptr;
    scripts.CollectGarbage();
    EXPECT_EQ(scripts.heldHandles(), 0u);
    EXPECT_TRUE(Eval("watched[1]").isNull());
}

TEST_F(ScriptStateTest, HandlesOutliveTheirStateHarmlessly) {
    auto other = std::make_unique<ScriptState>();
    const ScriptFunctionRef function = other->FindFunction("print");
    const ScriptTableRef table = other->FindTable("math");
    // A table belongs to the state that made it; stored in another state it arrives as nil.
    scripts.Set("foreign", table);
    EXPECT_TRUE(scripts.Get("foreign").isNull());

    // From here on the handles answer as if empty: calls give nullopt, writes do nothing and reads
    // give null.
    other.reset();
    EXPECT_FALSE(function->isAlive());
    EXPECT_EQ((*function)({1}), std::nullopt);
    table->Set("pi", 3);
    EXPECT_TRUE(table->Get("pi").isNull());
    EXPECT_TRUE(table->Entries().empty());
}

TEST_F(ScriptStateTest, AStateDestroyedInsideItsOwnCallFinishesTheCall) {
    auto doomed = std::make_unique<ScriptState>();
    // The callback destroys the state that is running it. The Lua code must still finish,
    // including a full collection, and the plain string survives in the results, while the
    // returned table is dead because its state is gone.
    doomed->Set("Quit", doomed->NewFunction("Quit", [&](ValueSpan) {
        doomed.reset();
        return Value();
    }));
    const ScriptResults results = doomed->DoString("Quit(); collectgarbage(); return 'after', {}");
    EXPECT_EQ(results->at(0), Value("after"));
    EXPECT_FALSE(results->at(1).table()->isAlive());
}

TEST_F(ScriptStateTest, FilesComeOnlyThroughTheReader) {
    // Each run of the file raises `runs`, and `...` is the module name that require passes in, so
    // both caching and naming can be checked.
    WriteTempFile("Counter.lua", "runs = (runs or 0) + 1; return {name = ...}");
    WriteTempFile("Broken.lua", "return return");
    // Lua's own search path would find the file here, yet require must still fail until the reader
    // knows the folder.
    scripts.Set("package.path", (tempDir() / "?.lua").string());
    EXPECT_THAT(ErrorOf("require 'Counter'"), HasSubstr("no script 'Counter.lua'"));
    EXPECT_THROW(scripts.DoFile("Counter"), ScriptError);

    // A folder that does not exist is passed over and the next one is tried.
    ScriptReader::Current()->searchFolders = {"/nowhere", tempDir()};
    ExpectAll({"require('Counter').name == 'Counter'", "require('Counter') and runs == 1"});
    // The two require calls share one run, and each DoFile runs the file again, with or without
    // the extension: 1 + 2 = 3.
    scripts.DoFile("Counter");
    scripts.DoFile("Counter.lua");
    EXPECT_EQ(Eval("runs"), Value(3));
    EXPECT_THAT(ErrorOf("require 'Broken'"), HasSubstr("Broken.lua:1:"));
}

TEST_F(ScriptStateTest, CodecsArePreloaded) {
    // `row` occurs twice and `loop` contains itself, so the codec has to keep identity rather than
    // copy, and must not recurse without end. The number key 3 sits beside string keys and comes
    // back as the string '3'.
    Do(R"(amf3 = require 'amf3'
          row = {id = 7}
          copy = amf3.decode(Engine.ByteBuffer.New(amf3.encode({list = {row, row, 'a\0b'}, [3] = 0.5, none = {}})))
          loop = {}; loop.self = loop
          again = amf3.decode(amf3.encode(loop))
          shared = amf3.decode('\9\5\1\9\3\1\4\1\9\2')
          ring = amf3.decode('\9\3\1\9\0'))");
    ExpectAll({
        "require('cjson').decode('{\"a\":[1,2]}').a[2] == 2",
        "require('cjson.safe').decode('{') == nil",
        "amf3.encode({1, 'a'}) == '\\9\\5\\1\\4\\1\\6\\3a'",
        "copy.list[2].id == 7 and copy.list[3] == 'a\\0b' and copy['3'] == 0.5 and #copy.none == 0",
        // A reference is the table it refers to, even inside itself.
        "copy.list[1] == copy.list[2] and shared[1] == shared[2] and shared[1][1] == 1",
        "ring[1] == ring and again.self == again",
        "amf3.encode({row, row}) == '\\9\\5\\1\\10\\11\\1\\5id\\4\\7\\1\\10\\2'",
        "amf3.encode(loop) == '\\10\\11\\1\\9self\\10\\0\\1'",
    });
    EXPECT_THAT(ErrorOf("amf3.encode({print})"), HasSubstr("cannot encode"));
    EXPECT_THAT(ErrorOf("amf3.decode('\\9')"), HasSubstr("amf3.decode: AMF3 value is cut short"));
    EXPECT_THAT(ErrorOf("amf3.decode()"), HasSubstr("amf3.decode"));
}

TEST_F(ScriptStateTest, RandomNumbersComeFromTheGameStream) {
    Random::SeedAll(9);
    const double expected = Random::Game().NextDouble();
    // Seeding again rewinds the stream, so the script should draw the very number just taken. The
    // randomseed call below must not disturb it.
    Random::SeedAll(9);
    Do("math.randomseed(1)");
    EXPECT_EQ(Eval("math.random()"), Value(expected));

    // The draws cover 1 to 3 and -2 to -1, which makes five distinct keys. The count also covers
    // `seen[2]`, which the conditions below leave out.
    Do("seen = {}; for _ = 1, 200 do seen[math.random(3)] = true; seen[math.random(-2, -1)] = true end");
    EXPECT_EQ(scripts.FindTable("seen")->Entries().size(), 5u);
    ExpectAll({"seen[1] and seen[3] and seen[-2] and seen[-1]", "not pcall(math.random, 0)"});
}

TEST_F(ScriptStateTest, VectorsComputeAsTheEngineDoes) {
    // Writing to `V.zero` must not change the shared constant; the conditions below rely on it
    // still being zero.
    Do("V, Q, C = Engine.Vector3, Engine.Quaternion, Engine.Color; V.zero.x = 5");
    // In the first line missing components count as zero: (1, 2, 3) + (2, 2, 2) - (0.5, 0, 0) =
    // (2.5, 4, 5). Lerp clamps its factor, so 2 acts as 1. The turns of 30 and 60 degrees about
    // the up axis add up to the 90 that point forward to the right.
    ExpectAll({
        "V(1, 2, 3) + 2 * V.one - V.New(1) / 2 == V(2.5, 4, 5)",
        "V(3, 0, 4).magnitude == 5 and (-V(0, 2, 0)).normalized == V.down and V.zero.normalized == V()",
        "V.Cross(V.right, V.up) == V.forward and math.abs(V.Angle(V.up, V.left) - 90) < 1e-9",
        "V.Lerp(V.zero, V.one, 2) == V.one and V.MoveTowards(V.zero, V(0, 0, 4), 1) == V.forward",
        "Engine.Vector2(3, 4):Distance(Engine.Vector2.zero) == 5",
        "tostring(V(1, 2.25, 3)):sub(1, 7) == '(1.0, 2'",
        "Q.Euler(0, 90, 0) * V.forward == V.right",
        "Q.Euler(0, 30, 0) * Q.AngleAxis(60, V.up) == Q.LookRotation(V.right)",
        "math.abs(Q.Euler(V(10, 20, 30)).eulerAngles.z - 30) < 1e-3",
        "C.Lerp(C.black, C.white, 0.5) == C.gray and C.red * C.green == C.black",
    });
}

}  // namespace
}  // namespace vuror
