#pragma once
// Decides what each bundle holds. It loads every file the recipe names with the client's own loaders, which both checks
// the file and shows what it refers to. The built-in resources must be mounted.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pack/Recipe.h"
#include "pack/RowCheck.h"
#include "platform/assets/AssetLibrary.h"

namespace vuror::pack {

struct PlannedBundle {
    /// The files that can be asked for by name.
    std::vector<std::string> assets;
    /// Those, and the files that they refer to.
    std::map<std::string, Bytes> files;
    std::set<std::string> dependencies;
};

/// By the bundle's file name.
using BundlePlan = std::map<std::string, PlannedBundle>;

/// Throws when a script does not compile.
using ScriptCheck = std::function<void(const std::string& path, const Bytes& source)>;

class BundlePlanner {
public:
    /// Every bundle of the package, the two tables' and the manifest's included. Throws ContentError.
    static BundlePlan Plan(const Recipe& recipe, std::shared_ptr<const FileSource> content,
                           const ScriptCheck& checkScript, const PerformCheck& checkPerforms = {});

private:
    struct Row {
        std::string path;
        const BundleRule* rule;
    };

    explicit BundlePlanner(std::shared_ptr<const FileSource> content);

    void ApplyRule(const BundleRule& rule);
    void Claim(const std::string& path, const BundleRule& rule);
    void PlaceUnclaimedFiles();
    void FillBundles();
    /// Gives the text of the script list.
    std::string AddScripts(const std::vector<std::string>& folders, const ScriptCheck& checkScript);
    std::string ResourceTable() const;
    std::string Manifest() const;
    void AddGenerated(const std::string& bundle, const std::string& path, Bytes bytes);

    /// The content files that a file refers to; built-in ones are left out.
    std::vector<std::string> Uses(const std::string& path);

    AssetLibrary library_;
    const std::vector<std::string> paths_;
    /// Keeps what has been checked, so that nothing is loaded twice.
    std::vector<AssetRef<Asset>> loaded_;
    std::map<std::string, std::string> bundleByPath_;
    OrderedMap<std::string, Row> rowsById_;
    BundlePlan plan_;
};

}  // namespace vuror::pack
