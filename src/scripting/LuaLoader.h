#pragma once
// The client's script reader: it reads from the script bundles or, in development, from loose files. The Lua host
// makes one at every start and installs it for the process.

#include <optional>

#include "platform/base/Delegate.h"
#include "platform/script/ScriptReader.h"
#include "resource/LuaBundleFile.h"

namespace vuror {

class LuaLoader : public ScriptReader, public LuaBundleRegistry {
public:
    /// What new loaders copy into `beZip`. Only development and tests turn it off.
    static inline bool useBundle = true;

    /// The folder of the loose scripts.
    static std::string looseRoot();
    /// The part after the last "/", unless that is the first character.
    static std::string_view GetFileName(std::string_view filePath);

    LuaLoader();

    /// In bundle mode, opens the script bundles and learns which holds which script.
    void LoadLua(const Callback& finishCallback);
    std::optional<Bytes> ReadFile(std::string_view fileName) override;
    std::optional<Bytes> ReadZipFile(std::string_view fileName);

    bool isCustomFolder(const std::string& entry) const override;
    /// Under the part of the entry after its last "/", replacing an earlier script of that name.
    void AddScript(const std::string& entry, const std::string& bundleFileName) override;
    /// Under the key, "/" and the entry.
    void AddScript(const std::string& entry, const std::string& bundleKey, const std::string& bundleFileName) override;

    const bool beZip = useBundle;
    /// The bundle file of each script. Not the bundle itself: an unload may close that at any time.
    OrderedMap<std::string, std::string> zipMap;
    /// The script-bundle list by bundle key. Nothing in development, or when it could not be loaded.
    std::optional<LuaBundleFiles> bundleDes;
};

}  // namespace vuror
