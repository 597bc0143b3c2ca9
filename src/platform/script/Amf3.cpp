/*
 * Translates between a Value tree and AMF3 bytes. Encoder walks the value and appends to one
 * string; Decoder takes bytes from the front of a view and builds the value back. Both number
 * texts and containers in the order in which they begin, so that a repeat is sent as an index, and
 * a step that skips or adds an entry on one side shifts the later indices. The decoder also
 * charges weight and depth while it reads, references included, and stops with Amf3Error at the
 * limits. Each Encoder or Decoder serves one value.
 */
#include "platform/script/Amf3.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <deque>
#include <unordered_map>

#include "platform/base/ValueConversion.h"
#include "platform/script/ByteBuffer.h"

namespace vuror::platform {
namespace {

// The position of each name is its byte in the stream, 0 for Undefined to 17 for Dictionary, so
// the order is fixed; Read rejects a byte above the last.
enum class Marker : uint8_t {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

constexpr int kDeepest = 64;
constexpr uint32_t kU29Limit = 1u << 29;
constexpr int32_t kIntegerLimit = 1 << 28;

// The low bits of a header; the rest is a length, a count or an index.
constexpr uint32_t kInline = 1;
// An object's header holds four flags, with the count of sealed names from bit 4 up: 11 means
// inline, with inline traits, dynamic and no sealed names.
constexpr uint32_t kInlineTraits = 2;
constexpr uint32_t kExternalizable = 4;
constexpr uint32_t kDynamic = 8;

// References let a few bytes stand for a huge tree, which would be spelled out when copied to a script. So a decoded
// value has a weight: one for each value, and one for each run of so many bytes of text.
constexpr size_t kHeaviest = size_t{1} << 22;
constexpr size_t kTextBytesPerWeight = 32;

class Encoder {
public:
    Bytes Encode(const Value& value) && {
        Write(value);
        return std::move(out_);
    }

private:
    struct Written {
        Value held;  ///< Keeps its address from being reused.
        size_t index;
    };

    void Write(const Value& value) {
        switch (value.kind()) {
            case Value::Kind::Nil: return Put(Marker::Null);
            case Value::Kind::Boolean: return Put(value.boolean() ? Marker::True : Marker::False);
            case Value::Kind::Integer:
            case Value::Kind::Number: return WriteNumber(value.number());
            case Value::Kind::Text: Put(Marker::String); return WriteText(value.text());
            case Value::Kind::List:
            case Value::Kind::Map:
            case Value::Kind::Table: return WriteContainer(value);
            default: return WriteByteArray(value);
        }
    }

    void WriteNumber(double number) {
        // NaN and the infinities fail these comparisons and go out as doubles. The kind does not
        // matter: a Number of 3.0 goes out as an integer.
        const bool isInteger = number >= -kIntegerLimit && number < kIntegerLimit && number == std::trunc(number);
        if (isInteger) {
            Put(Marker::Integer);
            // Keeps the low 29 bits of the two's complement: -1 becomes 0x1FFFFFFF, which the
            // decoder extends back to -1.
            PutU29(static_cast<uint32_t>(ToInt(number)) % kU29Limit);
            return;
        }
        Put(Marker::Double);
        const auto bits = std::bit_cast<uint64_t>(number);
        for (int shift = 56; shift >= 0; shift -= 8) PutByte(bits >> shift);
    }

    void WriteText(const std::string& text) {
        // Empty text has no place in the text table on either side; it is sent inline, as the
        // single byte 1.
        if (!text.empty()) {
            const auto [entry, isNew] = texts_.try_emplace(text, texts_.size());
            if (!isNew) return PutU29(entry->second << 1);
        }
        PutU29(text.size() << 1 | kInline);
        out_ += text;
    }

    void WriteByteArray(const Value& value) {
        const auto* buffer = static_cast<const ByteBuffer*>(value.record(TypeOf<ByteBuffer>()));
        if (!buffer) throw Amf3Error("AMF3 cannot encode a " + value.KindName());
        // A byte array is written out each time but still takes an index, as it does in the
        // decoder; without this, later references would point one too low.
        ++objectCount_;
        Put(Marker::ByteArray);
        PutU29(buffer->size() << 1 | kInline);
        out_ += buffer->bytes();
    }

