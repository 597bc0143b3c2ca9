/*
 * Turns script functions and tables into shared handles that compiled code can hold. Intern finds
 * a value by its address and makes a handle when held_ has none; the handle puts the value into
 * the registry, so that it is not collected. Calls and table access open an Interpreter::Scope,
 * push the kept value and leave the work to the Scope. A handle owns a share of the interpreter
 * and takes itself out of held_ when it dies.
 */
#include "platform/script/lua/HandleTable.h"

#include <algorithm>

#include "platform/script/lua/Interpreter.h"

namespace vuror::platform {
namespace {

/// Numbers rising, then texts sorted, then the other kinds.
bool KeyComesFirst(const Value& a, const Value& b) {
    // A lone number wins at once, and number() is read only when both are numbers. The keys "b",
    // 10, true and 2 thus sort as 2, 10, "b", true.
    if (a.isNumber() || b.isNumber()) return a.isNumber() && (!b.isNumber() || a.number() < b.number());
    if (a.isText() || b.isText()) return a.isText() && (!b.isText() || a.text() < b.text());
    return a.kind() < b.kind();
}

}  // namespace

class HandleTable::Reference {
public:
    Reference(Interpreter& interpreter, lua_State* lua, int index)
        : interpreter_(interpreter.shared_from_this()), address_(lua_topointer(lua, index)) {
        lua_pushvalue(lua, index);
        key_ = Keep(lua);
    }
    Reference(const Reference&) = delete;
    ~Reference() {
        // The member interpreter_ is still held here, so held_ exists even after Close. The
        // registry key is given back only while the interpreter is open, as a closed one may have
        // no lua_State left.
        interpreter_->handles.held_.erase(address_);
        if (interpreter_->isOpen()) luaL_unref(interpreter_->lua(), LUA_REGISTRYINDEX, key_);
    }

    void PushInto(const Interpreter& interpreter, lua_State* lua) const {
        if (&interpreter != interpreter_.get()) return lua_pushnil(lua);
        PushKept(lua, key_);
    }

protected:
    const std::shared_ptr<Interpreter> interpreter_;
    const void* const address_;
    int key_;
};

class HandleTable::FunctionHandle final : public ScriptFunction, public Reference {
public:
    using Reference::Reference;

    bool isAlive() const override { return interpreter_->isOpen(); }

    ScriptResults Call(ValueSpan arguments) override {
        if (!isAlive()) return std::nullopt;
        const Interpreter::Scope scope(*interpreter_);
        PushKept(scope.lua, key_);
        return scope.Call(arguments);
    }
};

class HandleTable::TableHandle final : public ScriptTable, public Reference {
public:
    using Reference::Reference;

    bool isAlive() const override { return interpreter_->isOpen(); }

    Value Get(const Value& key) const override {
        if (!isAlive()) return {};
        const Interpreter::Scope scope(*interpreter_);
        PushKept(scope.lua, key_);
        scope.Push(key);
        scope.Index();
        return scope.Top();
    }

    void Set(const Value& key, const Value& value) override {
        if (!isAlive()) return;
        const Interpreter::Scope scope(*interpreter_);
        PushKept(scope.lua, key_);
        scope.Push(key);
        scope.Push(value);
        scope.Assign();
    }

    int length() const override {
        if (!isAlive()) return 0;
        const Interpreter::Scope scope(*interpreter_);
        PushKept(scope.lua, key_);
        // The raw length: a __len metamethod is not asked, and a table with holes may answer with
        // any of its borders.
        return static_cast<int>(lua_objlen(scope.lua, -1));
    }

    std::vector<std::pair<Value, Value>> Entries() const override {
        std::vector<std::pair<Value, Value>> entries;
        if (!isAlive()) return entries;
        const Interpreter::Scope scope(*interpreter_);
        PushKept(scope.lua, key_);
        for (lua_pushnil(scope.lua); lua_next(scope.lua, -2); lua_pop(scope.lua, 1)) {
            // The key must stay unaltered, or lua_next would lose its place. Read converts by the
            // key's own type, so a number key is not turned into text on the stack.
            entries.emplace_back(interpreter_->values.Read(scope.lua, -2), scope.Top());
        }
        std::ranges::stable_sort(entries, KeyComesFirst, &std::pair<Value, Value>::first);
        return entries;
    }
};

template <class Made>
std::shared_ptr<Made> HandleTable::Intern(lua_State* lua, int index) {
    const void* address = lua_topointer(lua, index);
    if (const auto held = held_.find(address); held != held_.end()) {
        // The cast back from void holds because the address stands for one script value, whose
        // type fixes Made, and the registry entry keeps that address from being reused while the
        // handle lives.
        return std::static_pointer_cast<Made>(held->second.lock());
    }
    auto handle = std::make_shared<Made>(interpreter_, lua, index);
    held_.emplace(address, handle);
    return handle;
}

ScriptFunctionRef HandleTable::Function(lua_State* lua, int index) {
    return Intern<FunctionHandle>(lua, index);
}

ScriptTableRef HandleTable::Table(lua_State* lua, int index) {
    return Intern<TableHandle>(lua, index);
}

void HandleTable::Push(lua_State* lua, const Value& handle) const {
    const Reference* reference = dynamic_cast<FunctionHandle*>(handle.function().get());
    if (!reference) reference = dynamic_cast<TableHandle*>(handle.table().get());
    if (!reference) return lua_pushnil(lua);
    reference->PushInto(interpreter_, lua);
}

}  // namespace vuror::platform
