#pragma once
// Turns content folders into a package, and a package into an update for the content server
// (docs/formats/packages.md). Equal content gives equal bytes.

#include <filesystem>
#include <string>

#include "pack/BundlePlanner.h"
#include "pack/ContentFiles.h"

namespace vuror::pack {

struct PackOptions {
    ContentFolders folders;
    /// Replaced whole, and only once the content has passed. A folder that holds anything but a package is refused.
    std::filesystem::path output;
    /// When set, it replaces the one in "content.json".
    std::string dataVersion;
    /// Off for a process that has not registered every class the built-in templates use.
    bool checkBuiltin = true;
    ScriptCheck checkScript;
};

/// Reads the content with the loaders and classes that are registered. The mounted built-in resources and the player
/// settings are put back afterwards. Throws std::runtime_error, naming the file at fault.
void Pack(const PackOptions& options);

/// Adds the package's data version to `serverFolder`, which the content server shows at its platform address. With a
/// `basePackage`, only the bundles that differ from that package's are listed. Throws std::runtime_error.
void PublishUpdate(const std::filesystem::path& package, const std::filesystem::path& serverFolder,
                   const std::filesystem::path& basePackage = {});

}  // namespace vuror::pack
