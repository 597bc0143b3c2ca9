/*
 * Packs values into a byte string and unpacks them, lowest byte first. Numbers pass through
 * `WriteBits` and `ReadBits`, and byte fields carry a two-byte length in front. Nothing in the
 * bytes tells the types, so a reader must ask for them in the order in which they were written.
 * The constructor decides whether a buffer writes or reads, and `Close` ends both.
 */
#include "core/serial/SByteBuffer.h"

#include <bit>
#include <limits>

#include "platform/base/Text.h"
#include "platform/base/TypeInfo.h"

namespace vuror {
namespace {

template <class... T>
bool IsOneOf(const TypeInfo& type) {
    return ((type.cppType == typeid(T)) || ...);
}

/// The value's integer, which must lie in the range of one of the types.
template <class... T>
int64_t IntegerOf(const Value& value) {
    // Fitting one of the types is enough: with `uint16_t` and `int16_t` the range is -32768 to
    // 65535, and both -1 and 65535 are written as FF FF.
    if (value.kind() != Value::Kind::Integer || !(std::in_range<T>(value.integer()) || ...)) {
        throw ConversionError("the value does not have the type to be written: " + value.ToText());
    }
    return value.integer();
}

}  // namespace

SByteBuffer::SByteBuffer(std::optional<Bytes> data) {
    // Only missing data leaves the buffer for writing; data that is present but empty still makes
    // it a reader.
    if (!data) return;
    mode_ = Mode::Reading;
    data_ = std::move(*data);
}

void SByteBuffer::WriteByte(uint8_t value) {
    WriteBits(value, sizeof value);
}

void SByteBuffer::WriteBool(bool value) {
    WriteByte(value ? 1 : 0);
}

void SByteBuffer::WriteShort(uint16_t value) {
    WriteBits(value, sizeof value);
}

void SByteBuffer::WriteInt(int32_t value) {
    WriteBits(static_cast<uint32_t>(value), sizeof value);
}

void SByteBuffer::WriteLong(int64_t value) {
    WriteBits(static_cast<uint64_t>(value), sizeof value);
}

void SByteBuffer::WriteFloat(float value) {
    // Stores the bit pattern and not a rounded number: 1.0f is 0x3F800000 and is written as 00 00
    // 80 3F.
    WriteInt(std::bit_cast<int32_t>(value));
}

void SByteBuffer::WriteDouble(double value) {
    WriteLong(std::bit_cast<int64_t>(value));
}

void SByteBuffer::WriteVector3(std::optional<Vec3> value) {
    // Checked here as well, because a missing vector writes nothing and would otherwise pass
    // unnoticed in a buffer of the wrong mode.
    Require(Mode::Writing);
    if (!value) return;
    for (float part : {value->x, value->y, value->z}) WriteFloat(part);
}

void SByteBuffer::WriteBytes(std::string_view bytes) {
    // The length has to fit its two bytes, so 65535 bytes is the limit. Checking first means that
    // a field that is too long leaves the buffer unchanged.
    if (bytes.size() > std::numeric_limits<uint16_t>::max()) {
        throw std::length_error("a field of " + std::to_string(bytes.size()) + " bytes is too long for a record");
    }
    // Also checks the mode before the bytes are appended. The field "abc" becomes 03 00 61 62 63.
    WriteShort(static_cast<uint16_t>(bytes.size()));
    data_ += bytes;
}

void SByteBuffer::Write(const TypeInfo* type, const Value& value) {
    if (!type) return;
    if (IsOneOf<uint8_t>(*type)) return WriteByte(static_cast<uint8_t>(IntegerOf<uint8_t>(value)));
    if (IsOneOf<int32_t>(*type)) return WriteInt(static_cast<int32_t>(IntegerOf<int32_t>(value)));
    if (IsOneOf<uint16_t, int16_t>(*type))
        return WriteShort(static_cast<uint16_t>(IntegerOf<uint16_t, int16_t>(value)));
    if (IsOneOf<int64_t>(*type)) return WriteLong(IntegerOf<int64_t>(value));
    if (IsOneOf<float>(*type)) return WriteFloat(static_cast<float>(value.number()));
    if (IsOneOf<std::string>(*type)) return WriteString(value.text());
    if (IsOneOf<double>(*type)) return WriteDouble(value.number());
    // A null has to be caught before the next line asks the value for its vector. It adds no
    // bytes.
    if (IsOneOf<std::optional<Vec3>>(*type) && value.isNull()) return WriteVector3(std::nullopt);
    if (IsOneOf<Vec3, std::optional<Vec3>>(*type)) return WriteVector3(value.vector3());
    if (IsOneOf<bool>(*type)) return WriteBool(value.boolean());
    throw std::invalid_argument("unknow type write:" + type->name);
}

uint8_t SByteBuffer::ReadByte() {
    return static_cast<uint8_t>(ReadBits(sizeof(uint8_t)));
}

uint16_t SByteBuffer::ReadShort() {
    return static_cast<uint16_t>(ReadBits(sizeof(uint16_t)));
}

int32_t SByteBuffer::ReadInt() {
    return static_cast<int32_t>(ReadBits(sizeof(int32_t)));
}

int64_t SByteBuffer::ReadInt64() {
    return static_cast<int64_t>(ReadBits(sizeof(int64_t)));
}

float SByteBuffer::ReadFloat() {
    return std::bit_cast<float>(ReadInt());
}

double SByteBuffer::ReadDouble() {
    return std::bit_cast<double>(ReadInt64());
}

Vec3 SByteBuffer::ReadVector3() {
    const float x = ReadFloat();
    const float y = ReadFloat();
    // z is read last, after x and y, to match the order in `WriteVector3`.
    return {x, y, ReadFloat()};
}

std::string SByteBuffer::ReadString() {
    // The round trip turns malformed bytes into the replacement character.
    return EncodeUtf8(DecodeUtf8(ReadBytes()));
}

Bytes SByteBuffer::ReadBytes() {
    // The length counts bytes, not characters. When fewer bytes are left than it says, the field
    // is returned short and nothing is thrown. The copy is needed because `TakeUpTo` returns a
    // view into the buffer.
    return Bytes(TakeUpTo(ReadShort()));
}

Value SByteBuffer::Read(const TypeInfo* type) {
    if (!type) return {};
    if (IsOneOf<uint8_t>(*type)) return ReadByte();
    if (IsOneOf<int32_t>(*type)) return ReadInt();
    if (IsOneOf<uint16_t, int16_t>(*type)) return ReadShort();
    if (IsOneOf<int64_t>(*type)) return ReadInt64();
    if (IsOneOf<float>(*type)) return ReadFloat();
    if (IsOneOf<double>(*type)) return ReadDouble();
    if (IsOneOf<std::string>(*type)) return ReadString();
    if (IsOneOf<Vec3>(*type)) return ReadVector3();
    return {};
}

Bytes SByteBuffer::ToBytes() const {
    Flush();
    return data_;
}

void SByteBuffer::Close() {
    mode_ = Mode::Closed;
    data_ = Bytes();
}

void SByteBuffer::Require(Mode mode) const {
    // Tested first, since a closed buffer matches neither mode and would otherwise get the message
    // about mixing them.
    if (mode_ == Mode::Closed) throw std::logic_error("the record buffer is closed");
    if (mode_ != mode) throw std::logic_error("a record buffer is either written or read, never both");
}

void SByteBuffer::WriteBits(uint64_t bits, size_t size) {
    Require(Mode::Writing);
    // The cast keeps the low eight bits of each shift, so the 32-bit integer 258 is written as 02
    // 01 00 00.
    for (size_t i = 0; i < size; ++i) data_ += static_cast<char>(bits >> 8 * i);
}

uint64_t SByteBuffer::ReadBits(size_t size) {
    const std::string_view bytes = TakeUpTo(size);
    // A number is never built from part of its bytes. The bytes that were left count as taken even
    // when this throws.
    if (bytes.size() < size) throw EndOfStreamError();
    uint64_t bits = 0;
    // Without the step through `uint8_t`, a byte from 0x80 up could be sign-extended and set all
    // the higher bits. Widening to 64 bits comes before the shift, which reaches 56 for the last
    // byte of a 64-bit number.
    for (size_t i = 0; i < size; ++i) bits |= uint64_t{static_cast<uint8_t>(bytes[i])} << 8 * i;
    return bits;
}

std::string_view SByteBuffer::TakeUpTo(size_t size) {
    Require(Mode::Reading);
    const std::string_view taken = std::string_view(data_).substr(position_, size);
    // Moves only by what was there, so the position never passes the end of the data; `substr`
    // throws for a start beyond it, but gives an empty view at the end itself.
    position_ += taken.size();
    return taken;
}

}  // namespace vuror
