#pragma once
// One Lua interpreter with the standard libraries, the codecs ("amf3", "cjson", "cjson.safe") and the prelude. Whoever
// makes it owns it. `docs/formats/scripts.md` tells what the scripts see.
//
// A script error arrives as `ScriptError`. A dotted name walks tables from the globals. Once the state is closed, every
// operation gives nothing. It may be closed or destroyed from inside a script call: its handles die at once, and the
// interpreter goes when the outermost call has returned.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ScriptHandles.h"

struct lua_State;

namespace vuror::platform {

class Interpreter;
class TypeInfo;
class TypeRegistry;

class ScriptState {
public:
    /// Whatever it throws becomes a script error.
    using NativeFunction = std::function<Value(ValueSpan arguments)>;

    ScriptState();
    ~ScriptState();
    ScriptState(const ScriptState&) = delete;
    ScriptState& operator=(const ScriptState&) = delete;

    bool isOpen() const;
    void Close();

    /// Puts each class that is visible to scripts into the table of its module.
    void BindTypes(const TypeRegistry& types);
    /// For tests: the member names that the scripts reach on an instance of the class (or, when `isStatic`, on the
    /// class itself), as its look-ups answer them.
    std::vector<std::string> MemberNames(const TypeInfo& type, bool isStatic) const;

    /// Reads it through the `ScriptReader`, adding ".lua" to a name without it. An unreadable file is a script error.
    ScriptResults DoFile(std::string_view name);
    ScriptResults DoString(std::string_view text, std::string_view chunkName = "text");
    /// Nothing when the name does not lead to a function.
    ScriptResults Call(std::string_view dottedName, ValueSpan arguments = {});

    /// Nil when a step of the way is missing.
    Value Get(std::string_view dottedName) const;
    /// A script error when the name does not lead into a table.
    void Set(std::string_view dottedName, const Value& value);
    ScriptFunctionRef FindFunction(std::string_view dottedName) const { return Get(dottedName).function(); }
    ScriptTableRef FindTable(std::string_view dottedName) const { return Get(dottedName).table(); }

    ScriptTableRef NewTable();
    /// `body` is kept until the state closes; `name` heads its error texts.
    ScriptFunctionRef NewFunction(std::string name, NativeFunction body);

    struct Frame {
        std::string file;
        /// The dotted name of the table among the globals that holds the function; empty when none does.
        std::string owner;
        std::string function;
        int line = -1;
    };
    /// The frames of the script thread whose call into compiled code is running, a coroutine included (else of the
    /// main one), from the innermost outward. The innermost is the compiled function itself; `skip` are left out.
    std::vector<Frame> CallerFrames(int skip, size_t most) const;

    void CollectGarbage();
    /// The number of functions and tables that compiled code holds.
    size_t heldHandles() const;
    /// For what is written directly against the interpreter. Null once it has gone.
    lua_State* lua() const;

private:
    std::shared_ptr<Interpreter> interpreter_;
};

/// `ByteBuffer`, routines and the looper.
void RegisterScriptTypes(TypeRegistry& types);

}  // namespace vuror::platform
