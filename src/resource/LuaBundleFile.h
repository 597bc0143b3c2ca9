#pragma once
// The list of script bundles, "bundlepath", as the resource manager reads it.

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

}  // namespace vuror
