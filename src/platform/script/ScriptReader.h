#pragma once
// The process-wide reader behind `require` and `ScriptState::DoFile`. This one reads loose files; the Lua host
// installs a subclass that also reads from bundles.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Platform.h"

namespace vuror::platform {

class ScriptReader {
public:
    /// A plain reader until another is installed.
    static std::shared_ptr<ScriptReader> Current();
    static void Install(std::shared_ptr<ScriptReader> reader);
    /// The name with ".lua" at its end, once.
    static std::string FileName(std::string_view scriptName);

    virtual ~ScriptReader() = default;

    /// A rooted name is read as given, any other from the first search folder that has it.
    virtual std::optional<Bytes> ReadFile(std::string_view fileName);

    std::vector<std::string> searchFolders;
};

}  // namespace vuror::platform
