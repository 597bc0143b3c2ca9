#pragma once
// Holds every id that a table cell names to the row or resource it names, so that a misspelling stops the packer
// rather than showing in play. The configuration tables are read as the client reads them: the script "DataManager",
// run alone, answers `DataManager.GetTable(name)`. The perform tables are the resources "skill_perform" and
// "hero_perform".

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/FileSource.h"

namespace vuror::pack {

/// Reads a perform table's text (the table's name, the text) as the client does, and reports each value that the client
/// could not use (the row, the cell, why).
using PerformCheck = std::function<void(
    std::string_view table, std::string_view text,
    const std::function<void(std::string_view row, std::string_view cell, std::string_view problem)>& report)>;

/// `resources` maps each resource id of the package to its file. Content without a "DataManager" script has no tables
/// to check. Throws ContentError, naming the file, the table, the row and the cell. Without `checkPerforms` the
/// perform tables' values are not read.
void CheckRowIds(const FileSource& content, const std::vector<std::string>& scriptFolders,
                 const std::map<std::string, std::string>& resources, const PerformCheck& checkPerforms = {});

}  // namespace vuror::pack
