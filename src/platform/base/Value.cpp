/*
 * Implements a value that is a kind plus either a few inline bytes or a shared pointer to its
 * content. Constructors set both together, and accessors check the kind before they cast the
 * untyped pointer back. Objects, and records borrowed from them, also carry a handle, so such a
 * value can turn null during its life; `isNull` is the test that the conversions to text and type
 * build on. `ThrowNot` turns a mismatch into a ConversionError.
 */
#include "platform/base/Value.h"

#include <fmt/format.h>
#include <algorithm>

#include "platform/base/ScriptHandles.h"
#include "platform/base/TypeInfo.h"

namespace vuror::platform {
namespace {

std::string_view NameOf(Value::Kind kind) {
    constexpr std::string_view kNames[] = {"nil",     "boolean", "integer",  "number", "text", "vector2",
                                           "vector3", "vector4", "rotation", "color",  "list", "map",
                                           "object",  "record",  "function", "table",  "type"};
    // Indexed by the number of the kind, so the names must stay in the order of the enumerators.
    return kNames[static_cast<size_t>(kind)];
}

bool SameMembers(const ValueMap& a, const ValueMap& b) {
    // With equal sizes, finding each entry of one map in the other is enough. The order of entries
    // does not matter.
    return a.size() == b.size() && std::ranges::all_of(a, [&](const auto& entry) {
               const Value* other = b.Find(entry.first);
               return other && *other == entry.second;
           });
}

}  // namespace

Value::Value(std::string text) : shared_(std::make_shared<std::string>(std::move(text))), kind_(Kind::Text) {}

Value::Value(ValueList list) : shared_(std::make_shared<ValueList>(std::move(list))), kind_(Kind::List) {}

Value::Value(ValueMap map) : shared_(std::make_shared<ValueMap>(std::move(map))), kind_(Kind::Map) {}

// The kind is judged by `shared_`, since the argument is empty once moved from. This needs
// `shared_` to be initialised before `kind_`. An empty function thus becomes nil.
Value::Value(ScriptFunctionRef function) : shared_(std::move(function)), kind_(shared_ ? Kind::Function : Kind::Nil) {}

Value::Value(ScriptTableRef table) : shared_(std::move(table)), kind_(shared_ ? Kind::Table : Kind::Nil) {}

Value::Value(const Tracked* object) {
    if (!object || object->isExpired()) return;
    // The object is reached again through its handle because `Share` is not const and the
    // parameter is. The check above ensures that it resolves.
    const RawHandle handle = object->rawHandle();
    *this = FromObject(handle, handle.life(), handle.Resolve()->Share());
}

Value Value::FromRecord(std::shared_ptr<void> instance, const TypeInfo& type) {
    if (!instance) return {};
    // No owner is recorded, so `isNull` stays false for this record: the shared pointer keeps it
    // alive.
    Value value(Kind::Record, RecordPart{&type, {}});
    value.shared_ = std::move(instance);
    return value;
}

Value Value::FromBorrowedRecord(void* instance, const TypeInfo& type, const Value& owner) {
    RawHandle guard;
    if (owner.kind_ == Kind::Object) guard = owner.Raw<ObjectPart>().handle;
    // A record inside a record inherits the outer guard, so a chain of borrowed records that
    // starts at an object turns null with that object.
    if (owner.kind_ == Kind::Record) guard = owner.Raw<RecordPart>().owner;
    Value value(Kind::Record, RecordPart{&type, guard});
    // Points at the member but shares ownership of the enclosing record, if there is one. Under an
    // object it owns nothing, and the guard alone tells whether the address may still be used.
    // With an owner of any other kind there is neither, so the instance must outlive the value.
    value.shared_ = std::shared_ptr<void>(owner.kind_ == Kind::Record ? owner.shared_ : nullptr, instance);
    return value;
}

bool Value::isNull() const {
    switch (kind_) {
        case Kind::Nil: return true;
        case Kind::Object: return object() == nullptr;
        case Kind::Record: return Raw<RecordPart>().owner.isSet() && !Raw<RecordPart>().owner.Resolve();
        default: return false;
    }
}

ScriptFunctionRef Value::function() const {
    return kind_ == Kind::Function ? std::static_pointer_cast<ScriptFunction>(shared_) : nullptr;
}

ScriptTableRef Value::table() const {
    return kind_ == Kind::Table ? std::static_pointer_cast<ScriptTable>(shared_) : nullptr;
}

void* Value::record(const TypeInfo& wanted) const {
    if (kind_ != Kind::Record || isNull()) return nullptr;
    void* instance = shared_.get();
    // Climbs from the record's class to the wanted one, adjusting the pointer at each step. A root
    // class has no `recordToBase`, which ends the search for an unrelated class before `base` is
    // followed to null.
    for (const TypeInfo* type = Raw<RecordPart>().type; type != &wanted; type = type->base) {
        if (!type->recordToBase) return nullptr;
        instance = type->recordToBase(instance);
    }
    return instance;
}

const TypeInfo* Value::instanceType() const {
    // An object is asked for its type now, while a record reports the one it was wrapped with.
    if (const Tracked* tracked = object()) return &tracked->type();
    return kind_ == Kind::Record && !isNull() ? Raw<RecordPart>().type : nullptr;
}

Value Value::operator[](std::string_view key) const {
    if (kind_ == Kind::Map) return map().ValueOr(key);
    return kind_ == Kind::Table ? table()->Get(key) : Value();
}

std::string Value::ToText() const {
    // Also keeps the Object case below from calling `Describe` on a null pointer.
    if (isNull()) return "";
    const auto parts = Raw<Vec4>();
    switch (kind_) {
        case Kind::Boolean: return boolean() ? "True" : "False";
        case Kind::Integer: return std::to_string(integer());
        // 0.1f widened to double is about 0.10000000149, so a single-precision value is narrowed
        // again before it is written.
        case Kind::Number: return isSinglePrecision_ ? NumberText(static_cast<float>(number())) : NumberText(number());
        case Kind::Text: return text();
        case Kind::Vector2: return fmt::format("({:.1f}, {:.1f})", parts.x, parts.y);
        case Kind::Vector3: return fmt::format("({:.1f}, {:.1f}, {:.1f})", parts.x, parts.y, parts.z);
        case Kind::Vector4: return fmt::format("({:.1f}, {:.1f}, {:.1f}, {:.1f})", parts.x, parts.y, parts.z, parts.w);
        case Kind::Rotation: return Value(Vec4(rotation().x, rotation().y, rotation().z, rotation().w)).ToText();
        case Kind::Color: return fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", parts.x, parts.y, parts.z, parts.w);
        case Kind::Object: return object()->Describe();
        case Kind::Type: return typeObject().fullName;
        default: return KindName();
    }
}

std::string Value::KindName() const {
    if (const TypeInfo* type = instanceType()) return type->name;
    // Tells a plain nil from an object, or a borrowed record, whose target is gone.
    return std::string(kind_ != Kind::Nil && isNull() ? "destroyed object" : NameOf(kind_));
}

bool Value::operator==(const Value& other) const {
    if (isNumber() && other.isNumber()) {
        // Integers are compared without going through floating point. In a mixed pair the integer
        // 2 equals the number 2.0.
        const bool areIntegers = kind_ == Kind::Integer && other.kind_ == Kind::Integer;
        return areIntegers ? integer() == other.integer() : number() == other.number();
    }
    // A destroyed object therefore does not equal nil, although `isNull` holds for both.
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::Text: return text() == other.text();
        case Kind::Vector2:
        case Kind::Vector3:
        case Kind::Vector4:
        case Kind::Rotation:
        case Kind::Color: return Raw<Vec4>() == other.Raw<Vec4>();
        case Kind::List: return list() == other.list();
        case Kind::Map: return SameMembers(map(), other.map());
        case Kind::Record:
        case Kind::Function:
        // Identity, not content: two records with equal fields differ unless they are the same
        // instance.
        case Kind::Table: return shared_ == other.shared_;
        // Covers nil, booleans, objects and types, which lie wholly in the inline bytes. Objects
        // are compared without resolving their handles.
        default: return std::ranges::equal(bytes_, other.bytes_);
    }
}

void Value::ThrowNot(Kind wanted) const {
    throw ConversionError(fmt::format("expected {}, got {}", NameOf(wanted), KindName()));
}

}  // namespace vuror::platform
