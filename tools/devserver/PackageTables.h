#pragma once
// What the development server learns from a package's tables, to refuse at start-up what its clients could not take.

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace vuror::devserver {

/// The keys of the hero rows that a client of the package reads once it has taken every newer data version published
/// below `contentFolder` (empty: none). Nothing when the package has no "DataManager" script. Throws
/// std::runtime_error.
std::optional<std::set<std::string>> HeroRowsOf(const std::filesystem::path& package,
                                                const std::filesystem::path& contentFolder = {});

}  // namespace vuror::devserver
