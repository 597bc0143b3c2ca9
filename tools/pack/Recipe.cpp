#include "pack/Recipe.h"

#include <algorithm>

#include "platform/assets/ContentError.h"
#include "platform/os/Files.h"

namespace vuror::pack {
namespace {

constexpr std::string_view kBundleExtension = ".assetbundle";

std::vector<std::string> OneOrMoreTexts(const Value& json) {
    if (json.isText()) return {json.text()};
    std::vector<std::string> texts;
    for (const Value& element : json.list()) texts.push_back(element.text());
    return texts;
}

ResourcesType TypeNamed(const std::string& name) {
    const auto* found = std::ranges::find(kResourceKinds, name, &ResourceKind::name);
    if (found == kResourceKinds.end()) throw std::runtime_error("unknown type \"" + name + "\"");
    return static_cast<ResourcesType>(found - kResourceKinds.begin());
}

BundleRule ReadRule(const Value& json) {
    BundleRule rule;
    for (const auto& [name, value] : json.map()) {
        if (name == "files") {
            rule.patterns = OneOrMoreTexts(value);
        } else if (name == "bundle") {
            rule.bundle = value.text();
        } else if (name == "type") {
            rule.type = TypeNamed(value.text());
        } else if (name == "bundleType") {
            rule.bundleType = static_cast<int>(value.integer());
        } else {
            throw std::runtime_error("unknown member \"" + name + "\"");
        }
    }
    if (rule.patterns.empty()) throw std::runtime_error("a rule needs \"files\"");
    if (!IsContainedPath(rule.bundle)) throw std::runtime_error("bad bundle name \"" + rule.bundle + "\"");
    return rule;
}

void ReadMember(Recipe& recipe, std::string_view name, const Value& value) {
    if (name == "clientVersion") {
        recipe.clientVersion = value.text();
    } else if (name == "dataVersion") {
        recipe.dataVersion = value.text();
    } else if (name == "scripts") {
        recipe.scriptFolders = OneOrMoreTexts(value);
    } else if (name == "bundles") {
        for (const Value& rule : value.list()) recipe.rules.push_back(ReadRule(rule));
    } else {
        throw std::runtime_error("unknown member");
    }
}

}  // namespace

std::string BundleRule::BundleOf(std::string_view path) const {
    const std::string named = ReplaceAll(bundle, "{name}", content_path::Stem(path));
    return BundleFileName(ReplaceAll(named, "{folder}", content_path::FileName(content_path::Folder(path))));
}

Recipe Recipe::FromJson(const Value& json) {
    Recipe recipe;
    for (const auto& [name, value] : json.map()) {
        try {
            ReadMember(recipe, name, value);
        } catch (const std::runtime_error& error) {
            throw ContentError(kFileName, name + ": " + error.what());
        }
    }
    return recipe;
}

bool MatchesPattern(std::string_view pattern, std::string_view path) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == path;
    if (!path.starts_with(pattern.substr(0, star))) return false;
    pattern.remove_prefix(star);
    path.remove_prefix(star);
    if (pattern.starts_with("**/") && MatchesPattern(pattern.substr(3), path)) return true;

    const bool crossesFolders = pattern.starts_with("**");
    pattern.remove_prefix(crossesFolders ? 2 : 1);
    const size_t longest = crossesFolders ? path.size() : std::min(path.size(), path.find('/'));
    for (size_t taken = 0; taken <= longest; ++taken) {
        if (MatchesPattern(pattern, path.substr(taken))) return true;
    }
    return false;
}

std::string BundleFileName(std::string_view name) {
    return ToLower(name) + std::string(kBundleExtension);
}

}  // namespace vuror::pack
