#pragma once
// Turns content folders into a package, and a package into an update for the content server
// (docs/formats/packages.md). Equal content gives equal bytes.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "pack/BundlePlanner.h"
#include "pack/ContentFiles.h"
#include "platform/script/ScriptState.h"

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
    /// The client's reading of the perform tables; without it their values are not checked.
    PerformCheck checkPerforms;
};

/// A bundle of a package or an update, and its bytes.
struct BundleSize {
    std::string name;
    uintmax_t size = 0;
    bool operator==(const BundleSize&) const = default;
};

/// Reads the content with the loaders and classes that are registered. The mounted built-in resources and the player
/// settings are put back afterwards. Throws std::runtime_error, naming the file at fault.
void Pack(const PackOptions& options);

/// Adds the package's data version to `serverFolder`, which the content server shows at its platform address. With a
/// `basePackage`, only the bundles that differ from that package's are listed. Answers the bundles listed, by name.
/// Throws std::runtime_error.
std::vector<BundleSize> PublishUpdate(const std::filesystem::path& package, const std::filesystem::path& serverFolder,
                                      const std::filesystem::path& basePackage = {});

/// The bundles of a package, by name.
std::vector<BundleSize> PackageBundles(const std::filesystem::path& package);

/// The heading, then a line for each of the twelve largest bundles with its size, the largest first, one for the
/// others together, and the total.
std::string Summary(std::string_view heading, std::vector<BundleSize> bundles);

/// Compiles each script without running it. A syntax error names the file and the line, as
/// "scripts/Data/Skills.lua:111: '}' expected".
ScriptCheck SyntaxCheck(ScriptState& scripts);

}  // namespace vuror::pack
