/*
 * Turns a recipe and its content into a plan of bundles, each with its named assets, its files and
 * the bundles it depends on. Rules claim files first, then the unclaimed files they use are
 * placed, and only then are bytes and dependencies filled in, since a dependency can be named only
 * once both files have a bundle. Scripts and the generated tables come last because they describe
 * what the earlier steps decided.
 */
#include "pack/BundlePlanner.h"

#include <algorithm>

#include "pack/AssetCheck.h"
#include "pack/RowCheck.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/BundleManifest.h"
#include "platform/assets/ContentError.h"
#include "platform/base/Json.h"

namespace vuror::pack {
namespace {

constexpr int kClosedAfterLoad = 0;
constexpr int kKeptOpen = 2;

/// Scripts directly in a script folder share a bundle; so does all that is below each of its subfolders.
std::string ScriptBundle(std::string_view folder, std::string_view path) {
    // The path must lie below the folder; the 1 skips the slash. In "game/lua",
    // "game/lua/Main.lua" goes to the bundle for "lua" and "game/lua/ui/a/Box.lua" to the one for
    // "ui".
    const std::string_view below = path.substr(folder.size() + 1);
    const size_t slash = below.find('/');
    return BundleFileName(slash == std::string_view::npos ? content_path::FileName(folder) : below.substr(0, slash));
}

/// Named after the file's folder rather than its users, so that a new user does not rename the bundle.
std::string SharedBundle(std::string_view path) {
    const std::string_view folder = content_path::Folder(path);
    // A file in "ui/icons" goes to "shared/ui_icons", one without a folder to plain "shared".
    return BundleFileName(folder.empty() ? "shared" : "shared/" + ReplaceAll(folder, "/", "_"));
}

}  // namespace

BundlePlan BundlePlanner::Plan(const Recipe& recipe, std::shared_ptr<const FileSource> content,
                               const ScriptCheck& checkScript, const PerformCheck& checkPerforms) {
    BundlePlanner planner(std::move(content));
    for (const BundleRule& rule : recipe.rules) planner.ApplyRule(rule);
    planner.PlaceUnclaimedFiles();
    planner.FillBundles();
    // The scripts are added while the arguments are evaluated, so their bundles already exist when
    // the name "bundlepath" is checked for a clash.
    planner.AddGenerated(BundleFileName("bundlepath"), "bundlepath.txt",
                         planner.AddScripts(recipe.scriptFolders, checkScript));
    std::map<std::string, std::string> resources;
    for (const auto& [id, row] : planner.rowsById_) resources.emplace(id, row.path);
    CheckRowIds(planner.library_.files(), recipe.scriptFolders, resources, checkPerforms);
    planner.AddGenerated(BundleFileName("game_res"), "game_res.json", planner.ResourceTable());
    // The manifest text is made before its own bundle joins the plan, so it lists the other
    // generated bundles but not itself.
    planner.AddGenerated(std::string(BundleManifest::kBundleName),
                         fmt::format("{}{}", BundleManifest::kAssetName, BundleManifest::kExtension),
                         planner.Manifest());
    return std::move(planner.plan_);
}

// Members are initialised in the order of their declaration, so the library has to be declared
// ahead of the paths, which are read from it.
BundlePlanner::BundlePlanner(std::shared_ptr<const FileSource> content)
    : library_(std::move(content), &BuiltinResources::LibraryHolding), paths_(library_.files().Paths()) {}

// The first rule to match a file keeps it. A pattern whose files are all claimed already still
// counts as matched, but one that finds nothing, or only settings files, is an error.
void BundlePlanner::ApplyRule(const BundleRule& rule) {
    for (const std::string& pattern : rule.patterns) {
        bool matched = false;
        for (const std::string& path : paths_) {
            if (path.ends_with(kSettingsExtension) || !MatchesPattern(pattern, path)) continue;
            matched = true;
            if (!bundleByPath_.contains(path)) Claim(path, rule);
        }
        if (!matched) throw ContentError(rule.where, "no file matches \"" + pattern + "\"");
    }
}

void BundlePlanner::Claim(const std::string& path, const BundleRule& rule) {
    loaded_.push_back(LoadChecked(library_, path, rule.type.value_or(ResourcesType::None)));
    const std::string bundle = rule.BundleOf(path);
    bundleByPath_[path] = bundle;
    std::vector<std::string>& assets = plan_[bundle].assets;
    assets.push_back(path);
    // A rule without a type puts its files in the bundle but gives them no id and no row in the
    // resource table.
    if (!rule.type) return;

    // The id is the lower-case name without folder or extension, so "ui/Main.json" and
    // "old/main.png" clash even in different bundles.
    const std::string id = ToLower(content_path::Stem(path));
    if (!rowsById_.Add(id, {path, &rule})) {
        throw ContentError(path, fmt::format("the id \"{}\" is taken by {}", id, rowsById_.Find(id)->path));
    }
    // Of two assets with one short name a bundle gives the first, and that must be the one with the row.
    const auto namesake = std::ranges::find_if(
        assets, [&](const std::string& other) { return ToLower(content_path::Stem(other)) == id; });
    // The search always finds something, as the path was just appended; without an earlier
    // namesake the swap changes nothing. {hero.png, b.png, hero.json} becomes {hero.json, b.png,
    // hero.png}. The asset moved back cannot have a row, or its id would have clashed above.
    std::swap(*namesake, assets.back());
}

std::vector<std::string> BundlePlanner::Uses(const std::string& path) {
    AssetLibrary::Findings& findings = library_.findings();
    std::vector<std::string> used;
    for (const std::string& other : findings.uses[path]) {
        // Names that are neither content files nor baked ones are left out: there are no bytes to
        // pack for them, and looking up their bundle would throw.
        if (library_.files().Contains(other) || findings.baked.contains(other)) used.push_back(other);
    }
    return used;
}

// Follows uses from each claimed file through unclaimed ones, noting which bundles reach them. A
// picture reached from one bundle joins it; one reached from two goes to a shared bundle. Files
// that nothing reaches stay out of the plan.
void BundlePlanner::PlaceUnclaimedFiles() {
    std::map<std::string, std::set<std::string>> usersByPath;
    for (const auto& [claimed, bundle] : bundleByPath_) {
        std::vector<std::string> pending = Uses(claimed);
        while (!pending.empty()) {
            const std::string path = std::move(pending.back());
            pending.pop_back();
            // The claimed test comes first so that such a file gets no entry among the users. A
            // failed insert means this bundle has been here before, which also ends cycles.
            if (bundleByPath_.contains(path) || !usersByPath[path].insert(bundle).second) continue;
            std::ranges::move(Uses(path), std::back_inserter(pending));
        }
    }
    // Written only after the walk, since a file placed earlier would look claimed and hide its
    // further users.
    for (const auto& [path, users] : usersByPath) {
        bundleByPath_[path] = users.size() == 1 ? *users.begin() : SharedBundle(path);
    }
}

void BundlePlanner::FillBundles() {
    const std::map<std::string, Bytes>& baked = library_.findings().baked;
    for (const auto& [path, name] : bundleByPath_) {
        // A shared bundle first appears here, and its asset list stays empty: only claimed files
        // can be asked for by name.
        PlannedBundle& bundle = plan_[name];
        bundle.files[path] = baked.contains(path) ? baked.at(path) : library_.files().Read(path);
        // Every used file has a bundle by now, as the walk above also followed the uses of
        // unclaimed files.
        for (const std::string& used : Uses(path)) bundle.dependencies.insert(bundleByPath_.at(used));
        // Files of one bundle may use each other, but a bundle must not depend on itself.
        bundle.dependencies.erase(name);
    }
}

std::string BundlePlanner::AddScripts(const std::vector<std::string>& folders, const ScriptCheck& checkScript) {
    std::string list;
    std::map<std::string, std::string> pathsByName;
    for (const std::string& folder : folders) {
        const size_t before = pathsByName.size();
        for (const std::string& path : paths_) {
            if (!MatchesPattern(folder + "/**.lua", path)) continue;
            // The scripts require each other by file name alone.
            const auto [first, isNew] = pathsByName.emplace(ToLower(content_path::FileName(path)), path);
            if (!isNew) throw ContentError(path, "has the same name as " + first->second);
            const Bytes source = library_.files().Read(path);
            if (checkScript) checkScript(path, source);

            const std::string bundle = ScriptBundle(folder, path);
            const std::string asset = ToLower(path) + ".bytes";
            plan_[bundle].assets.push_back(asset);
            plan_[bundle].files[asset] = source;
            // A line has the path below the folder, in its own case, and then the bundle twice,
            // whereas the asset name above is in lower case.
            list += fmt::format("{0}|{1}|{1}\n", path.substr(folder.size() + 1), bundle);
        }
        if (pathsByName.size() == before) throw ContentError(Recipe::kFileName, "no script is in \"" + folder + "\"");
    }
    return list;
}

std::string BundlePlanner::ResourceTable() const {
    // Needs the dependencies that FillBundles has collected; before that every bundle would seem
    // unused by others.
    std::set<std::string> dependedOn;
    for (const auto& [name, bundle] : plan_) dependedOn.insert(bundle.dependencies.begin(), bundle.dependencies.end());

    ValueMap table;
    for (const auto& [id, row] : rowsById_) {
        const std::string& bundle = bundleByPath_.at(row.path);
        // Closing a bundle that an open one refers to would leave that one's references dangling.
        const int usualBundleType = dependedOn.contains(bundle) ? kKeptOpen : kClosedAfterLoad;
        // Only rules with a type add rows, so the type is there to read. A bundle type given in
        // the rule wins over the usual one.
        table.Add(id, ValueMap{{"type", *row.rule->type},
                               {"bundle", bundle},
                               {"bundle_type", row.rule->bundleType.value_or(usualBundleType)},
                               {"parent_dir", content_path::Folder(row.path)}});
    }
    return WriteJson(table);
}

// Lists direct dependencies only, with an empty list for a bundle that has none.
std::string BundlePlanner::Manifest() const {
    ValueMap manifest;
    for (const auto& [name, bundle] : plan_) {
        manifest.Add(name, ValueList(bundle.dependencies.begin(), bundle.dependencies.end()));
    }
    return WriteJson(manifest);
}

void BundlePlanner::AddGenerated(const std::string& bundle, const std::string& path, Bytes bytes) {
    // Checked before the assignment, which would replace a bundle of the same name from the
    // recipe.
    if (plan_.contains(bundle)) throw ContentError(Recipe::kFileName, "the bundle " + bundle + " is the packer's own");
    plan_[bundle] = {.assets = {path}, .files = {{path, std::move(bytes)}}};
}

}  // namespace vuror::pack