    void WriteContainer(const Value& value) {
        std::vector<std::pair<Value, Value>> members;
        if (!value.isList()) members = detail::Members(value);
        // An empty table passes CountsFromOne and becomes an array, whereas an empty map stays an
        // object.
        const bool isArray = value.isList() || (!value.isMap() && CountsFromOne(members));
        Put(isArray ? Marker::Array : Marker::Object);

        // A container met again, even one inside itself, is a reference to the first.
        const auto [entry, isNew] = containers_.try_emplace(value.share().get(), Written{value, objectCount_});
        if (!isNew) return PutU29(entry->second.index << 1);

        // The index is fixed and counted before the members are written, because the decoder too
        // numbers a container when it begins.
        ++objectCount_;
        // 64 nested containers pass, the 65th throws. A reference has returned above, so a cycle
        // does not add depth.
        if (++depth_ > kDeepest) throw Amf3Error("AMF3 value is nested too deeply");
        if (isArray) {
            WriteElements(detail::Elements(value));
        } else {
            WriteMembers(members);
        }
        --depth_;
    }

    // The keys have to come in order: 1, 2, 3 passes, while 1, 3 fails at the second member.
    static bool CountsFromOne(const std::vector<std::pair<Value, Value>>& members) {
        double next = 1;
        return std::ranges::all_of(
            members, [&](const auto& member) { return member.first.isNumber() && member.first.number() == next++; });
    }

    void WriteElements(const ValueList& elements) {
        PutU29(elements.size() << 1 | kInline);
        // An empty name ends the named part, which has no members here. The list {true, false}
        // becomes the bytes 9, 5, 1, 3, 2.
        WriteText({});
        for (const Value& element : elements) Write(element);
    }

    void WriteMembers(const std::vector<std::pair<Value, Value>>& members) {
        // Every object has the same traits: the first spells them out and the others refer to them.
        if (std::exchange(hasTraits_, true)) {
            // An inline object whose second bit is clear: the rest, 1 >> 2 = 0, is the index of
            // the first traits.
            PutU29(kInline);
        } else {
            PutU29(kDynamic | kInlineTraits | kInline);
            WriteText({});
        }
        for (const auto& [key, member] : members) {
            const std::string name = key.isText() || key.isNumber() ? key.ToText() : "";
            // An empty name ends the member list in the stream, so as a key it would cut the
            // object short.
            if (name.empty()) throw Amf3Error("an AMF3 member needs a number or a non-empty text as its key");
            WriteText(name);
            Write(member);
        }
        WriteText({});
    }

    void PutU29(size_t value) {
        if (value >= kU29Limit) throw Amf3Error("value is too long for AMF3");
        if (value >= 1 << 21) {
            // The four-byte form carries 7 + 7 + 7 + 8 bits: its last byte has no continuation
            // bit, which is why the shifts are 22, 15 and 8.
            for (int shift : {22, 15, 8}) PutByte(value >> shift | 0x80);
            return PutByte(value);
        }
        for (int shift : {14, 7}) {
            // 300 gives nothing for shift 14, then 300 >> 7 = 2 as 0x82, and below the low bits 44
            // as 0x2C.
            if (value >> shift) PutByte(value >> shift | 0x80);
        }
        PutByte(value & 0x7f);
    }
    void Put(Marker marker) { PutByte(static_cast<uint8_t>(marker)); }
    void PutByte(uint64_t byte) { out_.push_back(static_cast<char>(byte & 0xff)); }

    Bytes out_;
    std::unordered_map<std::string, size_t> texts_;
    std::unordered_map<const void*, Written> containers_;
    size_t objectCount_ = 0;
    int depth_ = 0;
    bool hasTraits_ = false;
};

/// The members of a container as they are read: into a list or a map, or into the table made for it.
class Filling {
public:
    explicit Filling(Value table) : table_(std::move(table)) {}

    void Set(std::string name, Value value) {
        hasNames_ = true;
        if (table_.isNull()) {
            map_.Set(std::move(name), std::move(value));
        } else {
            table_.table()->Set(std::move(name), value);
        }
    }
    /// Elements count from 1, unless the container has names: then they are named "0", "1" … as well.
    void Append(Value value) {
        const size_t position = count_++;
        // ReadArray reads names before elements, so hasNames_ is settled by now: a member "x" and
        // two elements give the keys "x", "0" and "1".
        if (hasNames_) return Set(std::to_string(position), std::move(value));
        if (table_.isNull()) return list_.push_back(std::move(value));
        table_.table()->Set(position + 1, value);
    }
    Value Done(bool isMap) && {
        if (!table_.isNull()) return std::move(table_);
        // isMap tells an empty object, which gives an empty map, from an empty array, which gives
        // an empty list.
        if (isMap || hasNames_) return std::move(map_);
        return std::move(list_);
    }

private:
    Value table_;
    ValueList list_;
    ValueMap map_;
    size_t count_ = 0;
    bool hasNames_ = false;
};

class Decoder {
public:
    Decoder(std::string_view bytes, const Amf3TableMaker* newTable) : rest_(bytes), newTable_(newTable) {}

