#pragma once
// What "content.json" says: the versions, the script folders, and which files go into which bundles.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"
#include "resource/ResourcesType.h"

namespace vuror::pack {

inline constexpr std::string_view kRecipeFile = "content.json";

struct BundleRule {
    /// In a pattern "*" stands for any part of one name and "**" for any run of folders and names.
    std::vector<std::string> patterns;
    /// "{name}" is the file's name without its extension, "{folder}" the name of the folder it is in.
    std::string bundle = "{name}";
    /// With a type, each file gets a row in the resource table.
    std::optional<ResourcesType> type;
    std::optional<int> bundleType;
    /// Where "content.json" writes it, as "content.json:3", for its errors.
    std::string where{kRecipeFile};

    /// The bundle's file name, in lower case.
    std::string BundleOf(std::string_view path) const;
};

struct Recipe {
    static constexpr std::string_view kFileName = kRecipeFile;

    /// Throws ContentError, with the line of the fault when `text`, the text that `json` was read from, is given.
    static Recipe FromJson(const Value& json, std::string_view text = {});

    std::string clientVersion = "1.0.0";
    std::string dataVersion = "1.0.0";
    std::vector<std::string> scriptFolders;
    std::vector<BundleRule> rules;
};

bool MatchesPattern(std::string_view pattern, std::string_view path);

/// "UI/Login" gives "ui/login.assetbundle".
std::string BundleFileName(std::string_view name);

}  // namespace vuror::pack
