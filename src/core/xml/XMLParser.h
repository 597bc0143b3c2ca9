// A forgiving XML reader. It validates nothing and expands no entities, and reads attribute values only between double
// quotes.
#pragma once

#include <memory>
#include <string_view>

#include "core/xml/XMLNode.h"

namespace vuror {

class XMLParser {
public:
    /// The node above the document's top elements; never null. One end tag too many throws std::out_of_range.
    static std::shared_ptr<XMLNode> Parse(std::string_view content);
};

}  // namespace vuror
