/*
 * Gives scripts the registered native types: class tables in their modules, and instances as
 * userdata whose calls run native functions. What a type needs is built when it is first pushed
 * and kept for later. AddLookUps gathers a type's members into Lua tables and passes them to a
 * maker function, so TakeLookUpMakers has to come before any class is pushed. A call from a script
 * then arrives either at CallQuickMember, for simple object methods that take numbers, or at
 * CallMember, which converts the arguments, picks an overload and turns exceptions into script
 * errors.
 */
#include "platform/script/lua/ClassBinder.h"

#include <fmt/format.h>
#include <algorithm>
#include <new>

#include "platform/script/lua/Interpreter.h"

namespace vuror::platform {
namespace {

constexpr int kSlotsForDescribing = 16;

/// The content of an instance's userdata.
struct Box {
    /// Tells it from other libraries' userdata, none of which is smaller than this, without asking for the metatable.
    static constexpr uint64_t kSeal = 0xb0c5'5ea1'9e37'79b9;

    // Has to stay the first field: BoxAt reads the first eight bytes of a block before it knows
    // whether the block is a Box.
    uint64_t seal = kSeal;
    const TypeInfo* type;
    Value instance;
};

// Null for a value that is not a box, so callers can use it as the type test: a value that is no
// userdata has no block, and another library's block lacks the seal.
Box* BoxAt(lua_State* lua, int index) {
    void* block = lua_touserdata(lua, index);
    return block && *static_cast<const uint64_t*>(block) == Box::kSeal ? static_cast<Box*>(block) : nullptr;
}

// Returns the count of results, as Lua expects from a C function. A boolean comes as a number,
// where anything but 0 is true; the remaining kind pushes nothing.
template <Value::Kind kResult>
int PushResult(lua_State* lua, double result) {
    if constexpr (kResult == Value::Kind::Number) {
        lua_pushnumber(lua, result);
    } else if constexpr (kResult == Value::Kind::Boolean) {
        lua_pushboolean(lua, result != 0);
    } else {
        return 0;
    }
    return 1;
}

const void* AddressOf(const Value& instance, const TypeInfo& type) {
    return instance.kind() == Value::Kind::Object ? instance.object() : instance.record(type);
}

// The __gc of instances. The exchange empties the box before the old value is destroyed, so a
// destructor that leads back to this box finds a null instance there, as do later reads through
// ReadInstance.
int ReleaseInstance(lua_State* lua) {
    // Emptied, not destroyed: another finaliser may still reach it.
    if (Box* box = BoxAt(lua, 1)) std::exchange(box->instance, {});
    return 0;
}

int DescribeInstance(lua_State* lua) {
    const Value instance = ClassBinder::ReadInstance(lua, 1);
    if (instance.isNull()) {
        lua_pushliteral(lua, "null");
    } else {
        PushText(lua, instance.object() ? instance.object()->Describe() : instance.instanceType()->fullName);
    }
    return 1;
}

int DescribeClass(lua_State* lua) {
    lua_pushvalue(lua, lua_upvalueindex(1));
    return 1;
}

/// The class and its bases, the root first, so that a derived class's members replace those it inherits.
std::vector<const TypeInfo*> Lineage(const TypeInfo& type) {
    std::vector<const TypeInfo*> lineage = type.ancestors;
    lineage.push_back(&type);
    return lineage;
}

/// An enumeration, or a class whose members, its bases' included, are constants only: a table of ids.
bool IsConstantTable(const TypeInfo& type) {
    if (type.isEnum) return true;
    bool hasConstants = false;
    for (const TypeInfo* owner : Lineage(type)) {
        if (!owner->fields.empty() || !owner->methods.empty() || !owner->events.empty() ||
            !owner->constructors.overloads.empty() || owner->indexGetter || owner->indexSetter) {
            return false;
        }
        hasConstants = hasConstants || !owner->constants.empty();
    }
    return hasConstants;
}

// Points into the method's own list, which therefore has to stay where it is for as long as the
// bound members may be called.
std::vector<const FunctionInfo*> Overloads(const MethodInfo& method) {
    std::vector<const FunctionInfo*> overloads;
    overloads.reserve(method.overloads.size());
    for (const FunctionInfo& overload : method.overloads) overloads.push_back(&overload);
    return overloads;
}

const FunctionInfo& Choose(const std::vector<const FunctionInfo*>& overloads, ValueSpan arguments) {
    // With no choice to make, converting the arguments checks them, and says better what is wrong.
    if (overloads.size() == 1) return *overloads.front();
    // The first exact fit wins at once; otherwise the first loose one does. With fits of loose,
    // loose, exact the third is taken, and with loose, loose, none the first. The order of the
    // list thus matters, and PushValues puts a derived class's overloads ahead.
    const FunctionInfo* loose = nullptr;
    for (const FunctionInfo* overload : overloads) {
        const Fit fit = overload->Match(arguments);
        if (fit == Fit::Exact) return *overload;
        if (fit == Fit::Loose && !loose) loose = overload;
    }
    if (loose) return *loose;
    std::vector<std::string> kinds;
    for (const Value& argument : arguments) kinds.push_back(argument.KindName());
    throw ConversionError("no overload takes (" + Join(kinds, ", ") + ")");
}

}  // namespace

struct ClassBinder::QuickMember {
    /// The call for its count of numbers and its kind of result.
    int (*enter)(lua_State* lua, const QuickMember& quick);
    FunctionInfo::Quick call;
    FunctionInfo::Closure closure;
    const TypeInfo* owner;
};

namespace {
// Reading an upvalue would be a tenth of such a call, so each of these members gets a C function of its own that knows
// its place in this table. Like the type registry it lasts for the process. Members beyond it take the general way.
constexpr size_t kMostQuickMembers = 1024;
}  // namespace

ClassBinder::QuickMember ClassBinder::quickMembers_[kMostQuickMembers];

template <size_t kPlace>
int ClassBinder::CallQuickMemberAt(lua_State* lua) {
    const QuickMember& quick = quickMembers_[kPlace];
    return quick.enter(lua, quick);
}

std::optional<size_t> ClassBinder::QuickPlace(const FunctionInfo& function) {
    // By the kind of result (nothing, a number, a boolean), then by the count of numbers.
    using Entries = std::array<int (*)(lua_State*, const QuickMember&), FunctionInfo::kMostQuickNumbers + 1>;
    static constexpr auto kEntries = []<int... kNumbers>(std::integer_sequence<int, kNumbers...>) {
        return std::array{Entries{CallQuickMember<kNumbers, Value::Kind::Nil>...},
                          Entries{CallQuickMember<kNumbers, Value::Kind::Number>...},
                          Entries{CallQuickMember<kNumbers, Value::Kind::Boolean>...}};
    }(std::make_integer_sequence<int, FunctionInfo::kMostQuickNumbers + 1>());

    static std::unordered_map<const FunctionInfo*, size_t> places;
    if (const auto known = places.find(&function); known != places.end()) return known->second;
    if (!function.quick || places.size() == kMostQuickMembers) return std::nullopt;
    const size_t kind = function.quickResult == Value::Kind::Number    ? 1
                        : function.quickResult == Value::Kind::Boolean ? 2
                                                                       : 0;
    // The first parameter is the instance, so three parameters mean two numbers and the entry at
    // 2. The place is the map's size before the insertion, and the emplace below receives that
    // same number.
    quickMembers_[places.size()] = {kEntries[kind].at(function.parameters.size() - 1), function.quick, function.closure,
                                    function.parameters.front()->classType};
    return places.emplace(&function, places.size()).first->second;
}

ClassBinder::ClassBinder(Interpreter& interpreter) : interpreter_(interpreter) {
    lua_State* lua = interpreter.lua();
    lua_newtable(lua);
    lua_newtable(lua);
    // Weak values, so that the cache of instances does not keep a userdata alive that the scripts
    // have dropped.
    lua_pushliteral(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    instances_ = Keep(lua);
}

// Expects the guard maker on top of the stack and the look-up maker below it, and takes off both.
void ClassBinder::TakeLookUpMakers(lua_State* lua) {
    guardMaker_ = Keep(lua);
    lookUpMaker_ = Keep(lua);
}

// For "Engine.ByteBuffer" this walks from the globals into Engine, making that table if there is
// none, and stores the class there as ByteBuffer. Access is raw because a step of the way may
// itself be a class table, whose metatable would otherwise have a say. A value on the way that is
// no table is replaced.
void ClassBinder::Publish(lua_State* lua, const TypeInfo& type) {
    std::vector<std::string> path = Split(type.fullName, ".");
    path.pop_back();
    lua_pushvalue(lua, LUA_GLOBALSINDEX);
    for (const std::string& module : path) {
        PushText(lua, module);
        lua_rawget(lua, -2);
        if (!lua_istable(lua, -1)) {
            lua_pop(lua, 1);
            lua_newtable(lua);
            PushText(lua, module);
            lua_pushvalue(lua, -2);
            lua_rawset(lua, -4);
        }
        lua_remove(lua, -2);
    }
    PushText(lua, type.name);
    PushClass(lua, type);
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
}

void ClassBinder::PushClass(lua_State* lua, const TypeInfo& type) {
    if (const auto known = classTables_.find(&type); known != classTables_.end()) return PushKept(lua, known->second);
    if (!lua_checkstack(lua, kSlotsForDescribing)) throw ScriptError("the script stack is full");
    lua_newtable(lua);
    // Recorded before the look-ups are built, so that a request for the same class meanwhile gets
    // this table and not a second one.
    classesByTable_[lua_topointer(lua, -1)] = &type;
    lua_pushvalue(lua, -1);
    classTables_[&type] = Keep(lua);

    lua_newtable(lua);
    PushText(lua, type.fullName);
    lua_pushcclosure(lua, DescribeClass, 1);
    lua_setfield(lua, -2, "__tostring");
    AddLookUps(lua, type, true);
    lua_setmetatable(lua, -2);
}

const TypeInfo* ClassBinder::ClassAt(lua_State* lua, int index) const {
    const auto found = classesByTable_.find(lua_topointer(lua, index));
    return found == classesByTable_.end() ? nullptr : found->second;
}

void ClassBinder::PushInstance(lua_State* lua, const Value& instance) {
    const TypeInfo* type = instance.instanceType();
    if (!type) return lua_pushnil(lua);
    const void* address = AddressOf(instance, *type);
    // Lua numbers are doubles here, which hold addresses up to 2^53 exactly.
    const auto key = static_cast<lua_Number>(reinterpret_cast<uintptr_t>(address));

    PushKept(lua, instances_);
    lua_pushnumber(lua, key);
    lua_rawget(lua, -2);
    Box* known = BoxAt(lua, -1);
    // The address may have been another object's, or this one's in an earlier life.
    if (known && known->type == type && AddressOf(known->instance, *type) == address) {
        // The box is brought up to date only when the new value has a share that differs from the
        // box's. A value without one leaves the box as it is, so a share once taken is not lost.
        if (instance.share() && instance.share() != known->instance.share()) known->instance = instance;
    } else {
        lua_pop(lua, 1);
        // The metatable comes first, as making it can throw. Nothing can fail then between the
        // creation of the box and lua_setmetatable, so no box goes without its __gc.
        PushInstanceMetatable(lua, *type);
        new (lua_newuserdata(lua, sizeof(Box))) Box{.type = type, .instance = instance};
        lua_insert(lua, -2);
        lua_setmetatable(lua, -2);
        lua_pushnumber(lua, key);
        lua_pushvalue(lua, -2);
        lua_rawset(lua, -4);
    }
    lua_remove(lua, -2);
}

Value ClassBinder::ReadInstance(lua_State* lua, int index) {
    const Box* box = BoxAt(lua, index);
    return box ? box->instance : Value();
}

bool ClassBinder::IsInstance(lua_State* lua, int index) {
    return BoxAt(lua, index) != nullptr;
}

void ClassBinder::PushInstanceMetatable(lua_State* lua, const TypeInfo& type) {
    if (const auto known = metatables_.find(&type); known != metatables_.end()) return PushKept(lua, known->second);
    if (!lua_checkstack(lua, kSlotsForDescribing)) throw ScriptError("the script stack is full");
    lua_newtable(lua);
    lua_pushcfunction(lua, ReleaseInstance);
    lua_setfield(lua, -2, "__gc");
    lua_pushcfunction(lua, DescribeInstance);
    lua_setfield(lua, -2, "__tostring");
    AddLookUps(lua, type, false);
    lua_pushvalue(lua, -1);
    metatables_[&type] = Keep(lua);
}

std::vector<std::string> ClassBinder::MemberNames(lua_State* lua, const TypeInfo& type, bool isStatic) {
    // Pushed only to have the look-ups built, which fills the entry read below.
    if (isStatic) {
        PushClass(lua, type);
    } else {
        PushInstanceMetatable(lua, type);
    }
    lua_pop(lua, 1);
    std::vector<std::string> names;
    PushKept(lua, (isStatic ? staticMembers_ : instanceMembers_).at(&type));
    for (const char* kind : {"values", "getters", "setters", "events"}) {
        lua_getfield(lua, -1, kind);
        for (lua_pushnil(lua); lua_next(lua, -2) != 0; lua_pop(lua, 1)) {
            // lua_tostring on a number key would change the key in place and confuse lua_next, so
            // only texts are read.
            if (lua_type(lua, -2) == LUA_TSTRING) names.emplace_back(lua_tostring(lua, -2));
        }
        lua_pop(lua, 1);
    }
    lua_pop(lua, 1);
    // A field that can be read and written is found under both getters and setters. Sorting brings
    // the two together, as std::unique drops only neighbours.
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Expects the metatable on top of the stack and leaves it there. The maker is called with the
// metatable, the type's name and the table of look-ups; the last is also kept for MemberNames.
void ClassBinder::AddLookUps(lua_State* lua, const TypeInfo& type, bool isStatic) {
    PushKept(lua, lookUpMaker_);
    lua_pushvalue(lua, -2);
    PushText(lua, type.name);

    lua_newtable(lua);
    PushValues(lua, type, isStatic);
    lua_setfield(lua, -2, "values");
    PushAccessors(lua, type, isStatic, &FieldInfo::getter);
    lua_setfield(lua, -2, "getters");
    PushAccessors(lua, type, isStatic, &FieldInfo::setter);
    lua_setfield(lua, -2, "setters");
    PushEvents(lua, type, isStatic);
    lua_setfield(lua, -2, "events");
    for (const TypeInfo* owner : Lineage(type)) {
        for (const auto& [name, indexer] :
             {std::pair("getItem", &owner->indexGetter), {"setItem", &owner->indexSetter}}) {
            if (isStatic || !*indexer) continue;
            PushMember(lua, type, "[]", {indexer});
            lua_setfield(lua, -2, name);
        }
    }
    if (isStatic && IsConstantTable(type)) {
        lua_pushboolean(lua, 1);
        lua_setfield(lua, -2, "lenient");
    }
    lua_pushvalue(lua, -1);
    (isStatic ? staticMembers_ : instanceMembers_)[&type] = Keep(lua);
    if (lua_pcall(lua, 3, 0, 0) != 0) throw ScriptError("cannot bind " + type.fullName);
}

void ClassBinder::PushValues(lua_State* lua, const TypeInfo& type, bool isStatic) {
    lua_newtable(lua);
    OrderedMap<std::string, std::vector<const FunctionInfo*>> methods;
    for (const TypeInfo* owner : Lineage(type)) {
        for (const MethodInfo& method : owner->methods) {
            if (method.isStatic != isStatic) continue;
            const std::vector<const FunctionInfo*> own = Overloads(method);
            std::vector<const FunctionInfo*>& all = methods[method.name];
            // A derived class's overloads go in front of the inherited ones instead of replacing
            // them. If the base has f(number) and the derived class f(string), the list is string,
            // number, and a call with a number can still reach the base.
            all.insert(all.begin(), own.begin(), own.end());
        }
        if (!isStatic) continue;
        for (const auto& [name, constant] : owner->constants) {
            interpreter_.values.Push(lua, constant);
            lua_setfield(lua, -2, name.c_str());
        }
    }
    // Constructors come from the type alone, not from its bases. The assignment replaces static
    // methods of the same name.
    if (isStatic && !type.constructors.overloads.empty())
        methods[type.constructors.name] = Overloads(type.constructors);
    for (auto& [name, overloads] : methods) {
        PushMember(lua, type, name, std::move(overloads));
        lua_setfield(lua, -2, name.c_str());
    }
}

// The member pointer picks getter or setter. A field without the one asked for is left out of the
// table, so a read-only field appears among the getters alone. Static accessors read their
// arguments from the second stack slot on.
void ClassBinder::PushAccessors(lua_State* lua, const TypeInfo& type, bool isStatic,
                                FunctionInfo FieldInfo::*accessor) {
    lua_newtable(lua);
    for (const TypeInfo* owner : Lineage(type)) {
        for (const FieldInfo& field : owner->fields) {
            if (field.isStatic != isStatic || !(field.*accessor)) continue;
            PushMember(lua, type, field.name, {&(field.*accessor)}, isStatic ? 2 : 1);
            lua_setfield(lua, -2, field.name.c_str());
        }
    }
}

void ClassBinder::PushEvents(lua_State* lua, const TypeInfo& type, bool isStatic) {
    lua_newtable(lua);
    for (const TypeInfo* owner : Lineage(type)) {
        for (const EventInfo& event : owner->events) {
            if (event.isStatic != isStatic) continue;
            lua_newtable(lua);
            PushMember(lua, type, event.name, {&event.add}, isStatic ? 2 : 1);
            lua_setfield(lua, -2, "add");
            PushMember(lua, type, event.name, {&event.remove}, isStatic ? 2 : 1);
            lua_setfield(lua, -2, "remove");
            lua_setfield(lua, -2, event.name.c_str());
        }
    }
}

void ClassBinder::PushMember(lua_State* lua, const TypeInfo& type, std::string_view name,
                             std::vector<const FunctionInfo*> overloads, int firstArgument) {
    static constexpr auto kQuickCalls = []<size_t... kPlace>(std::index_sequence<kPlace...>) {
        return std::array<lua_CFunction, kMostQuickMembers>{CallQuickMemberAt<kPlace>...};
    }(std::make_index_sequence<kMostQuickMembers>());

    // The quick way reads the instance from slot 1 and has no overloads to choose from, so a
    // static accessor, whose arguments begin at 2, or an overloaded method is kept out.
    const bool isPlain = overloads.size() == 1 && firstArgument == 1;
    const std::optional<size_t> place = isPlain ? QuickPlace(*overloads.front()) : std::nullopt;
    const int numbers = place ? static_cast<int>(overloads.front()->parameters.size()) - 1 : 0;
    // The closures keep the address of this entry, so it must not move when more members are
    // added.
    members_.push_back({interpreter_, fmt::format("{}.{}", type.name, name), std::move(overloads), firstArgument});
    if (numbers > 0) {
        PushKept(lua, guardMaker_);
        lua_pushinteger(lua, numbers);
    }
    // Both kinds of C function get the member as their first upvalue, which is what lets
    // CallQuickMember hand a running call over to CallMember.
    lua_pushlightuserdata(lua, &members_.back());
    lua_pushcclosure(lua, place ? kQuickCalls[*place] : CallMember, 1);
    if (numbers == 0) return;
    // The scripts' guard checks the kinds of the numbers, where the compiler can see them, and leaves the rest to the
    // general call.
    lua_pushlightuserdata(lua, &members_.back());
    lua_pushcclosure(lua, CallMember, 1);
    if (lua_pcall(lua, 3, 1, 0) != 0) throw ScriptError("cannot bind " + members_.back().name);
}

const ClassBinder::Member& ClassBinder::RunningMember(lua_State* lua) {
    return *static_cast<const Member*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

// The general way, open to all members. Arguments are read from the member's first slot on, and
// results are pushed in order, with their count going back to Lua.
int ClassBinder::CallMember(lua_State* lua) {
    const Member& member = RunningMember(lua);
    return RaiseFailures(lua, member.name, [&] {
        // Inside, so that it is undone before the error is raised.
        const Interpreter::CallerMark mark(member.interpreter, lua);
        ValueStack& values = member.interpreter.values;
        const ArgumentList arguments(values, lua, member.firstArgument);
        const FunctionInfo& function = Choose(member.overloads, arguments.span());
        std::array<Value, FunctionInfo::kMostResults> results;
        function.Invoke(arguments.span(), results.data());
        for (size_t i = 0; i < function.resultCount; ++i) values.Push(lua, results[i]);
        return int{function.resultCount};
    });
}

/// Anything but the plain case (defaults, a facet, a wrong argument) is left to the general call. A member that takes
/// numbers is reached only through its guard, which has seen that they are numbers. The count of numbers and the kind
/// of result are known here, so that the arguments are read without a loop and the result is pushed without a choice.
template <int kNumbers, Value::Kind kResult>
int ClassBinder::CallQuickMember(lua_State* lua, const QuickMember& quick) {
    // Only an object of the right class goes on. A record, an emptied box or another kind of value
    // gives null here, and CallMember then starts afresh from the untouched stack.
    const Box* box = BoxAt(lua, 1);
    Tracked* self = box && box->type->IsA(*quick.owner) ? box->instance.object() : nullptr;
    if (!self) [[unlikely]]
        return CallMember(lua);

    // C++ has no arrays of length zero, hence at least one. Slot 1 is the instance, so two numbers
    // come from slots 2 and 3.
    double numbers[std::max(kNumbers, 1)];
    for (int i = 0; i < kNumbers; ++i) numbers[i] = lua_tonumber(lua, i + 2);
    try {
        return PushResult<kResult>(lua, quick.call(quick.closure, *self, numbers));
    } catch (const std::exception& failure) {
        PushFailure(lua, RunningMember(lua).name, failure);
    }
    // lua_error does not return and may jump out of the function, so it is called after the
    // handler has ended and the exception has been destroyed.
    return lua_error(lua);
}

}  // namespace vuror::platform
