/*
 * Prepares a new interpreter for its first script. OpenLibraries holds one Scope throughout, which
 * clears whatever the steps leave on the stack. It registers the codecs as loaded modules, narrows
 * what `require` searches, replaces some globals and then runs three prelude scripts. The first of
 * these returns the functions that the class binder needs; the other two receive a table of native
 * functions and vector metatables. An error in a prelude script leaves as a ScriptError.
 */
#include "platform/script/lua/Libraries.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/ValueConversion.h"
#include "platform/script/Amf3.h"
#include "platform/script/ByteBuffer.h"
#include "platform/script/ScriptReader.h"
#include "platform/script/lua/Interpreter.h"

extern "C" int luaopen_cjson(lua_State* lua);
extern "C" int luaopen_cjson_safe(lua_State* lua);

namespace vuror::platform {
namespace {

constexpr std::string_view kClassesScript =
#include "prelude/classes.inc"
    ;
constexpr std::string_view kVectorsScript =
#include "prelude/vectors.inc"
    ;
constexpr std::string_view kFrameScript =
#include "prelude/frame.inc"
    ;

// The body is a plain function pointer and carries no state. amf3.decode needs its interpreter, so
// OpenCodecs adds it apart, with a capture.
struct NativeEntry {
    const char* name;
    Value (*body)(ValueSpan);
};

template <class T>
T Argument(ValueSpan arguments, size_t position) {
    // A missing argument converts as Nil does, just like a nil that the script passes.
    return position < arguments.size() ? arguments[position].As<T>() : Value().As<T>();
}

/// Into tables of this interpreter, so that a reference is the same table.
Value DecodeAmf3Argument(Interpreter& interpreter, ValueSpan arguments) {
    const Value bytes = Argument<Value>(arguments, 0);
    const auto* buffer = static_cast<const ByteBuffer*>(bytes.record(TypeOf<ByteBuffer>()));
    return DecodeAmf3(buffer ? buffer->bytes() : bytes.text(), [&interpreter] {
        // The table leaves the stack when this Scope ends, but Top has by then made a handle,
        // whose registry entry keeps the table alive while the decoder fills it.
        const Interpreter::Scope scope(interpreter);
        lua_newtable(scope.lua);
        return scope.Top();
    });
}

Value LogError(ValueSpan arguments) {
    Log::Error(Argument<std::string>(arguments, 0));
    return {};
}

constexpr NativeEntry kAmf3Functions[] = {
    {"encode", [](ValueSpan in) -> Value { return EncodeAmf3(Argument<Value>(in, 0)); }},
};

// Argument order matters for the products: Combine(a, b) turns a vector by b first and then by a,
// because (a * b) * v equals a * (b * v).
constexpr NativeEntry kRotationFunctions[] = {
    {"FromEuler", [](ValueSpan in) -> Value { return FromEuler(Argument<Vec3>(in, 0)); }},
    {"ToEuler", [](ValueSpan in) -> Value { return ToEuler(Argument<Quat>(in, 0)); }},
    {"AngleAxis", [](ValueSpan in) -> Value { return AngleAxis(Argument<float>(in, 0), Argument<Vec3>(in, 1)); }},
    {"LookRotation",
     [](ValueSpan in) -> Value {
         return LookRotation(Argument<Vec3>(in, 0), Argument<std::optional<Vec3>>(in, 1).value_or(kUp));
     }},
    {"Inverse", [](ValueSpan in) -> Value { return glm::inverse(Argument<Quat>(in, 0)); }},
    {"Lerp",
     [](ValueSpan in) -> Value { return Lerp(Argument<Quat>(in, 0), Argument<Quat>(in, 1), Argument<float>(in, 2)); }},
    {"Angle", [](ValueSpan in) -> Value { return Angle(Argument<Quat>(in, 0), Argument<Quat>(in, 1)); }},
    {"Combine", [](ValueSpan in) -> Value { return Argument<Quat>(in, 0) * Argument<Quat>(in, 1); }},
    {"Rotate", [](ValueSpan in) -> Value { return Argument<Quat>(in, 0) * Argument<Vec3>(in, 1); }},
};

int Print(lua_State* lua) {
    std::string line;
    for (int at = 1, count = lua_gettop(lua); at <= count; ++at) {
        lua_getglobal(lua, "tostring");
        lua_pushvalue(lua, at);
        lua_call(lua, 1, 1);
        if (at > 1) line += '\t';
        line += luaL_checkstring(lua, -1);
        lua_pop(lua, 1);
    }
    Log::Info(line);
    return 0;
}

int DrawRandom(lua_State* lua) {
    const int count = lua_gettop(lua);
    const double low = count < 2 ? 1 : std::floor(luaL_checknumber(lua, 1));
    const double high = count < 1 ? 1 : std::floor(luaL_checknumber(lua, count < 2 ? 1 : 2));
    // Bounds are floored: none gives 1 to 1, one gives 1 to n, two give both ends. An empty
    // interval is refused before the draw, so it takes no number from the game's stream.
    luaL_argcheck(lua, low <= high, count, "interval is empty");
    const double draw = Random::Game().NextDouble();
    // For random(6) a draw of 0.5 gives 1 + floor(0.5 * 6) = 4. The + 1 in the width makes the
    // upper bound reachable. Without arguments the draw is returned unscaled.
    lua_pushnumber(lua, count == 0 ? draw : low + std::floor(draw * (high - low + 1)));
    return 1;
}

int DoNothing(lua_State*) {
    return 0;
}

int IsNull(lua_State* lua) {
    // IsInstance is asked first because ReadInstance also gives Nil for a userdata that is no
    // instance, which would then count as null. False and other plain values are not null.
    const bool isGone = ClassBinder::IsInstance(lua, 1) && ClassBinder::ReadInstance(lua, 1).isNull();
    lua_pushboolean(lua, isGone || lua_isnoneornil(lua, 1));
    return 1;
}

int ClassOfInstance(lua_State* lua) {
    return RaiseFailures(lua, "TypeOf", [lua] {
        const TypeInfo* type = ClassBinder::ReadInstance(lua, 1).instanceType();
        Interpreter::Of(lua).values.Push(lua, type ? Value(*type) : Value());
        return 1;
    });
}

/// A searcher for `require`: it gives the module's chunk, or a text that says where it looked.
int SearchModule(lua_State* lua) {
    // Checked before any C++ object exists here, since the error jump of Lua may pass over
    // destructors.
    const char* module = luaL_checkstring(lua, 1);
    return RaiseFailures(lua, "require", [&] {
        const std::string file = ScriptReader::FileName(module);
        const std::optional<Bytes> text = ScriptReader::Current()->ReadFile(file);
        // `require` goes on to the next searcher when it gets a text and joins such texts into its
        // final message. A script that exists but does not compile throws instead, which ends the
        // search with the syntax error.
        if (!text) {
            lua_pushfstring(lua, "\n\tno script '%s'", file.c_str());
        } else if (luaL_loadbuffer(lua, text->data(), text->size(), ("@" + file).c_str()) != 0) {
            throw ScriptError(lua_tostring(lua, -1));
        }
        return 1;
    });
}

void AddNatives(Interpreter& interpreter, const std::string& module, std::span<const NativeEntry> entries) {
    // Expects the table to fill on top of the stack. Errors are headed by the joined name, such as
    // "amf3.encode", while the field is just "encode".
    for (const NativeEntry& entry : entries) {
        interpreter.PushNative(interpreter.lua(), module + "." + entry.name, entry.body);
        lua_setfield(interpreter.lua(), -2, entry.name);
    }
}

void OpenCodecs(Interpreter& interpreter) {
    lua_State* lua = interpreter.lua();
    // This registry table is package.loaded, so `require` returns these modules without asking a
    // searcher. They do not become globals.
    lua_getfield(lua, LUA_REGISTRYINDEX, "_LOADED");
    lua_newtable(lua);
    AddNatives(interpreter, "amf3", kAmf3Functions);
    interpreter.PushNative(lua, "amf3.decode",
                           [&interpreter](ValueSpan in) { return DecodeAmf3Argument(interpreter, in); });
    lua_setfield(lua, -2, "decode");
    lua_setfield(lua, -2, "amf3");
    for (const auto& [name, open] : {std::pair("cjson", &luaopen_cjson), {"cjson.safe", &luaopen_cjson_safe}}) {
        lua_pushcfunction(lua, open);
        lua_call(lua, 0, 1);
        lua_setfield(lua, -2, name);
    }
    lua_pop(lua, 1);
}

void ReplaceSearchers(lua_State* lua) {
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "loaders");
    // Leaving out the other stock searchers means that `require` no longer looks along
    // package.path or package.cpath.
    lua_newtable(lua);
    lua_rawgeti(lua, -2, 1);  // The one for `package.preload` stays.
    lua_rawseti(lua, -2, 1);
    lua_pushcfunction(lua, SearchModule);
    lua_rawseti(lua, -2, 2);
    lua_setfield(lua, -3, "loaders");
    lua_pop(lua, 2);
}

void SetGlobals(Interpreter& interpreter) {
    lua_State* lua = interpreter.lua();
    lua_register(lua, "print", Print);
    lua_register(lua, "IsNull", IsNull);
    // ClassOfInstance finds its interpreter through Interpreter::Of and so needs the upvalue that
    // PushClosure adds; a plain registration would leave it without one.
    interpreter.PushClosure(lua, ClassOfInstance);
    lua_setglobal(lua, "TypeOf");
    lua_newtable(lua);
    lua_setglobal(lua, "Engine");
    // Its empty userdata could not be told from an instance without reading past their end.
    lua_pushnil(lua);
    lua_setglobal(lua, "newproxy");

    // One seed decides a whole run, so the scripts draw from the game's stream and cannot reseed it.
    const luaL_Reg math[] = {{"random", DrawRandom}, {"randomseed", DoNothing}, {nullptr, nullptr}};
    // Adds to the existing math table, so its other functions stay, and leaves that table on the
    // stack.
    luaL_register(lua, "math", math);
    lua_pop(lua, 1);
}

void RunPrelude(Interpreter& interpreter, const Interpreter::Scope& scope) {
    scope.Load(kClassesScript, "@prelude/classes.lua");
    // The script must return both functions: value() throws when it returns nothing, and at(1)
    // when it returns only one. They are pushed in this order because TakeLookUpMakers expects the
    // guard maker on top.
    const ValueList makers = scope.Call({}).value();
    scope.Push(makers.at(0));
    scope.Push(makers.at(1));
    interpreter.classes.TakeLookUpMakers(scope.lua);

    lua_newtable(scope.lua);
    AddNatives(interpreter, "Quaternion", kRotationFunctions);
    AddNatives(interpreter, "Log", {{{"LogError", LogError}}});
    // The scripts get the very metatables that pushed vectors carry, so whatever they put there
    // holds for values made on either side.
    for (const ValueStack::Shape& shape : interpreter.values.shapes()) {
        PushKept(scope.lua, shape.metatable);
        lua_setfield(scope.lua, -2, shape.className);
    }
    const std::array natives{scope.Top()};
    scope.Load(kVectorsScript, "@prelude/vectors.lua");
    scope.Call(natives);
    scope.Load(kFrameScript, "@prelude/frame.lua");
    scope.Call(natives);
}

}  // namespace

void OpenLibraries(Interpreter& interpreter) {
    const Interpreter::Scope scope(interpreter);
    OpenCodecs(interpreter);
    ReplaceSearchers(scope.lua);
    SetGlobals(interpreter);
    RunPrelude(interpreter, scope);
}

}  // namespace vuror::platform
