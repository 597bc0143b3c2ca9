// Turns JSON, XML and binary files into records and back, by field name. A record type is a plain class that the type
// registry knows; its fields are those registered with `Field`, in that order. Failures are logged and answered with
// nothing, except where it says otherwise.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/TypeInfo.h"

namespace vuror {

/// What a reading could not take: the row (empty for a record read alone), its member (empty when the whole row is
/// refused) and why.
struct ReadProblem {
    std::string row;
    std::string member;
    std::string problem;
};
using ReadProblems = std::function<void(const ReadProblem&)>;

class SerializerUtils {
public:
    /// A JSON object of rows as records by row id, in the text's order; read one with `As<std::shared_ptr<Row>>()`.
    /// The empty text, or JSON that is no object, gives an empty map. A row that is no object is logged and skipped.
    static std::optional<ValueMap> jsonDeserialize(std::string_view fileData, const TypeInfo& type);
    /// The same, with each problem of a row handed to `report` in place of the error line.
    static std::optional<ValueMap> jsonDeserialize(std::string_view fileData, const TypeInfo& type,
                                                   const ReadProblems& report);
    /// Nil when the node is no map. A member that does not fit its field is logged, and that field and all later ones
    /// keep their defaults. A JSON array goes into a list field as it is.
    static Value dict2class(const Value& tempNode, const TypeInfo& type);
    /// The error lines of the two readers. With a `table`, a member's line also names the table and the row.
    static ReadProblems LogProblems(const TypeInfo& type, std::string_view table = {});

    static std::optional<std::string> jsonSerialize(const std::optional<ValueMap>& dict);
    /// A map from field name to value; Nil for no record.
    static Value class2dict(const Value& generatedObject);

    /// One element named as the type, holding one for each field: a text as it is, anything else as JSON.
    static std::optional<std::string> xmlSerialize(const Value& pObject, const TypeInfo& type);
    static Value xmlDeserialize(const TypeInfo& type, std::optional<std::string_view> text);
    /// See `XMLUtils::ReadXMLToObject`.
    static ValueMap xml2class(const std::string& filepath, const TypeInfo& type);

    /// A failure leaves the old file as it was.
    static void binarySerialize(const std::string& path, const Value& data);
    /// Builds registered record types only.
    static Value binaryDeserialize(const Bytes& bytes);

    /// Malformed bytes become U+FFFD; a byte-order mark stays.
    static std::string UTF8ByteArrayToString(std::string_view characters);
    static Bytes StringToUTF8ByteArray(std::string_view pXmlString) { return Bytes(pXmlString); }
};

}  // namespace vuror
