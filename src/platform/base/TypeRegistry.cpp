/*
 * Fills in type descriptions and indexes them by name and by C++ type. `Add` links a class to its
 * base and must succeed before the class counts as registered; the `detail` functions then add
 * members, replacing or skipping those already there. `NearestType` maps a live object to a
 * description and remembers the answer until another class is registered.
 */
#include "platform/base/TypeRegistry.h"

#include <fmt/format.h>
#include <algorithm>

namespace vuror::platform {
namespace {

template <class Member>
Member& FindOrAdd(std::deque<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found != members.end() ? *found : members.emplace_back(Member{std::string(name)});
}

}  // namespace

void detail::AddField(TypeInfo& type, std::string_view name, bool isStatic, const ValueType& valueType,
                      FunctionInfo getter, FunctionInfo setter, decltype(FieldInfo::copy) copy) {
    // A field of the same name is overwritten in place, so it keeps its position and its address.
    FindOrAdd(type.fields, name) = {std::string(name), &valueType,        isStatic,
                                    std::move(getter), std::move(setter), copy};
}

void detail::AddOverload(MethodInfo& method, FunctionInfo function, ValueList defaults) {
    // The same thunk with the same closure bytes is the same function. Describing a class twice
    // therefore adds no duplicate, and the first defaults stay in force.
    const bool isKnown = std::ranges::any_of(method.overloads, [&](const FunctionInfo& known) {
        return known.thunk == function.thunk && std::ranges::equal(known.closure.bytes, function.closure.bytes);
    });
    if (isKnown) return;
    function.defaults = std::move(defaults);
    method.overloads.push_back(std::move(function));
}

void detail::AddMethod(TypeInfo& type, std::string_view name, bool isStatic, FunctionInfo function,
                       ValueList defaults) {
    MethodInfo& method = FindOrAdd(type.methods, name);
    // Staticness belongs to the name, not to one overload: the latest registration decides for
    // them all.
    method.isStatic = isStatic;
    AddOverload(method, std::move(function), std::move(defaults));
}

void detail::AddEvent(TypeInfo& type, std::string_view name, bool isStatic, FunctionInfo add, FunctionInfo remove) {
    FindOrAdd(type.events, name) = {std::string(name), isStatic, std::move(add), std::move(remove)};
}

TypeRegistry& TypeRegistry::Instance() {
    static auto* registry = new TypeRegistry;
    return *registry;
}

TypeInfo& TypeRegistry::Add(const std::type_info& cppType, std::string_view fullName, const TypeInfo* base) {
    TypeInfo& type = TypeInfo::For(cppType);
    if (type.isRegistered) {
        // Registering again under the same name only adds members; a second name would be lost without a word.
        if (type.fullName == fullName) return type;
        throw std::logic_error(fmt::format("{} is already registered as {}", fullName, type.fullName));
    }
    // The base's ancestors are copied below, so they must be complete by now. The checks come
    // before the description is changed, so a refused class stays unregistered.
    if (base && !base->isRegistered) {
        throw std::logic_error(fmt::format("{} is registered before its base {}", fullName, base->name));
    }
    if (!byFullName_.Add(std::string(fullName), &type)) {
        throw std::logic_error(fmt::format("two classes are registered as {}", fullName));
    }

    type.isRegistered = true;
    type.fullName = fullName;
    // Without a dot `rfind` gives npos, and adding 1 wraps to 0, which keeps the whole name.
    type.name = fullName.substr(fullName.rfind('.') + 1);
    if (base) {
        type.base = base;
        // For a root A, B under A and C under B, C gets the ancestors {A, B} and depth 2. `IsA`
        // relies on each class sitting at the index of its own depth: B has depth 1 and is found
        // at `ancestors[1]`.
        type.ancestors = base->ancestors;
        type.ancestors.push_back(base);
        type.depth = type.ancestors.size();
    }
    types_.push_back(&type);
    byShortName_.Add(type.name, &type);
    // The new class may be nearer to some objects than the answer remembered for them.
    nearest_.clear();
    return type;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const TypeInfo* type = byFullName_.ValueOr(name);
    return type ? type : byShortName_.ValueOr(name);
}

const TypeInfo& TypeRegistry::NearestType(const Tracked& object) {
    // This is a reference into the cache, so assigning to it below also stores the answer.
    const TypeInfo*& nearest = nearest_[&typeid(object)];
    if (nearest) return *nearest;
    nearest = &TypeInfo::For(typeid(object));
    if (nearest->isRegistered) return *nearest;

    for (const TypeInfo* type : types_) {
        // The first match replaces the unregistered description; after that only a deeper class
        // does, so the earlier registered wins a tie. If nothing matches, the object's own
        // unregistered description is returned.
        const bool isNearer = !nearest->isRegistered || type->depth > nearest->depth;
        if (isNearer && type->isInstance && type->isInstance(object)) nearest = type;
    }
    return *nearest;
}

}  // namespace vuror::platform
