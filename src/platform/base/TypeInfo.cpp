/*
 * Runs described functions and fields with values, and copies or sets whole objects by their field
 * descriptions. A method call goes through `MethodInfo::Choose`, which rates overloads with
 * `Match`, and then `Invoke`, which completes the arguments before the thunk sees them; field
 * access reaches `Invoke` through its getter or setter. Member lookup climbs the `base` pointers,
 * while field copying works from the root down. The descriptions sit in one process-wide table
 * behind `TypeInfo::For`.
 */
#include "platform/base/TypeInfo.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "platform/base/ValueConversion.h"

namespace vuror::platform {
namespace {

std::string UnqualifiedName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence `std::free` as the deleter. It gives
    // null when it fails, and then the mangled name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // The search for the last scope starts at the first `<`, so scopes inside template arguments
    // do not count: "a::B<c::D>" becomes "B<c::D>", not "D>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

template <class Member>
const Member* FindMember(const TypeInfo* type, std::deque<Member> TypeInfo::*members, std::string_view name) {
    // The nearest class wins, so a derived member hides a base member of the same name. For
    // methods that hides the base's whole overload set. The pointer returned stays valid as
    // members are appended, because a deque does not move its elements then.
    for (; type; type = type->base) {
        const auto found = std::ranges::find(type->*members, name, &Member::name);
        if (found != (type->*members).end()) return &*found;
    }
    return nullptr;
}

/// The default of the parameter at that position; null when it has none.
const Value* DefaultAt(const FunctionInfo& function, size_t position) {
    // Defaults line up with the end of the parameter list. With three parameters and one default,
    // position 2 gives `defaults[0]` and position 1 gives null. The position must be below the
    // parameter count.
    const size_t fromEnd = function.parameters.size() - position;
    return fromEnd <= function.defaults.size() ? &function.defaults[function.defaults.size() - fromEnd] : nullptr;
}

}  // namespace

Fit FunctionInfo::Match(ValueSpan arguments) const {
    if (arguments.size() > parameters.size() && !isVariadic) return Fit::None;
    Fit worst = Fit::Exact;
    for (size_t i = 0; i < parameters.size() && worst != Fit::None; ++i) {
        if (i < arguments.size()) {
            worst = std::min(worst, parameters[i]->fit(arguments[i]));
        } else if (!DefaultAt(*this, i)) {
            // A parameter filled with nil caps the match at Loose, even if nil suits it exactly,
            // so an overload that needs no such filling wins. A parameter with a default does not
            // lower the match.
            worst = std::min({worst, Fit::Loose, parameters[i]->fit({})});
        }
    }
    return worst;
}

void FunctionInfo::Invoke(ValueSpan arguments, Value* results) const {
    // Enough arguments go straight through without a copy; extra ones stay in the span for a
    // variadic function.
    if (arguments.size() >= parameters.size()) return thunk(closure, arguments, results);
    ValueList completed(arguments.begin(), arguments.end());
    while (completed.size() < parameters.size()) {
        const Value* fallback = DefaultAt(*this, completed.size());
        completed.push_back(fallback ? *fallback : Value());
    }
    thunk(closure, completed, results);
}

Value FunctionInfo::Call(ValueSpan arguments) const {
    // The thunk writes out parameters too, so there must be room for them although only the first
    // value is returned.
    Value results[kMostResults];
    Invoke(arguments, results);
    return results[0];
}

const FunctionInfo* MethodInfo::Choose(ValueSpan arguments) const {
    const FunctionInfo* loose = nullptr;
    // Order of registration settles ties.
    for (const FunctionInfo& overload : overloads) {
        const Fit fit = overload.Match(arguments);
        if (fit == Fit::Exact) return &overload;
        if (fit == Fit::Loose && !loose) loose = &overload;
    }
    return loose;
}

RawHandle CloneMap::Translate(RawHandle source) const {
    if (!source.isSet()) return source;
    const auto sourceOf = [](const auto& pair) { return pair.first.bits(); };
    // The pairs are sorted once, on the first lookup, so every `Add` has to come before it.
    if (!std::exchange(isSorted_, true)) std::ranges::sort(pairs_, {}, sourceOf);
    const auto found = std::ranges::lower_bound(pairs_, source.bits(), {}, sourceOf);
    return found != pairs_.end() && found->first == source ? found->second : source;
}

Value FieldInfo::Get(const Value& owner) const {
    return getter.Call(ValueSpan(&owner, isStatic ? 0 : 1));
}

void FieldInfo::Set(const Value& owner, const Value& value) const {
    if (!setter) throw ConversionError(fmt::format("\"{}\" is read-only", name));
    const Value arguments[] = {owner, value};
    try {
        // A static setter takes the value alone, so the owner is cut off the front.
        setter.Call(ValueSpan(arguments).subspan(isStatic ? 1 : 0));
    } catch (const ConversionError& error) {
        throw ConversionError(fmt::format("\"{}\": {}", name, error.what()));
    }
}

TypeInfo& TypeInfo::For(const std::type_info& cppType) {
    static std::mutex mutex;
    // Never deleted, so references stay usable during static destruction. The map keeps its
    // elements in place when it grows, which lets callers hold on to them. The lock guards the
    // lookup, not the contents of a description.
    static auto* all = new std::unordered_map<std::type_index, TypeInfo>;
    const std::scoped_lock lock(mutex);
    return all->try_emplace(cppType, cppType).first->second;
}

TypeInfo::TypeInfo(const std::type_info& type) : cppType(type), fullName(UnqualifiedName(type)), name(fullName) {}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindMember(this, &TypeInfo::fields, fieldName);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    return FindMember(this, &TypeInfo::methods, methodName);
}

const EventInfo* TypeInfo::FindEvent(std::string_view eventName) const {
    return FindMember(this, &TypeInfo::events, eventName);
}

std::vector<const FieldInfo*> TypeInfo::StoredFields() const {
    std::vector<const FieldInfo*> stored = base ? base->StoredFields() : std::vector<const FieldInfo*>();
    for (const FieldInfo& field : fields) {
        if (field.isStored()) stored.push_back(&field);
    }
    return stored;
}

void TypeInfo::CopyFields(void* to, void* from, const CloneMap& map) const {
    // `recordToBase` shifts a record pointer to its base part, which may lie at another address.
    // Tracked classes have none and pass their `Tracked*` on unchanged.
    if (base) base->CopyFields(recordToBase ? recordToBase(to) : to, recordToBase ? recordToBase(from) : from, map);
    for (const FieldInfo& field : fields) {
        if (field.isStored()) field.copy(field, to, from, map);
    }
}

void TypeInfo::SetFields(const Value& instance, const Value& members) const {
    for (const auto& [key, value] : detail::Members(members)) {
        const FieldInfo* field = FindField(key.ToText());
        // Static fields count as unknown here. Members handled before the bad name have already
        // been set when this throws.
        if (!field || field->isStatic) throw ConversionError(fmt::format("{} has no field \"{}\"", name, key.ToText()));
        field->Set(instance, value);
    }
}

}  // namespace vuror::platform
