/*
 * Maps each supported C++ type to a ValueTraits specialisation, chosen at compile time, which
 * ToValue and Value::As call for the two directions. Match grades a value as Exact, Loose or None
 * without converting it; it can be more lenient than From, which throws ConversionError, so TryAs
 * uses both. Containers recurse through the traits of their element type, and classes with no
 * specialisation fall to the primary template. ValueTypeOf packs a type's name, match function,
 * class and element type into one run-time description.
 */
#pragma once
// Conversions between `Value` and typed values: `ToValue(x)` and `value.As<T>()`. Specialise `ValueTraits` to teach
// them another type; any class without traits of its own travels as a Record.
//
// Besides its own kind, a type takes what JSON or a script would write for it: numbers for texts, lists for vectors,
// "#RRGGBB[AA]" for colours, names for enumerators, maps and tables for registered records, tables for lists and maps.

#include <array>
#include <limits>
#include <optional>
#include <type_traits>

#include "platform/base/Delegate.h"
#include "platform/base/ScriptHandles.h"
#include "platform/base/TypeInfo.h"

namespace vuror::platform {

namespace detail {
[[noreturn]] void ThrowMismatch(const Value& value, const std::string& wanted);
/// Reads a list of between `least` and `out.size()` numbers.
bool ReadFloats(const Value& value, std::span<float> out, size_t least);
std::optional<Color> ReadColor(const Value& value);
std::optional<Quat> ReadRotation(const Value& value);
/// The elements of a List or Table.
ValueList Elements(const Value& value);
/// The keys and values of a Map or Table.
std::vector<std::pair<Value, Value>> Members(const Value& value);
Fit FitList(const Value& value, Fit (*fitElement)(const Value&));
Fit FitMap(const Value& value);
Fit FitEnum(const Value& value, const TypeInfo& type);
int64_t ReadEnum(const Value& value, const TypeInfo& type);
Fit FitObject(const Value& value, const TypeInfo& type, bool isInstance);
/// Null for a null value, else the object's facet of that class; throws when it has none.
Tracked* ReadFacet(const Value& value, const TypeInfo& type);
Fit FitRecord(const Value& value, const TypeInfo& type);
Value WrapRecord(std::shared_ptr<void> instance, const TypeInfo& type, void* whole, const std::type_info& dynamicType);

template <class T>
concept TrackedClass = std::is_base_of_v<Tracked, T>;

// Looks first for the object itself as a T, and only then for a facet. The static_cast relies on
// Facet handing back an object of the class asked for. A null value gives null; anything else
// without such a facet throws.
template <class T>
T* ReadObject(const Value& value) {
    if (T* object = Cast<T>(value.object())) return object;
    return static_cast<T*>(ReadFacet(value, TypeOf<T>()));
}

// ValueTypeOf tests for ClassType, so traits that derive from this struct also report their class.
template <class T>
struct NamedByClass {
    static std::string Name() { return TypeOf<T>().name; }
    static const TypeInfo* ClassType() { return &TypeOf<T>(); }
};
}  // namespace detail

/// Each specialisation has `Name`, `Match`, `To` and `From`. This primary one serves records, by value.
template <class T>
struct ValueTraits : detail::NamedByClass<T> {
    static_assert(std::is_class_v<T>, "no conversion between this type and Value");
    // RecordClass looks for this member, so a specialisation that leaves it out does not count as
    // a record. The traits for tracked classes leave it out, which keeps the two pointer
    // specialisations further down from overlapping.
    static constexpr bool kIsRecord = true;

