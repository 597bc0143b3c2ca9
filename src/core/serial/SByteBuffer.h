// A record buffer that is either written or read, field by field: little-endian, no tags, no padding. A text or byte
// array is a 16-bit count and then its bytes. Using a buffer in the other direction, or after `Close`, throws
// std::logic_error.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace vuror {

class EndOfStreamError : public std::runtime_error {
public:
    EndOfStreamError() : std::runtime_error("read past the end of the record") {}
};

class SByteBuffer {
public:
    /// For writing.
    SByteBuffer() = default;
    /// For reading; without data, for writing.
    explicit SByteBuffer(std::optional<Bytes> data);

    void WriteByte(uint8_t value);
    void WriteBool(bool value);
    void WriteShort(uint16_t value);
    void WriteInt(int32_t value);
    void WriteLong(int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    /// An absent vector writes nothing, not even a flag.
    void WriteVector3(std::optional<Vec3> value);
    /// More than 65,535 bytes throw std::length_error, with nothing written.
    void WriteString(std::string_view text) { WriteBytes(text); }
    void WriteBytes(std::string_view bytes);
    /// Writes the value as the given type, `&TypeOf<int>()` say; a null type writes nothing.
    void Write(const TypeInfo* type, const Value& value);

    /// Past the end these throw EndOfStreamError. A bool is read back as a byte.
    uint8_t ReadByte();
    uint16_t ReadShort();
    int32_t ReadInt();
    int64_t ReadInt64();
    float ReadFloat();
    double ReadDouble();
    Vec3 ReadVector3();
    /// When the count runs past the end, these two give what is left.
    std::string ReadString();
    Bytes ReadBytes();
    /// Nil, with nothing read, for a type that has no reader.
    Value Read(const TypeInfo* type);

    /// Nothing is ever pending; it only checks that the buffer can be written.
    void Flush() const { Require(Mode::Writing); }
    Bytes ToBytes() const;
    /// The same bytes: records are not compressed.
    Bytes ToCompressionBytes() const { return ToBytes(); }
    void Close();

private:
    enum class Mode { Writing, Reading, Closed };

    void Require(Mode mode) const;
    void WriteBits(uint64_t bits, size_t size);
    uint64_t ReadBits(size_t size);
    std::string_view TakeUpTo(size_t size);

    Mode mode_ = Mode::Writing;
    Bytes data_;
    size_t position_ = 0;
};

}  // namespace vuror
