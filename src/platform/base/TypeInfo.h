#pragma once
// What the type registry knows of a class or enumeration. Descriptions live as long as the process.

#include <deque>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/Value.h"

namespace vuror::platform {

/// How well a value suits a parameter. Among overloads an exact fit wins over a loose one.
enum class Fit : uint8_t { None, Loose, Exact };

/// The C++ type of a field or parameter, as far as values are concerned.
struct ValueType {
    const std::type_info& cppType;
    std::string (*name)();
    Fit (*fit)(const Value&);
    /// The class of a record, reference or enumeration; null for other types.
    const TypeInfo* classType;
    /// The element of a list or map, or the content of an optional; null for other types.
    const ValueType* element;
};

/// A function callable with values. A method's, getter's or setter's first argument is its object.
struct FunctionInfo {
    static constexpr size_t kMostResults = 6;
    struct Closure {
        alignas(8) unsigned char bytes[16]{};
    };

    static constexpr size_t kMostQuickNumbers = 3;
    /// Gives the result as a number, a boolean as 0 or 1, and 0 for none.
    using Quick = double (*)(const Closure& closure, Tracked& object, const double* numbers);

    /// Takes at least one value for each of `parameters`, and writes `resultCount` values: the returned one, if any,
    /// then the out parameters. Throws ConversionError for an argument that does not fit.
    void (*thunk)(const Closure& closure, ValueSpan arguments, Value* results) = nullptr;
    /// A way round the values, for a function of an object and a few numbers that gives at most a number or a
    /// boolean. The caller vouches for the object's class.
    Quick quick = nullptr;
    /// What `quick` gives: Nil for nothing, Number or Boolean.
    Value::Kind quickResult = Value::Kind::Nil;
    Closure closure;
    /// Neither out parameters nor a final `ValueSpan` are listed.
    std::vector<const ValueType*> parameters;
    /// The values of the last parameters, for calls that leave them out.
    ValueList defaults;
    uint8_t resultCount = 0;
    /// Whether it ends in a `ValueSpan`, which takes all further arguments.
    bool isVariadic = false;

    explicit operator bool() const { return thunk != nullptr; }
    /// Missing arguments count as their defaults, or else as nil.
    Fit Match(ValueSpan arguments) const;
    void Invoke(ValueSpan arguments, Value* results) const;
    /// Gives the first result only.
    Value Call(ValueSpan arguments) const;
};

/// The overloads of one name in one class.
struct MethodInfo {
    std::string name;
    bool isStatic = false;
    std::deque<FunctionInfo> overloads;

    /// The first overload that fits exactly, else the first that fits loosely, else null.
    const FunctionInfo* Choose(ValueSpan arguments) const;
};

/// Which copy stands for which source object while a tree is being cloned.
class CloneMap {
public:
    void Add(const Tracked& source, const Tracked& copy) { pairs_.emplace_back(source.rawHandle(), copy.rawHandle()); }
    /// A handle that points outside the tree stays as it is.
    RawHandle Translate(RawHandle source) const;

private:
    mutable std::vector<std::pair<RawHandle, RawHandle>> pairs_;
    mutable bool isSorted_ = false;
};

/// A field or property.
struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    bool isStatic = false;
    FunctionInfo getter;
    /// Empty when it is read-only.
    FunctionInfo setter;
    /// Present when it is stored: set from templates and scenes, and copied to clones. The pointers are `Tracked*`
    /// for tracked classes and point at the declaring class otherwise.
    void (*copy)(const FieldInfo& field, void* to, void* from, const CloneMap& map) = nullptr;

    bool isStored() const { return copy != nullptr; }
    Value Get(const Value& owner = {}) const;
    /// Throws ConversionError, naming the field, when the value does not fit or the field is read-only.
    void Set(const Value& owner, const Value& value) const;
};

/// An `Event` member. `add` and `remove` take the object (unless it is static) and a script function.
struct EventInfo {
    std::string name;
    bool isStatic = false;
    FunctionInfo add;
    FunctionInfo remove;
};

class TypeInfo {
public:
    /// The description of a C++ type; an empty one until the type is registered.
    static TypeInfo& For(const std::type_info& cppType);

    explicit TypeInfo(const std::type_info& type);
    TypeInfo(const TypeInfo&) = delete;

    bool IsA(const TypeInfo& other) const {
        return this == &other || (other.depth < ancestors.size() && ancestors[other.depth] == &other);
    }

    // These look through the bases too, the most derived class first.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    const EventInfo* FindEvent(std::string_view eventName) const;
    /// The stored fields in the order of declaration, the bases' first.
    std::vector<const FieldInfo*> StoredFields() const;
    /// Copies the stored fields, translating references. The pointers are as for `FieldInfo::copy`.
    void CopyFields(void* to, void* from, const CloneMap& map) const;
    /// Sets the fields that a Map or Table names. An unknown name throws ConversionError.
    void SetFields(const Value& instance, const Value& members) const;

    const std::type_info& cppType;
    std::string fullName;  ///< With its module: "Engine.Camera".
    std::string name;      ///< After the last dot.
    const TypeInfo* base = nullptr;
    std::vector<const TypeInfo*> ancestors;  ///< From the root class down to `base`.
    size_t depth = 0;
    bool isRegistered = false;
    bool isVisibleToScripts = false;
    bool isEnum = false;

    // Its own members, without those of its bases.
    std::deque<FieldInfo> fields;
    std::deque<MethodInfo> methods;
    std::deque<EventInfo> events;
    MethodInfo constructors{"New", true, {}};
    /// `object[key]` and `object[key] = value`, for keys that name no member.
    FunctionInfo indexGetter;
    FunctionInfo indexSetter;
    /// Constants; for an enumeration, its enumerators.
    ValueMap constants;

    // Null where they do not apply.
    bool (*isInstance)(const Tracked& object) = nullptr;
    std::unique_ptr<Tracked> (*makeTracked)() = nullptr;
    Value (*makeRecord)() = nullptr;
    void* (*recordToBase)(void* record) = nullptr;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& type = TypeInfo::For(typeid(T));
    return type;
}

/// Like dynamic_cast, but quick for registered classes. T may also be an interface.
template <class T>
T* Cast(Tracked* object) {
    if constexpr (std::is_base_of_v<Tracked, T>) {
        const TypeInfo& wanted = TypeOf<T>();
        if (wanted.isRegistered) return object && object->type().IsA(wanted) ? static_cast<T*>(object) : nullptr;
    }
    return dynamic_cast<T*>(object);
}

}  // namespace vuror::platform
