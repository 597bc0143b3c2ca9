#pragma once
// Shows the classes of the type registry to one interpreter. An instance is a userdata, one for each object; a class
// is a table, which also serves as its type object. Each is described to the interpreter when it is first needed.

#include <deque>
#include <optional>
#include <unordered_map>

#include "platform/base/TypeInfo.h"

struct lua_State;

namespace vuror::platform {

class Interpreter;

class ClassBinder {
public:
    explicit ClassBinder(Interpreter& interpreter);

    /// Pops the prelude's function that gives a metatable its look-ups, and above it the one that guards a member
    /// that takes numbers.
    void TakeLookUpMakers(lua_State* lua);
    /// Puts the class into the table of its module, which is made when missing.
    void Publish(lua_State* lua, const TypeInfo& type);

    void PushClass(lua_State* lua, const TypeInfo& type);
    /// Null when the table is not a class.
    const TypeInfo* ClassAt(lua_State* lua, int index) const;
    /// Pushes nil for one that is gone.
    void PushInstance(lua_State* lua, const Value& instance);
    /// Nil for a userdata that is not an instance.
    static Value ReadInstance(lua_State* lua, int index);
    static bool IsInstance(lua_State* lua, int index);
    /// For tests: the names that `obj.name` answers on an instance of the class, from the look-up tables that its
    /// metatable reads (methods, fields, properties and events), sorted.
    std::vector<std::string> InstanceMemberNames(lua_State* lua, const TypeInfo& type);

private:
    /// What one C function calls: a method's overloads, or a single accessor.
    struct Member {
        Interpreter& interpreter;
        std::string name;
        std::vector<const FunctionInfo*> overloads;
        /// 2 for a static accessor, which is handed the class table first.
        int firstArgument;
    };

    void PushInstanceMetatable(lua_State* lua, const TypeInfo& type);
    void AddLookUps(lua_State* lua, const TypeInfo& type, bool isStatic);
    void PushValues(lua_State* lua, const TypeInfo& type, bool isStatic);
    void PushAccessors(lua_State* lua, const TypeInfo& type, bool isStatic, FunctionInfo FieldInfo::*accessor);
    void PushEvents(lua_State* lua, const TypeInfo& type, bool isStatic);
    void PushMember(lua_State* lua, const TypeInfo& type, std::string_view name,
                    std::vector<const FunctionInfo*> overloads, int firstArgument = 1);

    /// A member that takes an object and a few numbers, and gives at most a number or a boolean.
    struct QuickMember;

    static const Member& RunningMember(lua_State* lua);
    static int CallMember(lua_State* lua);
    /// The member's place among the quick ones, if it is one and there is room.
    static std::optional<size_t> QuickPlace(const FunctionInfo& function);
    template <int kNumbers, Value::Kind kResult>
    static int CallQuickMember(lua_State* lua, const QuickMember& quick);
    template <size_t kPlace>
    static int CallQuickMemberAt(lua_State* lua);

    static QuickMember quickMembers_[];

    Interpreter& interpreter_;
    std::deque<Member> members_;
    std::unordered_map<const TypeInfo*, int> metatables_;
    /// The tables of members that each instance metatable's look-ups were made from.
    std::unordered_map<const TypeInfo*, int> instanceMembers_;
    std::unordered_map<const TypeInfo*, int> classTables_;
    std::unordered_map<const void*, const TypeInfo*> classesByTable_;
    int lookUpMaker_ = 0;
    int guardMaker_ = 0;
    /// A weak table of the instances' userdata, by address.
    int instances_;
};

}  // namespace vuror::platform
