// Reads a table of records from an XML file of the form <root><item><unikey>1001</unikey><hp>50</hp></item></root>.
#pragma once

#include <string>

#include "platform/base/TypeInfo.h"

namespace vuror {

class XMLUtils {
public:
    /// The records by their field "unikey"; a type without that field gives an empty map. A field that does not parse
    /// is logged and keeps its default. An unreadable file, one without items, and a missing or repeated key throw.
    static ValueMap ReadXMLToObject(const std::string& filePath, const TypeInfo& type);
    /// Tables are only ever read: this writes nothing.
    static void writeData2XML(const std::string& /*path*/, const ValueMap& /*data*/) {}
};

}  // namespace vuror
