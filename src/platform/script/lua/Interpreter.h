#pragma once
// The interpreter behind a `ScriptState`: its life, and protected calls into it. The state and every handle share it,
// so that a handle can always ask whether it is still open.

#include <deque>
#include <lua.hpp>
#include <memory>
#include <utility>

#include "platform/script/ScriptState.h"
#include "platform/script/lua/ClassBinder.h"
#include "platform/script/lua/HandleTable.h"
#include "platform/script/lua/ValueStack.h"

namespace vuror::platform {

class Interpreter : public std::enable_shared_from_this<Interpreter> {
public:
    /// Compiled code's use of an open interpreter. It keeps the interpreter from going, and leaves the stack as it was.
    class Scope {
    public:
        explicit Scope(Interpreter& interpreter);
        ~Scope();
        Scope(const Scope&) = delete;

        /// Calls the function on top of the stack, which it pops.
        ScriptResults Call(ValueSpan arguments) const;
        /// Replaces the table and key on top of the stack by `table[key]`; a member that a bound class lacks reads as
        /// nil.
        void Index() const;
        /// Pops a table, a key and a value, and does `table[key] = value`.
        void Assign() const;
        /// Pushes the chunk as a function.
        void Load(std::string_view text, const std::string& chunkName) const;
        void Push(const Value& value) const { interpreter_->values.Push(lua, value); }
        Value Top() const { return interpreter_->values.Read(lua, -1); }

        lua_State* const lua;

    private:
        void CallProtected(int argumentCount, int resultCount) const;

        const std::shared_ptr<Interpreter> interpreter_;
        const int bottom_;
    };

    Interpreter();
    ~Interpreter();

    /// The interpreter that a C function made by `PushClosure` belongs to.
    static Interpreter& Of(lua_State* lua);
    void PushClosure(lua_State* lua, lua_CFunction function);
    void PushNative(lua_State* lua, std::string name, ScriptState::NativeFunction body);

    bool isOpen() const { return isOpen_; }
    void Close();
    lua_State* lua() const { return lua_; }

private:
    struct Native {
        Interpreter& interpreter;
        std::string name;
        ScriptState::NativeFunction body;
    };

    static int CallNative(lua_State* lua);
    void Dispose();

    lua_State* lua_;
    int tracer_;
    int depth_ = 0;
    bool isOpen_ = true;
    std::deque<Native> natives_;

public:
    /// Marks the thread whose call into compiled code is running, a coroutine's included, for as long as it runs.
    class CallerMark {
    public:
        CallerMark(Interpreter& interpreter, lua_State* thread)
            : interpreter_(interpreter), outer_(std::exchange(interpreter.caller_, thread)) {}
        ~CallerMark() { interpreter_.caller_ = outer_; }
        CallerMark(const CallerMark&) = delete;

    private:
        Interpreter& interpreter_;
        lua_State* outer_;
    };
    /// The thread of the innermost running call into compiled code; null outside such a call.
    lua_State* caller() const { return caller_; }

private:
    lua_State* caller_ = nullptr;

public:
    HandleTable handles{*this};
    ValueStack values{*this};
    ClassBinder classes{*this};
};

/// Pushes the text of a script error: the caller's place, `name` and what went wrong.
void PushFailure(lua_State* lua, const std::string& name, const std::exception& failure);

/// Runs the body of a C function and turns what it throws into a script error headed by `name`.
template <class Body>
int RaiseFailures(lua_State* lua, const std::string& name, Body&& body) {
    try {
        return body();
    } catch (const std::exception& failure) {
        PushFailure(lua, name, failure);
    }
    // Raised outside the handler, which must have ended before the stack is unwound again.
    return lua_error(lua);
}

inline void PushText(lua_State* lua, std::string_view text) {
    lua_pushlstring(lua, text.data(), text.size());
}

/// Pops a value into the registry and gives its key there.
inline int Keep(lua_State* lua) {
    return luaL_ref(lua, LUA_REGISTRYINDEX);
}

inline void PushKept(lua_State* lua, int key) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, key);
}

}  // namespace vuror::platform