    static Fit Match(const Value& value) { return detail::FitRecord(value, TypeOf<T>()); }
    // The value owns a new instance, so later changes through it do not reach the caller's record;
    // the shared_ptr traits are the way to share one.
    static Value To(T record) { return Value::FromRecord(std::make_shared<T>(std::move(record)), TypeOf<T>()); }
    static T From(const Value& value) {
        // This also serves an instance of a derived class, from which only the T part is copied.
        if (void* record = value.record(TypeOf<T>())) return *static_cast<T*>(record);
        if constexpr (std::is_default_constructible_v<T>) {
            if (Match(value) != Fit::None) {
                T record{};
                // The record goes in by address, so that SetFields writes into this local. The
                // wrapper owns nothing and is a temporary that ends with this statement.
                TypeOf<T>().SetFields(Value::FromBorrowedRecord(&record, TypeOf<T>(), {}), value);
                return record;
            }
        }
        detail::ThrowMismatch(value, TypeOf<T>().name);
    }
};

// The is_class_v test comes first so that the primary template, with its static_assert, is not
// instantiated for other types.
template <class T>
concept RecordClass = std::is_class_v<T> && ValueTraits<T>::kIsRecord;

// decay_t drops references and const and turns a string literal into const char*, so that the
// traits of the plain type are found.
template <class T>
Value ToValue(T&& value) {
    return ValueTraits<std::decay_t<T>>::To(std::forward<T>(value));
}

template <class T>
T Value::As() const {
    return ValueTraits<T>::From(*this);
}

// Match turns a misfit away before anything is thrown. The try is still needed because Match may
// pass what From rejects: a map whose one entry is the text "x" is Exact for a map of integers,
// yet converting that entry throws. Other exceptions pass through.
template <class T>
std::optional<T> Value::TryAs() const {
    if (ValueTraits<T>::Match(*this) == Fit::None) return std::nullopt;
    try {
        return As<T>();
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// The fallback stands in for a failed conversion, not for a null result: Nil read as a Handle
// gives a null handle, while Nil read as an int gives the fallback.
template <class T>
T Value::AsOr(T fallback) const {
    return TryAs<T>().value_or(std::move(fallback));
}

// Built once per type on first use and then kept, so its address can be stored, as element does
// for the inner type. Traits without ClassType or Element leave those pointers null. A vector of
// vectors of int gives a chain of three descriptions.
template <class T>
const ValueType& ValueTypeOf() {
    using Traits = ValueTraits<T>;
    static const ValueType type = [] {
        ValueType made{typeid(T), &Traits::Name, &Traits::Match, nullptr, nullptr};
        if constexpr (requires { Traits::ClassType(); }) made.classType = Traits::ClassType();
        if constexpr (requires { typename Traits::Element; }) made.element = &ValueTypeOf<typename Traits::Element>();
        return made;
    }();
    return type;
}

// ---- Plain values ----

template <>
struct ValueTraits<Value> {
    static std::string Name() { return "value"; }
    static Fit Match(const Value&) { return Fit::Exact; }
    static Value To(Value value) { return value; }
    static const Value& From(const Value& value) { return value; }
};

template <>
struct ValueTraits<std::nullptr_t> {
    static Value To(std::nullptr_t) { return {}; }
};

template <>
struct ValueTraits<bool> {
    static std::string Name() { return "boolean"; }
    static Fit Match(const Value& value) { return value.isBoolean() ? Fit::Exact : Fit::None; }
    static Value To(bool value) { return value; }
    static bool From(const Value& value) { return value.boolean(); }
};

/// A fraction is cut off; a number out of range stops at the type's limit.
template <std::integral T>
struct ValueTraits<T> {
    static std::string Name() { return "integer"; }
    static Fit Match(const Value& value) {
        if (!value.isNumber()) return Fit::None;
        // The range of T does not count here: 3.0 is Exact, 3.5 is Loose because it becomes 3, and
        // 300 is Exact even for uint8_t, where From then gives 255.
        return static_cast<double>(value.integer()) == value.number() ? Fit::Exact : Fit::Loose;
    }
    static Value To(T value) { return value; }
    static T From(const Value& value) {
        const int64_t wide = value.integer();
        if (std::in_range<T>(wide)) return static_cast<T>(wide);
        return wide < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
};

template <std::floating_point T>
struct ValueTraits<T> {
    static std::string Name() { return "number"; }
    static Fit Match(const Value& value) { return value.isNumber() ? Fit::Exact : Fit::None; }
    static Value To(T value) { return value; }
    static T From(const Value& value) { return static_cast<T>(value.number()); }
};

/// A one-character text, or its code.
template <>
struct ValueTraits<char> {
    static std::string Name() { return "character"; }
    static Fit Match(const Value& value) {
        if (value.isText()) return value.text().size() == 1 ? Fit::Exact : Fit::None;
        return value.isNumber() ? Fit::Loose : Fit::None;
    }
    // A bare char would pick Value's integral constructor and become an Integer.
    static Value To(char value) { return std::string(1, value); }
    static char From(const Value& value) {
        if (Match(value) == Fit::None) detail::ThrowMismatch(value, Name());
        return value.isText() ? value.text()[0] : static_cast<char>(value.integer());
    }
};

template <>
struct ValueTraits<std::string> {
    static std::string Name() { return "text"; }
    static Fit Match(const Value& value) {
        if (value.isText()) return Fit::Exact;
        return value.isNumber() ? Fit::Loose : Fit::None;
    }
    static Value To(std::string text) { return text; }
    // Numbers are written out, so 1001.0 reads as "1001". Nil and booleans throw in text(),
    // although ToText could write them.
    static std::string From(const Value& value) { return value.isNumber() ? value.ToText() : value.text(); }
};

template <>
struct ValueTraits<std::string_view> {
    // There is no From, so a view can go into a value but As cannot produce one; read a
    // std::string instead.
    static Value To(std::string_view text) { return text; }
};

template <>
struct ValueTraits<const char*> : ValueTraits<std::string_view> {};

template <class T>
    requires std::is_enum_v<T>
struct ValueTraits<T> : detail::NamedByClass<T> {
    static Fit Match(const Value& value) { return detail::FitEnum(value, TypeOf<T>()); }
    static Value To(T value) { return value; }
    static T From(const Value& value) { return static_cast<T>(detail::ReadEnum(value, TypeOf<T>())); }
};

namespace detail {
// kRead is the getter for kKind. A list may be shorter than the vector, down to two numbers, and
// the rest is 0: the list 1, 2 read as a Vec3 gives (1, 2, 0). A vector of another size is not a
// list and does not match.
template <class T, Value::Kind kKind, T (Value::*kRead)() const>
struct VectorTraits {
    static std::string Name() { return "vector" + std::to_string(T::length()); }
    static Fit Match(const Value& value) {
        if (value.kind() == kKind) return Fit::Exact;
        float parts[T::length()];
        return ReadFloats(value, parts, 2) ? Fit::Loose : Fit::None;
    }
    static Value To(T vector) { return vector; }
    static T From(const Value& value) {
        if (value.kind() == kKind) return (value.*kRead)();
        float parts[T::length()]{};
        if (!ReadFloats(value, parts, 2)) ThrowMismatch(value, Name());
        T vector;
        for (int i = 0; i < T::length(); ++i) vector[i] = parts[i];
        return vector;
    }
};

// kRead must accept the type's own kind as well as the looser forms, since From relies on it
// alone. Match tests the kind itself just to tell Exact from Loose.
template <class T, Value::Kind kKind, std::optional<T> (*kRead)(const Value&)>
struct ParsedTraits {
    static std::string Name() { return Value(T{}).KindName(); }
    static Fit Match(const Value& value) {
        if (value.kind() == kKind) return Fit::Exact;
        return kRead(value) ? Fit::Loose : Fit::None;
    }
    static Value To(T value) { return value; }
    static T From(const Value& value) {
        if (std::optional<T> read = kRead(value)) return *read;
        ThrowMismatch(value, Name());
    }
};
}  // namespace detail

template <>
struct ValueTraits<Vec2> : detail::VectorTraits<Vec2, Value::Kind::Vector2, &Value::vector2> {};
template <>
struct ValueTraits<Vec3> : detail::VectorTraits<Vec3, Value::Kind::Vector3, &Value::vector3> {};
template <>
struct ValueTraits<Vec4> : detail::VectorTraits<Vec4, Value::Kind::Vector4, &Value::vector4> {};
/// A list of three is Euler angles; a list of four is x, y, z, w.
template <>
struct ValueTraits<Quat> : detail::ParsedTraits<Quat, Value::Kind::Rotation, &detail::ReadRotation> {};
template <>
struct ValueTraits<Color> : detail::ParsedTraits<Color, Value::Kind::Color, &detail::ReadColor> {};

// ---- Containers ----

template <class T>
struct ValueTraits<std::optional<T>> {
    using Element = T;
    static std::string Name() { return ValueTraits<T>::Name() + " or nil"; }
    static Fit Match(const Value& value) { return value.isNull() ? Fit::Exact : ValueTraits<T>::Match(value); }
    static Value To(const std::optional<T>& value) { return value ? ToValue(*value) : Value(); }
    static std::optional<T> From(const Value& value) {
        return value.isNull() ? std::nullopt : std::optional<T>(value.As<T>());
    }
};

template <class T>
struct ValueTraits<std::vector<T>> {
    using Element = T;
    static std::string Name() { return "list of " + ValueTraits<T>::Name(); }
    static Fit Match(const Value& value) { return detail::FitList(value, &ValueTraits<T>::Match); }
    // Taking any range rather than a vector lets the std::array traits inherit this.
    template <class Range>
    static Value To(const Range& elements) {
        ValueList list;
        for (const T& element : elements) list.push_back(ToValue(element));
        return list;
    }
    static std::vector<T> From(const Value& value) {
        std::vector<T> elements;
        for (const Value& element : detail::Elements(value)) elements.push_back(element.As<T>());
        return elements;
    }
};

/// Elements beyond the array's size are dropped; missing ones keep their default.
template <class T, size_t N>
struct ValueTraits<std::array<T, N>> : ValueTraits<std::vector<T>> {
    // Name, Match and To come from the vector traits. Match grades the dropped elements too: the
    // list 1, 2, "x" read as an array of two integers gives 1, 2 through As but nothing through
    // TryAs.
    static std::array<T, N> From(const Value& value) {
        const ValueList elements = detail::Elements(value);
        std::array<T, N> array{};
        for (size_t i = 0; i < N && i < elements.size(); ++i) array[i] = elements[i].As<T>();
        return array;
    }
};

template <class T>
struct ValueTraits<OrderedMap<std::string, T>> {
    using Element = T;
    static std::string Name() { return "map of " + ValueTraits<T>::Name(); }
    static Fit Match(const Value& value) { return detail::FitMap(value); }
    static Value To(const OrderedMap<std::string, T>& entries) {
        ValueMap map;
        for (const auto& [key, entry] : entries) map.Add(key, ToValue(entry));
        return map;
    }
    static OrderedMap<std::string, T> From(const Value& value) {
        OrderedMap<std::string, T> entries;
        // Table keys need not be texts, so they are written out: the key 1 becomes "1".
        for (const auto& [key, entry] : detail::Members(value)) entries.Add(key.ToText(), entry.template As<T>());
        return entries;
    }
};

// ---- References ----

namespace detail {
/// For everything that points at a tracked T and may be null.
template <class Reference, class T>
struct ObjectTraits : NamedByClass<T> {
    // An object that Cast accepts as a T is Exact; a null value, or an object that merely has a T
    // facet, is Loose.
    static Fit Match(const Value& value) { return FitObject(value, TypeOf<T>(), Cast<T>(value.object()) != nullptr); }
    static Value To(const Reference& reference) { return reference; }
    static Reference From(const Value& value) { return ReadObject<T>(value); }
};
}  // namespace detail

template <class T>
struct ValueTraits<Handle<T>> : detail::ObjectTraits<Handle<T>, T> {};
template <class T>
struct ValueTraits<LifeHandle<T>> : detail::ObjectTraits<LifeHandle<T>, T> {};
template <class T>
struct ValueTraits<AssetRef<T>> : detail::ObjectTraits<AssetRef<T>, T> {};
// Removing const lets a pointer to const T use the type information of T.
template <detail::TrackedClass T>
struct ValueTraits<T*> : detail::ObjectTraits<T*, std::remove_const_t<T>> {};

/// A tracked object by reference: it must be there.
template <detail::TrackedClass T>
struct ValueTraits<T> : detail::NamedByClass<T> {
    // The pointer traits would grade null as Loose, so it is turned away first.
    static Fit Match(const Value& value) { return value.isNull() ? Fit::None : ValueTraits<T*>::Match(value); }
    static Value To(const T& object) { return &object; }
    static T& From(const Value& value) {
        T* object = detail::ReadObject<T>(value);
        if (!object) detail::ThrowMismatch(value, TypeOf<T>().name);
        return *object;
    }
};

/// `value.As<Record*>()` points into the value. Making a value of a bare pointer is left to the registry's thunks.
template <class T>
    requires RecordClass<std::remove_const_t<T>>
struct ValueTraits<T*> : detail::NamedByClass<std::remove_const_t<T>> {
    static Fit Match(const Value& value) {
        if (value.isNull()) return Fit::Loose;
        return value.record(TypeOf<T>()) ? Fit::Exact : Fit::None;
    }
    // A map is refused here, unlike in a read by value, because it holds no instance to point to.
    // The caller must keep the instance alive while using the pointer, usually by keeping the
    // value.
    static T* From(const Value& value) {
        void* record = value.record(TypeOf<T>());
        if (!record && !value.isNull()) detail::ThrowMismatch(value, TypeOf<T>().name);
        return static_cast<T*>(record);
    }
};

/// Shared with the value, so that both sides see each other's changes.
template <class T>
struct ValueTraits<std::shared_ptr<T>> : detail::NamedByClass<std::remove_const_t<T>> {
    using Plain = std::remove_const_t<T>;

    static Fit Match(const Value& value) { return ValueTraits<Plain*>::Match(value); }
    static Value To(const std::shared_ptr<T>& shared) {
        if (!shared) return {};
        auto instance = std::const_pointer_cast<Plain>(shared);
        if constexpr (detail::TrackedClass<Plain>) {
            // Handle and life are read through shared, because instance may already have been
            // moved from when they are evaluated.
            return Value::FromObject(shared->rawHandle(), shared->rawHandle().life(), std::move(instance));
        } else if constexpr (std::is_polymorphic_v<Plain>) {
            Plain& record = *instance;
            // The object may be of a derived class, so its run-time type goes along with the
            // address of the complete object, which is what dynamic_cast to void* gives.
            return detail::WrapRecord(instance, TypeOf<Plain>(), dynamic_cast<void*>(&record), typeid(record));
        } else {
            return Value::FromRecord(std::move(instance), TypeOf<Plain>());
        }
    }
    static std::shared_ptr<T> From(const Value& value) {
        Plain* instance = value.As<Plain*>();
        if (!instance) return nullptr;
        // With no owner to share, the returned pointer could not keep the instance alive, so this
        // counts as a mismatch.
        if (value.share().use_count() == 0) detail::ThrowMismatch(value, "shared " + TypeOf<Plain>().name);
        // The result counts with the value's owner but points at the instance, which may be a base
        // part of the owned object or lie inside it.
        return {value.share(), instance};
    }
};

template <>
struct ValueTraits<TypeInfo> {
    static std::string Name() { return "type"; }
    static Fit Match(const Value& value) { return value.kind() == Value::Kind::Type ? Fit::Exact : Fit::None; }
    static Value To(const TypeInfo& type) { return type; }
    static const TypeInfo& From(const Value& value) { return value.typeObject(); }
};

// ---- Script handles and callbacks ----

namespace detail {
template <class Reference, Value::Kind kKind, Reference (Value::*kRead)() const>
struct ScriptHandleTraits {
    static std::string Name() { return kKind == Value::Kind::Function ? "function" : "table"; }
    static Fit Match(const Value& value) {
        if (value.kind() == kKind) return Fit::Exact;
        return value.isNull() ? Fit::Loose : Fit::None;
    }
    static Value To(Reference reference) { return reference; }
    static Reference From(const Value& value) {
        // kRead gives null for a wrong kind rather than throwing, so the mismatch has to be caught
        // here. Nil passes and becomes a null reference.
        if (Match(value) == Fit::None) ThrowMismatch(value, Name());
        return (value.*kRead)();
    }
};

// Runs when a delegate made from a script function is called: it turns the arguments into values,
// calls the script and converts the first result, ignoring the others. No result, or a null one,
// gives a default Result, so a bool delegate whose script returns nothing yields false. A result
// that does not convert throws ConversionError.
template <class Result, class... Args>
Result CallScript(const Delegate<Result(Args...)>& self, Tracked*, Args... args) {
    const std::array<Value, sizeof...(Args)> arguments{ToValue(args)...};
    [[maybe_unused]] const ScriptResults results = self.scriptFunction()->Call(arguments);
    if constexpr (!std::is_void_v<Result>) {
        return results && !results->empty() && !results->front().isNull() ? results->front().As<Result>() : Result();
    }
}
}  // namespace detail

template <>
struct ValueTraits<ScriptFunctionRef>
    : detail::ScriptHandleTraits<ScriptFunctionRef, Value::Kind::Function, &Value::function> {};
template <>
struct ValueTraits<ScriptTableRef> : detail::ScriptHandleTraits<ScriptTableRef, Value::Kind::Table, &Value::table> {};

/// Delegates made from one script function are equal. Only such a delegate converts back to a value.
template <class Result, class... Args>
struct ValueTraits<Delegate<Result(Args...)>> : ValueTraits<ScriptFunctionRef> {
    using Made = Delegate<Result(Args...)>;

    static Value To(const Made& delegate) { return delegate.scriptFunction(); }
    // Match comes from the function traits, so the signature plays no part in the grade; arguments
    // and results are converted only when the delegate is called.
    static Made From(const Value& value) {
        ScriptFunctionRef function = value.As<ScriptFunctionRef>();
        return function ? Made::FromScript(std::move(function), &detail::CallScript<Result, Args...>) : Made();
    }
};

/// A script function as a delegate of the given type; an empty one for a null function.
template <class DelegateType>
DelegateType ScriptDelegate(ScriptFunctionRef function) {
    // Going through a Value lets ValueTraits take Result and Args out of DelegateType.
    return Value(std::move(function)).As<DelegateType>();
}

}  // namespace vuror::platform