    Value Decode() && {
        Value value = Read();
        if (!rest_.empty()) throw Amf3Error("bytes follow the AMF3 value");
        return value;
    }

private:
    struct Traits {
        ValueList sealedNames;
        bool isDynamic;
    };
    /// What a reference stands for. The value is nil until it has been read to its end.
    struct Referent {
        Value value;
        // What a reference to it costs beyond the 1 that Read charges: for a list of three
        // integers, 3.
        size_t weight = 0;
        // Levels from the container down, itself included: 1 for a flat list.
        int height = 0;
    };

    Value Read() {
        AddWeight(1);
        const auto marker = static_cast<Marker>(TakeBigEndian(1));
        switch (marker) {
            case Marker::Undefined:
            case Marker::Null: return {};
            case Marker::False: return false;
            case Marker::True: return true;
            // Moves bit 28 up to the sign bit and back, which fills the upper bits: 0x1FFFFFFF
            // becomes -1.
            case Marker::Integer: return static_cast<int32_t>(TakeU29() << 3) >> 3;
            case Marker::Double: return TakeDouble();
            case Marker::String: return ReadText();
            default: break;
        }
        if (marker > Marker::Dictionary) throw Amf3Error("unknown AMF3 marker");
        // The kinds left share one form of header: a clear low bit makes the rest an index into
        // referents_.
        const uint32_t header = TakeU29();
        return header & kInline ? ReadReferent(marker, header) : Recall(header >> 1);
    }

    Value Recall(size_t index) {
        const Referent& referent = At(referents_, index);
        if (referent.value.isNull()) throw Amf3Error("AMF3 value contains itself");
        // A table is shared, not copied: it weighs nothing more.
        if (referent.value.kind() == Value::Kind::Table) return referent.value;
        AddWeight(referent.weight);
        // A reference is as deep as if it were spelled out: a value of height 3 recalled at depth
        // 62 reaches 65 and throws.
        Reach(depth_ + referent.height);
        return referent.value;
    }

    Value ReadReferent(Marker marker, uint32_t header) {
        const size_t index = referents_.size();
        const size_t weightBefore = weight_;
        // deepest_ starts again at 0 to measure this container alone; the last Reach merges the
        // outer maximum back in.
        const int deepestBefore = std::exchange(deepest_, 0);
        referents_.emplace_back();
        Reach(++depth_);
        Value value = ReadBody(marker, header, index);
        --depth_;
        // Looked up by index, as nested containers may have moved the vector's storage.
        referents_[index] = {value, weight_ - weightBefore, deepest_ - depth_};
        Reach(deepestBefore);
        return value;
    }

    Value ReadBody(Marker marker, uint32_t header, size_t index) {
        const uint32_t count = header >> 1;
        switch (marker) {
            case Marker::Date: return TakeDouble();
            case Marker::Array: return ReadArray(count, Container(index));
            case Marker::Object: return ReadObject(header, index);
            case Marker::Dictionary: return ReadDictionary(count, Container(index));
            case Marker::XmlDocument:
            case Marker::Xml:
            case Marker::ByteArray: return Weighed(Take(count));
            default: return ReadVector(marker, count, Container(index));
        }
    }

    /// With tables, the container exists before its members are read, so that they can refer to it.
    Filling Container(size_t index) {
        if (!newTable_) return Filling(Value());
        Value table = (*newTable_)();
        if (table.kind() != Value::Kind::Table) throw Amf3Error("AMF3 has no table to decode into");
        referents_[index].value = table;
        return Filling(std::move(table));
    }

    Value ReadText() {
        const uint32_t header = TakeU29();
        if (!(header & kInline)) return Weighed(At(texts_, header >> 1));
        Value text = Weighed(Take(header >> 1));
        if (!text.text().empty()) texts_.push_back(text);
        return text;
    }

    Value ReadArray(uint32_t count, Filling members) {
        ReadNamedMembers(members);
        // Nothing is reserved by count: a header can claim up to 2^28 - 1 elements, and Read
        // throws once the bytes run out.
        for (uint32_t i = 0; i < count; ++i) members.Append(Read());
        return std::move(members).Done(false);
    }

    Value ReadObject(uint32_t header, size_t index) {
        const Traits& traits = ReadTraits(header);
        Filling members = Container(index);
        for (const Value& name : traits.sealedNames) {
            // Sealed names are not repeated in the stream, so each object that uses them is
            // charged for them here.
            std::string key = Weighed(name).text();
            members.Set(std::move(key), Read());
        }
        if (traits.isDynamic) ReadNamedMembers(members);
        return std::move(members).Done(true);
    }

