#pragma once
// The list of script bundles, "bundlepath", as the resource manager reads it, and whom it tells about each script.

#include <string>
#include <vector>

#include "platform/base/OrderedMap.h"

namespace vuror {

struct LuaBundleFile {
    std::string bundleName;
    std::string bundleFileName;
    /// The script entries, in the order of the list.
    std::vector<std::string> files;
};

/// By bundle key, in the order of the list.
using LuaBundleFiles = OrderedMap<std::string, LuaBundleFile>;

/// The script reader's side of opening the script bundles. It is given file names rather than bundles, since an unload
/// closes those: `ResourceManager::OpenLuaBundle` turns a name into an open bundle whenever a script is read.
class LuaBundleRegistry {
public:
    virtual ~LuaBundleRegistry() = default;

    virtual bool isCustomFolder(const std::string& entry) const = 0;
    virtual void AddScript(const std::string& entry, const std::string& bundleFileName) = 0;
    /// For an entry that names a custom folder.
    virtual void AddScript(const std::string& entry, const std::string& bundleKey,
                           const std::string& bundleFileName) = 0;
};

}  // namespace vuror
