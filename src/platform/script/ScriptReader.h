#pragma once
// The process-wide reader behind `require` and `ScriptState::DoFile`. This one reads loose files and keeps the list of
// which bundle holds which script; the Lua host installs a subclass that reads from those bundles.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/base/OrderedMap.h"

namespace vuror::platform {

class Bundle;

class ScriptReader {
public:
    /// Gives the open bundle, or null. Any bundle may be closed at any time, so it must reopen one that was.
    using BundleSource = std::function<Handle<Bundle>()>;

    /// A plain reader until another is installed.
    static std::shared_ptr<ScriptReader> Current();
    static void Install(std::shared_ptr<ScriptReader> reader);
    /// The name with ".lua" at its end, once.
    static std::string FileName(std::string_view scriptName);

    virtual ~ScriptReader() = default;

    /// A rooted name is read as given, any other from the first search folder that has it.
    virtual std::optional<Bytes> ReadFile(std::string_view fileName);

    /// Whether an entry of the script-bundle list is to be registered together with its bundle key.
    virtual bool isCustomFolder(std::string_view /*entry*/) const { return false; }
    /// Under the part of the entry after its last "/", replacing an earlier one.
    void AddSearchBundle(std::string_view entry, BundleSource bundle);
    /// Under the key, "/" and the entry.
    void AddSearchBundle(std::string_view bundleKey, std::string_view entry, BundleSource bundle);

    bool beZip = false;
    OrderedMap<std::string, BundleSource> zipMap;
    std::vector<std::string> searchFolders;
};

}  // namespace vuror::platform
