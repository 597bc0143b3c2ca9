#pragma once
// Holds every id that a table cell names to the row or resource it names, so that a misspelling stops the packer
// rather than showing in play. The configuration tables are read as the client reads them: the script "DataManager",
// run alone, answers `DataManager.GetTable(name)`. The perform tables are the resources "skill_perform" and
// "hero_perform".

#include <map>
#include <string>
#include <vector>

#include "platform/assets/FileSource.h"

namespace vuror::pack {

/// `resources` maps each resource id of the package to its file. Content without a "DataManager" script has no tables
/// to check. Throws ContentError, naming the file, the table, the row and the cell.
void CheckRowIds(const FileSource& content, const std::vector<std::string>& scriptFolders,
                 const std::map<std::string, std::string>& resources);

}  // namespace vuror::pack
