#pragma once
// The files that a package is made from, sorted by where they go.

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/assets/LooseFiles.h"
#include "platform/base/Value.h"

namespace vuror::pack {

struct ContentFolders {
    /// Laid over each other: a later root's file replaces an earlier one's.
    std::vector<std::filesystem::path> roots;
    /// What every package gets, unless the content has its own. Either may be empty, for none.
    std::filesystem::path builtin = RepositoryBuiltin();
    std::filesystem::path font = SystemFont();

    static std::filesystem::path RepositoryBuiltin();
    static std::filesystem::path SystemFont();
};

struct ContentFiles {
    /// Throws ContentError.
    explicit ContentFiles(const ContentFolders& folders);

    /// What may go into bundles.
    std::shared_ptr<LooseFiles> content = std::make_shared<LooseFiles>();
    std::shared_ptr<LooseFiles> builtin = std::make_shared<LooseFiles>();
    /// Copied to "StreamingAssets" as they are.
    LooseFiles streaming;
    /// The members of every "player.json", a later one replacing an earlier.
    ValueMap playerSettings;
};

/// Throws ContentError unless the file holds a JSON object.
Value ReadJsonObject(const FileSource& files, std::string_view path);

/// Generated art is made by a script for each folder of "art/", "art/figures.py" for "art/figures/", from its list ALL
/// (or, for sounds, EFFECTS). For a missing file that such a script makes, what to do, as ". It is made by …"; else
/// nothing.
std::string GeneratedArtHint(const FileSource& content, std::string_view missing);

}  // namespace vuror::pack
