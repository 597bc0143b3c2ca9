#pragma once
// The rows of "game_res", read once into typed form. The config data facade, which loads the table, hands it over here.

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/OrderedMap.h"
#include "resource/ResourcesType.h"

namespace vuror {

namespace platform {
class Value;
}

struct ResourceRow {
    /// The bundle is closed again after a synchronous load.
    static constexpr int kClosedAfterLoad = 0;
    /// The bundle stays open, and the row takes part in the preloads.
    static constexpr int kPreloaded = 1;

    ResourcesType type = ResourcesType::None;
    std::string bundle;
    int bundleType = kClosedAfterLoad;
    std::string parentDir;
};

class ResourceTable {
public:
    using Rows = OrderedMap<std::string, ResourceRow>;

    /// Replaces the rows. Members that are no objects are left out, and anything but an object empties the table.
    static void Set(const Value& gameRes);
    /// In the table's own order. Copy the ids before a wait: the table may be replaced meanwhile.
    static const Rows& rows();
    /// The row of the id in lower case. Null, with an error line, when there is none.
    static const ResourceRow* Find(std::string_view id);
};

}  // namespace vuror
