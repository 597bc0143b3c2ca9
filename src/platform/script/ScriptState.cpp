/*
 * Runs script text and gives native code access to script values by dotted name, on top of an
 * Interpreter held through a shared pointer. The usual path is to give up if the state is closed,
 * open a Scope, push a value or function with PushNamed or Load, and take the result with Top or
 * Call. For stack traces, the helpers at the start also work out which table a function lives in,
 * by a bounded search from the globals.
 */
#include "platform/script/ScriptState.h"

#include <fmt/format.h>
#include <algorithm>
#include <unordered_set>

#include "platform/base/TypeRegistry.h"
#include "platform/script/ScriptReader.h"
#include "platform/script/lua/Interpreter.h"
#include "platform/script/lua/Libraries.h"

namespace vuror::platform {
namespace {

using Scope = Interpreter::Scope;

/// Pushes the value at the dotted name, or nil.
void PushNamed(const Scope& scope, std::string_view name) {
    lua_pushvalue(scope.lua, LUA_GLOBALSINDEX);
    // For "a.b" start goes 0, 2, 4: it looks up "a", then "b", and stops as 4 is past the size 3.
    // The bound includes the size itself, so an empty name or a trailing dot looks up an empty
    // key.
    for (size_t start = 0; start <= name.size();) {
        if (!lua_istable(scope.lua, -1)) return lua_pushnil(scope.lua);
        const size_t end = std::min(name.find('.', start), name.size());
        PushText(scope.lua, name.substr(start, end - start));
        scope.Index();
        start = end + 1;
    }
}

/// Tables looked through when naming the owner of a function, so that a large data table costs no more than this.
constexpr int kMostOwnerEntries = 20'000;

struct OwnerSearch {
    lua_State* thread;
    // An absolute index, as the search pushes keys and values above it.
    int function;
    // Shared by the passes of one search, so deeper passes get only what the shallower ones left.
    int entriesLeft = kMostOwnerEntries;
    std::unordered_set<const void*> seen;
};

/// Whether the table on top of the stack, `depth` tables down, holds the function; `path` becomes that table's.
bool HoldsFunction(OwnerSearch& search, int depth, std::string& path) {
    lua_State* thread = search.thread;
    if (!lua_checkstack(thread, 4)) return false;
    const size_t pathSize = path.size();
    lua_pushnil(thread);
    while (lua_next(thread, -2) != 0) {
        if (--search.entriesLeft < 0) {
            // Takes off the key and the value, so that the caller finds its table on top again, as
            // it does on every way out.
            lua_pop(thread, 2);
            return false;
        }
        bool found = false;
        if (depth == 0) {
            found = lua_rawequal(thread, -1, search.function) != 0;
        } else if (lua_istable(thread, -1) && lua_type(thread, -2) == LUA_TSTRING &&
                   search.seen.insert(lua_topointer(thread, -1)).second) {
            size_t length = 0;
            // The key is known to be a string here; lua_tolstring would turn a number key into
            // text in place and upset lua_next.
            const char* key = lua_tolstring(thread, -2, &length);
            path.append(path.empty() ? "" : ".").append(key, length);
            found = HoldsFunction(search, depth - 1, path);
            if (!found) path.resize(pathSize);
        }
        lua_pop(thread, 1);
        if (found) {
            lua_pop(thread, 1);
            return true;
        }
    }
    return false;
}

/// The shallowest table below the globals that holds the function on top of the thread's stack.
std::string OwnerOf(lua_State* thread) {
    constexpr int kDeepestOwner = 3;
    OwnerSearch search{thread, lua_gettop(thread)};
    // Each pass looks one level deeper. For Engine.Looper.Frame.Raise, pass 1 compares the entries
    // of Engine, pass 2 those of Engine.Looper and pass 3 those of Engine.Looper.Frame, which
    // gives the path "Engine.Looper.Frame". A function found only directly among the globals gives
    // an empty text.
    for (int depth = 1; depth <= kDeepestOwner && search.entriesLeft > 0; ++depth) {
        // Reset for each pass, since a deeper one has to enter the same tables again. The globals
        // count as seen from the start, so _G does not lead back into them.
        search.seen = {lua_topointer(thread, LUA_GLOBALSINDEX)};
        std::string path;
        lua_pushvalue(thread, LUA_GLOBALSINDEX);
        const bool found = HoldsFunction(search, depth, path);
        lua_pop(thread, 1);
        if (found) return path;
    }
    return {};
}

}  // namespace

ScriptState::ScriptState() : interpreter_(std::make_shared<Interpreter>()) {
    OpenLibraries(*interpreter_);
}

ScriptState::~ScriptState() {
    Close();
}

bool ScriptState::isOpen() const {
    return interpreter_->isOpen();
}

void ScriptState::Close() {
    interpreter_->Close();
}

void ScriptState::BindTypes(const TypeRegistry& types) {
    if (!isOpen()) return;
    std::vector<const TypeInfo*> visible;
    std::ranges::copy_if(types.types(), std::back_inserter(visible), &TypeInfo::isVisibleToScripts);
    // A class then comes before those nested in it.
    std::ranges::sort(visible, {}, &TypeInfo::fullName);
    const Scope scope(*interpreter_);
    for (const TypeInfo* type : visible) interpreter_->classes.Publish(scope.lua, *type);
}

std::vector<std::string> ScriptState::MemberNames(const TypeInfo& type, bool isStatic) const {
    if (!isOpen()) return {};
    const Scope scope(*interpreter_);
    return interpreter_->classes.MemberNames(scope.lua, type, isStatic);
}

ScriptResults ScriptState::DoFile(std::string_view name) {
    if (!isOpen()) return std::nullopt;
    const std::string file = ScriptReader::FileName(name);
    const Scope scope(*interpreter_);
    const std::optional<Bytes> text = ScriptReader::Current()->ReadFile(file);
    if (!text) throw ScriptError(fmt::format("cannot read the script '{}'", file));
    // Lua takes a chunk name that begins with "@" as a file name, and one that begins with "=" as
    // text to show unchanged; Frame::file gets its text from this.
    scope.Load(*text, "@" + file);
    return scope.Call({});
}

ScriptResults ScriptState::DoString(std::string_view text, std::string_view chunkName) {
    if (!isOpen()) return std::nullopt;
    const Scope scope(*interpreter_);
    scope.Load(text, fmt::format("={}", chunkName));
    return scope.Call({});
}

ScriptResults ScriptState::Call(std::string_view dottedName, ValueSpan arguments) {
    if (!isOpen()) return std::nullopt;
    const Scope scope(*interpreter_);
    PushNamed(scope, dottedName);
    if (!lua_isfunction(scope.lua, -1)) return std::nullopt;
    return scope.Call(arguments);
}

Value ScriptState::Get(std::string_view dottedName) const {
    if (!isOpen()) return {};
    const Scope scope(*interpreter_);
    PushNamed(scope, dottedName);
    return scope.Top();
}

void ScriptState::Set(std::string_view dottedName, const Value& value) {
    if (!isOpen()) return;
    const Scope scope(*interpreter_);
    std::string_view key = dottedName;
    // "Engine.Routines.launch" is split into the table "Engine.Routines" and the key "launch".
    // Missing tables are not created.
    if (const size_t dot = dottedName.rfind('.'); dot != std::string_view::npos) {
        PushNamed(scope, dottedName.substr(0, dot));
        key = dottedName.substr(dot + 1);
    } else {
        lua_pushvalue(scope.lua, LUA_GLOBALSINDEX);
    }
    if (!lua_istable(scope.lua, -1)) throw ScriptError(fmt::format("there is no table to hold '{}'", dottedName));
    PushText(scope.lua, key);
    scope.Push(value);
    scope.Assign();
}

ScriptTableRef ScriptState::NewTable() {
    if (!isOpen()) return nullptr;
    const Scope scope(*interpreter_);
    lua_newtable(scope.lua);
    return scope.Top().table();
}

ScriptFunctionRef ScriptState::NewFunction(std::string name, NativeFunction body) {
    if (!isOpen()) return nullptr;
    const Scope scope(*interpreter_);
    interpreter_->PushNative(scope.lua, std::move(name), std::move(body));
    return scope.Top().function();
}

std::vector<ScriptState::Frame> ScriptState::CallerFrames(int skip, size_t most) const {
    std::vector<Frame> frames;
    if (!isOpen()) return frames;
    const Scope scope(*interpreter_);
    lua_State* thread = interpreter_->caller() ? interpreter_->caller() : scope.lua;
    lua_Debug info;
    for (int level = skip; frames.size() < most && lua_getstack(thread, level, &info); ++level) {
        // The "f" leaves the running function on the stack, where OwnerOf expects it; it is taken
        // off again after each frame.
        if (!lua_checkstack(thread, 8) || !lua_getinfo(thread, "Slnf", &info)) break;
        Frame& frame = frames.emplace_back();
        frame.file = info.short_src;
        frame.function = info.name ? info.name : "";
        frame.line = info.currentline;
        frame.owner = OwnerOf(thread);
        lua_pop(thread, 1);
    }
    return frames;
}

void ScriptState::CollectGarbage() {
    if (!isOpen()) return;
    const Scope scope(*interpreter_);
    // Runs as a Lua function through Call, so that an error raised by a finaliser takes the usual
    // way of script errors. The 0 that lua_gc returns for a full collection also tells Lua that
    // there are no results.
    lua_pushcfunction(scope.lua, [](lua_State* lua) { return lua_gc(lua, LUA_GCCOLLECT, 0); });
    scope.Call({});
}

size_t ScriptState::heldHandles() const {
    return interpreter_->handles.size();
}

lua_State* ScriptState::lua() const {
    return interpreter_->lua();
}

}  // namespace vuror::platform