    const Traits& ReadTraits(uint32_t header) {
        if (!(header & kInlineTraits)) return At(traits_, header >> 2);
        if (header & kExternalizable) throw Amf3Error("externalizable AMF3 objects are not supported");
        // Read although the result is dropped: the name may be new to texts_, and later text
        // indices count it.
        ReadText();  // The class name.
        Traits traits{{}, (header & kDynamic) != 0};
        while (traits.sealedNames.size() < header >> 4) {
            AddWeight(1);
            traits.sealedNames.push_back(ReadText());
        }
        return traits_.emplace_back(std::move(traits));
    }

    void ReadNamedMembers(Filling& members) {
        for (Value name = ReadText(); !name.text().empty(); name = ReadText()) {
            std::string key = name.text();
            members.Set(std::move(key), Read());
        }
    }

    Value ReadDictionary(uint32_t count, Filling members) {
        Take(1);  // Whether its keys are weak.
        for (uint32_t i = 0; i < count; ++i) {
            const Value key = Read();
            // Tested after decoding, so a date or a byte array passes, as a number or a text.
            if (key.isList() || key.isMap() || key.kind() == Value::Kind::Table) {
                throw Amf3Error("AMF3 dictionary keys must be plain values");
            }
            members.Set(key.ToText(), Read());
        }
        return std::move(members).Done(true);
    }

    Value ReadVector(Marker marker, uint32_t count, Filling elements) {
        Take(1);                                         // Whether its length is fixed.
        if (marker == Marker::ObjectVector) ReadText();  // The class of its elements.
        for (uint32_t i = 0; i < count; ++i) elements.Append(ReadVectorElement(marker));
        return std::move(elements).Done(false);
    }

    Value ReadVectorElement(Marker marker) {
        if (marker == Marker::ObjectVector) return Read();
        // These elements have no marker and bypass Read, so their weight is added here.
        AddWeight(1);
        if (marker == Marker::DoubleVector) return TakeDouble();
        const auto bits = static_cast<uint32_t>(TakeBigEndian(4));
        return marker == Marker::IntVector ? Value(static_cast<int32_t>(bits)) : Value(bits);
    }

    template <class Table>
    static const Table::value_type& At(const Table& table, size_t index) {
        if (index >= table.size()) throw Amf3Error("AMF3 reference points at nothing");
        return table[index];
    }

    Value Weighed(Value text) {
        AddWeight(text.text().size() / kTextBytesPerWeight);
        return text;
    }
    void AddWeight(size_t weight) {
        weight_ += weight;
        if (weight_ > kHeaviest) throw Amf3Error("AMF3 value is too large");
    }
    void Reach(int depth) {
        if (depth > kDeepest) throw Amf3Error("AMF3 value is nested too deeply");
        deepest_ = std::max(deepest_, depth);
    }

    uint32_t TakeU29() {
        uint64_t value = 0;
        for (int i = 0; i < 3; ++i) {
            const uint64_t byte = TakeBigEndian(1);
            value = value << 7 | (byte & 0x7f);
            // A byte below 0x80 is the last: 0x82, 0x2C gives 2 << 7 | 44 = 300. A fourth byte,
            // taken below, adds all its 8 bits.
            if (byte < 0x80) return static_cast<uint32_t>(value);
        }
        return static_cast<uint32_t>(value << 8 | TakeBigEndian(1));
    }
    double TakeDouble() { return std::bit_cast<double>(TakeBigEndian(8)); }
    uint64_t TakeBigEndian(size_t size) {
        uint64_t value = 0;
        for (char byte : Take(size)) value = value << 8 | static_cast<uint8_t>(byte);
        return value;
    }
    std::string_view Take(size_t size) {
        if (size > rest_.size()) throw Amf3Error("AMF3 value is cut short");
        // The result is a view into the caller's bytes, not a copy: from "abcd", size 1 gives "a"
        // and leaves "bcd".
        return std::exchange(rest_, rest_.substr(size)).substr(0, size);
    }

    std::string_view rest_;
    const Amf3TableMaker* newTable_;
    ValueList texts_;
    // A deque, because ReadObject holds a reference to its traits while nested objects append
    // theirs; a vector could move them.
    std::deque<Traits> traits_;
    std::vector<Referent> referents_;
    size_t weight_ = 0;
    int depth_ = 0;
    int deepest_ = 0;
};

}  // namespace

Bytes EncodeAmf3(const Value& value) {
    return Encoder().Encode(value);
}

Value DecodeAmf3(std::string_view bytes) {
    return Decoder(bytes, nullptr).Decode();
}

Value DecodeAmf3(std::string_view bytes, const Amf3TableMaker& newTable) {
    return Decoder(bytes, &newTable).Decode();
}

}  // namespace vuror::platform
