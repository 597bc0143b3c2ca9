/*
 * Implements the conversion steps that need no template parameter; a target class arrives as a
 * TypeInfo instead. The Fit functions grade a value without converting it. ReadFloats, ReadColor
 * and ReadRotation report unsuitable input through their result, while ReadEnum, ReadFacet,
 * Elements and Members throw ConversionError.
 */
#include "platform/base/ValueConversion.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>

namespace vuror::platform::detail {
namespace {

bool IsTable(const Value& value) {
    return value.kind() == Value::Kind::Table;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    // A character that is no hex digit stops the parse early, so the end pointer shows whether all
    // digits were read.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Six digits get an opaque alpha: "#FF8000" becomes 0xFF8000FF, which splits into 1, 0.502, 0
    // and 1.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void ThrowMismatch(const Value& value, const std::string& wanted) {
    throw ConversionError(fmt::format("expected {}, got {}", wanted, value.KindName()));
}

bool ReadFloats(const Value& value, std::span<float> out, size_t least) {
    if (!value.isList() || value.list().size() < least || value.list().size() > out.size()) return false;
    if (!std::ranges::all_of(value.list(), &Value::isNumber)) return false;
    // Slots past the list's end keep what the caller put there, which is how ReadColor's default
    // alpha of 1 survives.
    std::ranges::transform(value.list(), out.begin(), [](const Value& part) { return part.As<float>(); });
    return true;
}

std::optional<Color> ReadColor(const Value& value) {
    if (value.kind() == Value::Kind::Color) return value.color();
    if (value.isText()) return ParseHexColor(value.text());
    float parts[] = {0, 0, 0, 1};
    if (!ReadFloats(value, parts, 3)) return std::nullopt;
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

std::optional<Quat> ReadRotation(const Value& value) {
    if (value.kind() == Value::Kind::Rotation) return value.rotation();
    float parts[4]{};
    if (!ReadFloats(value, parts, 3)) return std::nullopt;
    if (value.list().size() == 3) return FromEuler({parts[0], parts[1], parts[2]});
    // Quat's constructor takes w first, while the list has it last. Normalizing turns a list such
    // as 0, 0, 0, 2 into a unit rotation.
    return glm::normalize(Quat(parts[3], parts[0], parts[1], parts[2]));
}

ValueList Elements(const Value& value) {
    if (!IsTable(value)) return value.list();
    const ScriptTableRef table = value.table();
    ValueList elements;
    for (int i = 1, length = table->length(); i <= length; ++i) elements.push_back(table->Get(i));
    return elements;
}

std::vector<std::pair<Value, Value>> Members(const Value& value) {
    if (IsTable(value)) return value.table()->Entries();
    return {value.map().begin(), value.map().end()};
}

Fit FitList(const Value& value, Fit (*fitElement)(const Value&)) {
    if (!value.isList() && !IsTable(value)) return Fit::None;
    // The std::min below needs Fit to rise from None through Loose to Exact. An empty list stays
    // Exact and an empty table Loose; the list 1, 2.5 read as integers is Loose.
    Fit worst = value.isList() ? Fit::Exact : Fit::Loose;
    for (const Value& element : Elements(value)) worst = std::min(worst, fitElement(element));
    return worst;
}

// The entries are not looked at, so converting them can still throw ConversionError after a good
// grade here.
Fit FitMap(const Value& value) {
    if (value.isMap()) return Fit::Exact;
    return IsTable(value) ? Fit::Loose : Fit::None;
}

Fit FitEnum(const Value& value, const TypeInfo& type) {
    if (value.isNumber()) return Fit::Exact;
    return value.isText() && type.constants.Contains(value.text()) ? Fit::Loose : Fit::None;
}

int64_t ReadEnum(const Value& value, const TypeInfo& type) {
    if (!value.isText()) return value.integer();
    if (const Value* enumerator = type.constants.Find(value.text())) return enumerator->integer();
    throw ConversionError(
        fmt::format("\"{}\" is no {} (one of: {})", value.text(), type.name, Join(type.constants.keys(), ", ")));
}

Fit FitObject(const Value& value, const TypeInfo& type, bool isInstance) {
    if (isInstance) return Fit::Exact;
    return value.isNull() || (value.object() && value.object()->Facet(type)) ? Fit::Loose : Fit::None;
}

Tracked* ReadFacet(const Value& value, const TypeInfo& type) {
    if (value.isNull()) return nullptr;
    Tracked* facet = value.object() ? value.object()->Facet(type) : nullptr;
    if (!facet) ThrowMismatch(value, type.name);
    return facet;
}

Fit FitRecord(const Value& value, const TypeInfo& type) {
    if (value.record(type)) return Fit::Exact;
    return type.makeRecord && (value.isMap() || IsTable(value)) ? Fit::Loose : Fit::None;
}

Value WrapRecord(std::shared_ptr<void> instance, const TypeInfo& type, void* whole, const std::type_info& dynamicType) {
    const TypeInfo& actual = TypeInfo::For(dynamicType);
    if (!actual.IsA(type)) return Value::FromRecord(std::move(instance), type);
    // The aliasing constructor shares ownership with instance but points at whole, because a base
    // part may sit at another address than the complete object and FromRecord needs a pointer to
    // exactly the actual class.
    return Value::FromRecord({std::move(instance), whole}, actual);
}

}  // namespace vuror::platform::detail
