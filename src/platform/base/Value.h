#pragma once
// The one type that carries any payload: message contents, script arguments and results, JSON trees. Copies are cheap
// and share their text, list, map or record. `ValueConversion.h` converts to and from typed values.

#include <concepts>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Asset.h"
#include "platform/base/Math.h"
#include "platform/base/OrderedMap.h"

namespace vuror::platform {

class ScriptFunction;
class ScriptTable;
class Value;

using ValueList = std::vector<Value>;
using ValueMap = OrderedMap<std::string, Value>;
using ValueSpan = std::span<const Value>;
using ScriptFunctionRef = std::shared_ptr<ScriptFunction>;
using ScriptTableRef = std::shared_ptr<ScriptTable>;

/// A value was not of the kind that was asked for.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Value {
public:
    enum class Kind : uint8_t {
        Nil,
        Boolean,
        Integer,
        Number,  ///< Every number from a script is one.
        Text,
        Vector2,
        Vector3,
        Vector4,
        Rotation,
        Color,
        List,
        Map,
        Object,  ///< Anything `Tracked`, in its current life. It keeps assets and shared objects alive.
        Record,  ///< An instance of any other class.
        Function,
        Table,
        Type,
    };

    Value() = default;
    Value(std::nullptr_t) {}
    template <std::same_as<bool> T>
    Value(T value) : Value(Kind::Boolean, value) {}
    template <class T>
        requires(std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>
    Value(T value) : Value(Kind::Integer, static_cast<int64_t>(value)) {}
    /// It is a Number that remembers to print with a float's digits.
    Value(float value) : Value(Kind::Number, static_cast<double>(value)) { isSinglePrecision_ = true; }
    Value(double value) : Value(Kind::Number, value) {}
    Value(std::string text);
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(Vec2 value) : Value(Kind::Vector2, value) {}
    Value(Vec3 value) : Value(Kind::Vector3, value) {}
    Value(Vec4 value) : Value(Kind::Vector4, value) {}
    Value(Quat value) : Value(Kind::Rotation, value) {}
    Value(Color value) : Value(Kind::Color, value) {}
    Value(ValueList list);
    Value(ValueMap map);
    Value(ScriptFunctionRef function);
    Value(ScriptTableRef table);
    Value(const TypeInfo& type) : Value(Kind::Type, TypePart{&type}) {}

    // A null reference gives Nil.
    Value(const Tracked* object);
    template <class T>
    Value(Handle<T> handle) : Value(handle.raw().Resolve()) {}
    template <class T>
    Value(LifeHandle<T> handle) : Value(handle.raw().Resolve(handle.life())) {}
    template <class T>
    Value(const AssetRef<T>& asset) : Value(asset.handle()) {}

    /// An Object from its parts; `share`, which may be null, is kept for as long as the value.
    static Value FromObject(RawHandle handle, uint32_t life, std::shared_ptr<void> share = nullptr) {
        Value value(Kind::Object, ObjectPart{handle, life});
        value.shared_ = std::move(share);
        return value;
    }
    /// A Record; `instance` points at exactly a `type`.
    static Value FromRecord(std::shared_ptr<void> instance, const TypeInfo& type);
    /// A Record that lives inside `owner`: it keeps a record owner alive, and reads as null once an object owner is
    /// gone. With any other owner the instance must be static.
    static Value FromBorrowedRecord(void* instance, const TypeInfo& type, const Value& owner);

    Kind kind() const { return kind_; }
    /// True for Nil and for an object that is gone.
    bool isNull() const;
    bool isBoolean() const { return kind_ == Kind::Boolean; }
    bool isNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Number; }
    /// A Number made from a float, which prints with a float's digits.
    bool isSinglePrecision() const { return isSinglePrecision_; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isList() const { return kind_ == Kind::List; }
    bool isMap() const { return kind_ == Kind::Map; }

    // Each of these throws ConversionError for a value of another kind. Integers and numbers read as each other.
    bool boolean() const { return Read<bool>(Kind::Boolean); }
    int64_t integer() const { return kind_ == Kind::Number ? ToInt64(Raw<double>()) : Read<int64_t>(Kind::Integer); }
    double number() const {
        return kind_ == Kind::Integer ? static_cast<double>(Raw<int64_t>()) : Read<double>(Kind::Number);
    }
    const std::string& text() const { return Shared<std::string>(Kind::Text); }
    Vec2 vector2() const { return Read<Vec2>(Kind::Vector2); }
    Vec3 vector3() const { return Read<Vec3>(Kind::Vector3); }
    Vec4 vector4() const { return Read<Vec4>(Kind::Vector4); }
    Quat rotation() const { return Read<Quat>(Kind::Rotation); }
    Color color() const { return Read<Color>(Kind::Color); }
    const ValueList& list() const { return Shared<ValueList>(Kind::List); }
    const ValueMap& map() const { return Shared<ValueMap>(Kind::Map); }
    const TypeInfo& typeObject() const { return *Read<TypePart>(Kind::Type).type; }

    // Each of these gives null for a value of another kind.
    ScriptFunctionRef function() const;
    ScriptTableRef table() const;
    Tracked* object() const {
        return kind_ == Kind::Object ? Raw<ObjectPart>().handle.Resolve(Raw<ObjectPart>().life) : nullptr;
    }
    /// The record as a pointer to exactly `wanted`, which is its class or one of its bases.
    void* record(const TypeInfo& wanted) const;
    /// The class of an object or record that is still there.
    const TypeInfo* instanceType() const;
    /// What keeps an object or record alive, if anything does.
    const std::shared_ptr<void>& share() const { return shared_; }

    /// A member of a Map, or a cell of a Table; Nil when there is none.
    Value operator[](std::string_view key) const;

    /// As T, or a ConversionError. Needs `ValueConversion.h`, as do the next two.
    template <class T>
    T As() const;
    /// Nothing when it does not convert.
    template <class T>
    std::optional<T> TryAs() const;
    template <class T>
    T AsOr(T fallback) const;

    /// Nil gives "", booleans "True" and "False", 1001.0 "1001", vectors "(1.0, 2.0, 3.0)".
    std::string ToText() const;
    /// The kind, or the class of an object or record, for error texts.
    std::string KindName() const;

    /// Numbers, texts, vectors, lists and maps by content; everything else by identity.
    bool operator==(const Value& other) const;

private:
    struct ObjectPart {
        RawHandle handle;
        uint32_t life;
    };
    struct TypePart {
        const TypeInfo* type;
    };
    struct RecordPart {
        const TypeInfo* type;
        RawHandle owner;
    };

    // GLM's vectors and rotations zero themselves in user-provided constructors, so they are not trivially copyable:
    // their components are what is stored.
    template <class T>
    Value(Kind kind, const T& content) : kind_(kind) {
        static_assert(sizeof(T) <= sizeof bytes_);
        if constexpr (std::is_trivially_copyable_v<T>) {
            std::memcpy(bytes_, &content, sizeof(T));
        } else {
            for (int i = 0; i < T::length(); ++i) std::memcpy(bytes_ + i * sizeof(float), &content[i], sizeof(float));
        }
    }
    template <class T>
    T Raw() const {
        T content;
        if constexpr (std::is_trivially_copyable_v<T>) {
            std::memcpy(&content, bytes_, sizeof(T));
        } else {
            for (int i = 0; i < T::length(); ++i) std::memcpy(&content[i], bytes_ + i * sizeof(float), sizeof(float));
        }
        return content;
    }
    template <class T>
    T Read(Kind kind) const {
        if (kind_ != kind) [[unlikely]]
            ThrowNot(kind);
        return Raw<T>();
    }
    template <class T>
    const T& Shared(Kind kind) const {
        if (kind_ != kind) [[unlikely]]
            ThrowNot(kind);
        return *static_cast<const T*>(shared_.get());
    }
    [[noreturn]] void ThrowNot(Kind wanted) const;

    std::shared_ptr<void> shared_;
    alignas(8) unsigned char bytes_[16]{};
    Kind kind_ = Kind::Nil;
    bool isSinglePrecision_ = false;
};

/// Fills "{0}", "{1,-15}" (padded to that many characters, on the right when negative) and "{0:F2}" (any of the
/// standard styles C, D, E, F, G, N, P, R and X, with or without a precision, and patterns such as "00" and "0.##").
/// "{{" and "}}" are braces. A bad format, index or style (D or X of a fraction too) throws std::invalid_argument.
std::string FormatText(std::string_view format, ValueSpan arguments);
inline std::string FormatText(std::string_view format, std::initializer_list<Value> arguments) {
    return FormatText(format, ValueSpan(arguments.begin(), arguments.size()));
}

}  // namespace vuror::platform
