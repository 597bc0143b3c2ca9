/*
 * Keeps the resource rows in one process-wide table, which Set refills and the lookups read.
 */
#include "resource/ResourceTable.h"

#include "core/log/ClientLogger.h"
#include "platform/base/ValueConversion.h"

namespace vuror {
namespace {

struct CurrentTable {
    ResourceTable::Rows rows;
};

/// A cell may be a number or a numeric text; anything else counts as 0.
int IntegerCell(const Value& cell) {
    return (cell.isText() ? Value(ParseDouble(cell.text()).value_or(0)) : cell).AsOr(0);
}

}  // namespace

void ResourceTable::Set(const Value& gameRes) {
    Rows& rows = Global<CurrentTable>().rows;
    // Row pointers that Find gave out earlier are invalid from here on.
    rows.clear();
    if (!gameRes.isMap()) return;
    for (const auto& [id, row] : gameRes.map()) {
        if (!row.isMap()) continue;
        // The cast accepts any number. A type such as 99 is kept, and KindOf later gives it the
        // traits of None, so it does not load by id.
        rows.Add(id, {.type = static_cast<ResourcesType>(IntegerCell(row["type"])),
                      .bundle = row["bundle"].ToText(),
                      .bundleType = IntegerCell(row["bundle_type"]),
                      .parentDir = row["parent_dir"].ToText()});
    }
}

const ResourceTable::Rows& ResourceTable::rows() {
    return Global<CurrentTable>().rows;
}

const ResourceRow* ResourceTable::Find(std::string_view id) {
    const LowerKey key(id);
    // Asking for "Hero" finds the row stored as "hero".
    const ResourceRow* row = rows().Find(key);
    if (!row) ClientLogger::Error("GetResDataById Error. key={}", key.view());
    return row;
}

}  // namespace vuror
