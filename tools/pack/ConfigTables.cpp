/*
 * Runs the scripts' own table module in a script state and gathers the rows of the requested
 * tables. The scripts are first collected in a NamedScripts, by file name alone, and this is then
 * installed as the current reader so that `require` finds them. The earlier reader comes back when
 * the reading ends, also when a script throws.
 */
#include "pack/ConfigTables.h"

#include <fmt/format.h>

#include "platform/assets/ContentPath.h"
#include "platform/base/Text.h"
#include "platform/base/TypeRegistry.h"

namespace vuror::pack {
namespace {

constexpr std::string_view kConfigModule = "DataManager";

/// Lets `require` read the scripts while the tables are read, and puts the reader before it back.
class ReaderInForce {
public:
    // `earlier_` is taken in the initialiser, before the body installs the new reader; afterwards
    // it would hold the new one.
    explicit ReaderInForce(std::shared_ptr<ScriptReader> reader) : earlier_(ScriptReader::Current()) {
        ScriptReader::Install(std::move(reader));
    }
    ~ReaderInForce() { ScriptReader::Install(std::move(earlier_)); }
    ReaderInForce(const ReaderInForce&) = delete;

private:
    std::shared_ptr<ScriptReader> earlier_;
};

}  // namespace

void NamedScripts::Add(std::string path, Bytes source) {
    // Worked out before `path` is moved from. "scripts/Data/Skills.lua" is kept under
    // "skills.lua", so scripts of the same file name in different folders replace each other.
    std::string name = ToLower(content_path::FileName(path));
    scripts_.insert_or_assign(std::move(name), std::pair(std::move(path), std::move(source)));
}

std::optional<Bytes> NamedScripts::ReadFile(std::string_view fileName) {
    const auto found = scripts_.find(ToLower(content_path::FileName(fileName)));
    return found == scripts_.end() ? std::nullopt : std::optional(found->second.second);
}

const std::string* NamedScripts::PathOf(std::string_view fileName) const {
    const auto found = scripts_.find(ToLower(content_path::FileName(fileName)));
    return found == scripts_.end() ? nullptr : &found->second.first;
}

std::optional<TableRows> ReadConfigTables(ScriptState& state, std::shared_ptr<NamedScripts> scripts,
                                          std::span<const std::string_view> names) {
    // Asked before `scripts` is moved into the reader, which leaves it null.
    if (!scripts->PathOf(std::string(kConfigModule) + ".lua")) return std::nullopt;
    const ReaderInForce reader(std::move(scripts));
    state.BindTypes(TypeRegistry::Instance());
    state.DoString(fmt::format("require '{}'", kConfigModule), "pack");
    TableRows tables;
    for (const std::string_view name : names) {
        const Value argument(name);
        const ScriptResults answer = state.Call(fmt::format("{}.GetTable", kConfigModule), {&argument, 1});
        const ScriptTableRef rows = answer && !answer->empty() ? answer->front().table() : nullptr;
        // A name without a table gets no entry at all, whereas an empty table gets one without
        // rows.
        if (!rows) continue;
        std::map<std::string, Value>& table = tables[std::string(name)];
        for (const auto& [key, row] : rows->Entries()) {
            // Entries that are not tables are skipped. Where two keys have the same text,
            // `emplace` keeps the first.
            if (row.table()) table.emplace(key.ToText(), row);
        }
    }
    return tables;
}

}  // namespace vuror::pack
