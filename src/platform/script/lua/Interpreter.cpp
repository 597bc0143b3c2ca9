/*
 * Runs scripts under protection and decides when the Lua state may go. Compiled code works through
 * a Scope, which puts the traceback handler at the bottom of its part of the stack, pushes
 * operands above it and calls through CallProtected, where a script error becomes a ScriptError.
 * In the other direction, CallNative turns exceptions into script errors. depth_ counts the open
 * Scopes: a Close during one only clears isOpen_, and the outermost Scope disposes of the state as
 * it ends.
 */
#include "platform/script/lua/Interpreter.h"

#include <cstring>

namespace vuror::platform {
namespace {

/// Calls between scripts and compiled code nest on the machine's stack, which the interpreter does not watch.
constexpr int kDeepestNesting = 120;
/// What any one operation needs besides its arguments.
constexpr int kWorkingSlots = 16;

int AddTraceback(lua_State* lua) {
    if (!lua_isstring(lua, 1) && !(luaL_callmeta(lua, 1, "__tostring") && lua_isstring(lua, -1))) {
        lua_pushfstring(lua, "(a %s was raised as an error)", luaL_typename(lua, 1));
    }
    const char* message = lua_tostring(lua, -1);
    // An error that has crossed nested calls already carries the trace of the innermost one, which
    // is kept as it is.
    if (!std::strstr(message, "stack traceback:")) luaL_traceback(lua, lua, message, 1);
    return 1;
}

int IndexTable(lua_State* lua) {
    lua_gettable(lua, 1);
    return 1;
}

int AssignToTable(lua_State* lua) {
    lua_settable(lua, 1);
    return 0;
}

[[noreturn]] void ThrowTop(lua_State* lua) {
    const char* message = lua_tostring(lua, -1);
    throw ScriptError(message ? message : "unknown script error");
}

}  // namespace

void PushFailure(lua_State* lua, const std::string& name, const std::exception& failure) {
    luaL_where(lua, 1);
    lua_pushfstring(lua, "%s: %s", name.c_str(), failure.what());
    lua_concat(lua, 2);
}

Interpreter::Scope::Scope(Interpreter& interpreter)
    : lua(interpreter.lua_), interpreter_(interpreter.shared_from_this()), bottom_(lua_gettop(lua)) {
    // Both checks come before the push and the count, because a constructor that throws gets no
    // destructor call to undo them.
    if (interpreter.depth_ >= kDeepestNesting || !lua_checkstack(lua, kWorkingSlots)) {
        throw ScriptError("script calls are nested too deeply");
    }
    PushKept(lua, interpreter.tracer_);
    ++interpreter.depth_;
}

Interpreter::Scope::~Scope() {
    lua_settop(lua, bottom_);
    if (--interpreter_->depth_ == 0 && !interpreter_->isOpen_) interpreter_->Dispose();
}

ScriptResults Interpreter::Scope::Call(ValueSpan arguments) const {
    const int first = lua_gettop(lua);
    const int count = static_cast<int>(arguments.size());
    if (!lua_checkstack(lua, count + kWorkingSlots)) throw ScriptError("too many arguments for a script call");
    for (const Value& argument : arguments) Push(argument);
    CallProtected(count, LUA_MULTRET);

    const int last = lua_gettop(lua);
    // The results begin where the function stood. With the handler at 1 and the function at 2,
    // three results lie at 2 to 4, and 4 - 2 + 1 = 3; without results the top is 1, below first.
    if (last < first) return std::nullopt;
    ValueList results;
    const int resultCount = last - first + 1;
    results.reserve(static_cast<size_t>(resultCount));
    for (int at = first; at <= last; ++at) results.push_back(interpreter_->values.Read(lua, at));
    lua_settop(lua, first - 1);
    return results;
}

void Interpreter::Scope::Index() const {
    // A field of the table itself is read raw, with no protected call. Only a nil result on a
    // table with a metatable goes on to a look-up, which may run script code and raise.
    lua_pushvalue(lua, -1);
    lua_rawget(lua, -3);
    if (!lua_isnil(lua, -1) || !lua_getmetatable(lua, -3)) {
        lua_replace(lua, -3);
        lua_pop(lua, 1);
        return;
    }
    // A bound class answers through its quiet look-up, so that a key it lacks reads as nil here too.
    lua_pushliteral(lua, "__lookUp");
    lua_rawget(lua, -2);
    if (lua_isfunction(lua, -1)) {
        lua_replace(lua, -3);
        lua_pop(lua, 1);
    } else {
        lua_pop(lua, 3);
        lua_pushcfunction(lua, IndexTable);
    }
    lua_insert(lua, -3);
    CallProtected(2, 1);
}

void Interpreter::Scope::Assign() const {
    lua_pushcfunction(lua, AssignToTable);
    lua_insert(lua, -4);
    CallProtected(3, 0);
}

void Interpreter::Scope::Load(std::string_view text, const std::string& chunkName) const {
    if (luaL_loadbuffer(lua, text.data(), text.size(), chunkName.c_str()) != 0) ThrowTop(lua);
}

void Interpreter::Scope::CallProtected(int argumentCount, int resultCount) const {
    if (lua_pcall(lua, argumentCount, resultCount, bottom_ + 1) != 0) ThrowTop(lua);
}

Interpreter::Interpreter()
    : lua_([] {
          lua_State* lua = luaL_newstate();
          if (!lua) throw std::bad_alloc();
          luaL_openlibs(lua);
          return lua;
      }()) {
    // The members built before this body, such as values, already use lua_ and rely on being
    // declared after it. No Scope can open until construction ends, as shared_from_this has no
    // owner yet.
    lua_pushcfunction(lua_, AddTraceback);
    tracer_ = Keep(lua_);
}

Interpreter::~Interpreter() {
    Close();
}

Interpreter& Interpreter::Of(lua_State* lua) {
    return *static_cast<Interpreter*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

void Interpreter::PushClosure(lua_State* lua, lua_CFunction function) {
    lua_pushlightuserdata(lua, this);
    lua_pushcclosure(lua, function, 1);
}

void Interpreter::PushNative(lua_State* lua, std::string name, ScriptState::NativeFunction body) {
    // A deque leaves its elements in place as it grows at the end, so the address held by each
    // closure stays valid; a vector would move them.
    natives_.push_back({*this, std::move(name), std::move(body)});
    lua_pushlightuserdata(lua, &natives_.back());
    lua_pushcclosure(lua, CallNative, 1);
}

int Interpreter::CallNative(lua_State* lua) {
    const Native& native = *static_cast<Native*>(lua_touserdata(lua, lua_upvalueindex(1)));
    return RaiseFailures(lua, native.name, [&] {
        const CallerMark mark(native.interpreter, lua);
        const ArgumentList arguments(native.interpreter.values, lua, 1);
        native.interpreter.values.Push(lua, native.body(arguments.span()));
        return 1;
    });
}

void Interpreter::Close() {
    isOpen_ = false;
    if (depth_ == 0) Dispose();
}

void Interpreter::Dispose() {
    if (!lua_) return;
    // Closing comes before the bodies are cleared, since finalizers that lua_close runs may still
    // reach a native through its pointer. lua_ is null by then, so another Dispose returns at
    // once.
    lua_close(std::exchange(lua_, nullptr));
    // They may hold handles, which hold this interpreter.
    natives_.clear();
}

}  // namespace vuror::platform
