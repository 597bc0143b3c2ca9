#pragma once
// The configuration tables as the client reads them: the script "DataManager", run alone with the scripts it
// requires, answers `DataManager.GetTable(name)`. The packer checks the rows of a content folder, and the development
// server those of a package.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Value.h"
#include "platform/script/ScriptReader.h"
#include "platform/script/ScriptState.h"

namespace vuror::pack {

/// Scripts by file name, as `require` finds them in the client.
class NamedScripts : public ScriptReader {
public:
    /// A later script of a name replaces an earlier one. `path` is what messages call it.
    void Add(std::string path, Bytes source);

    std::optional<Bytes> ReadFile(std::string_view fileName) override;
    /// Nothing when no script has that file name.
    const std::string* PathOf(std::string_view fileName) const;
    /// Path and source, by the file name in lower case.
    const std::map<std::string, std::pair<std::string, Bytes>>& scripts() const { return scripts_; }

private:
    std::map<std::string, std::pair<std::string, Bytes>> scripts_;
};

/// Rows by their key as the scripts are asked for it, for each table that the script answers with one.
using TableRows = std::map<std::string, std::map<std::string, Value>>;

/// Runs "DataManager" in `state` and asks it for each of `names`; the rows' tables live as long as the state. Nothing
/// when `scripts` holds no "DataManager". Throws ScriptError.
std::optional<TableRows> ReadConfigTables(ScriptState& state, std::shared_ptr<NamedScripts> scripts,
                                          std::span<const std::string_view> names);

}  // namespace vuror::pack
