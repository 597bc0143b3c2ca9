#pragma once
// The functions and tables of one interpreter that compiled code holds: one handle for each, which keeps it from being
// collected.

#include <memory>
#include <unordered_map>

#include "platform/base/ScriptHandles.h"

struct lua_State;

namespace vuror::platform {

class Interpreter;

class HandleTable {
public:
    explicit HandleTable(Interpreter& interpreter) : interpreter_(interpreter) {}

    ScriptFunctionRef Function(lua_State* lua, int index);
    ScriptTableRef Table(lua_State* lua, int index);
    /// Pushes a Function or Table value; nil for one of another interpreter.
    void Push(lua_State* lua, const Value& handle) const;
    size_t size() const { return held_.size(); }

private:
    class Reference;
    class FunctionHandle;
    class TableHandle;

    template <class Made>
    std::shared_ptr<Made> Intern(lua_State* lua, int index);

    Interpreter& interpreter_;
    /// By the address of the script's value.
    std::unordered_map<const void*, std::weak_ptr<void>> held_;
};

}  // namespace vuror::platform
