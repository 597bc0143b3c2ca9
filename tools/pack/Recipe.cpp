/*
 * Turns the parsed "content.json" into a Recipe and decides which paths its patterns match and
 * what the bundles are called. The parsed values carry no positions, so a search through the
 * original text runs alongside the reading. One offset moves forward from member to member, and
 * errors name the line it has reached. This gives the right lines as long as the members are
 * visited in the order of the text.
 */
#include "pack/Recipe.h"

#include <fmt/format.h>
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
    // The position in the table becomes the enum value, so `kResourceKinds` must keep the order of
    // ResourcesType.
    return static_cast<ResourcesType>(found - kResourceKinds.begin());
}

/// Finds the members of "content.json" in its text, one after another, to name the line of a fault.
class Source {
public:
    explicit Source(std::string_view text) : text_(text) {}

    /// The offset of the member's name at or after `from`; `from` when it is not found there.
    size_t Member(std::string_view name, size_t from) const {
        // The quotes are part of the search, so that looking for "bundle" does not stop at
        // "bundles" or "bundleType".
        const size_t at = text_.find(fmt::format("\"{}\"", name), from);
        return at == std::string_view::npos ? from : at;
    }
    /// "content.json:N", or the file's name alone without a text.
    std::string Where(size_t offset) const {
        if (text_.empty()) return std::string(kRecipeFile);
        const auto end = text_.begin() + static_cast<ptrdiff_t>(std::min(offset, text_.size()));
        return fmt::format("{}:{}", kRecipeFile, 1 + std::count(text_.begin(), end, '\n'));
    }

private:
    std::string_view text_;
};

/// Reads the rule whose members are found from `at` on, and leaves `at` at its last member.
BundleRule ReadRule(const Value& json, const Source& source, size_t& at) {
    BundleRule rule;
    // A provisional place, for a rule without members. The first member replaces it, and "files"
    // has the last word wherever it stands in the rule.
    rule.where = source.Where(at);
    bool first = true;
    for (const auto& [name, value] : json.map()) {
        at = source.Member(name, at);
        if (first) rule.where = source.Where(at);
        first = false;
        try {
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
        } catch (const std::runtime_error& error) {
            throw ContentError(source.Where(at), "bundles: " + std::string(error.what()));
        }
        if (name == "files") rule.where = source.Where(at);
    }
    // Covers both a missing "files" and an empty list.
    if (rule.patterns.empty()) throw ContentError(rule.where, "bundles: a rule needs \"files\"");
    if (!IsContainedPath(rule.bundle)) {
        throw ContentError(rule.where, "bundles: bad bundle name \"" + rule.bundle + "\"");
    }
    return rule;
}

void ReadMember(Recipe& recipe, std::string_view name, const Value& value, const Source& source, size_t at) {
    if (name == "clientVersion") {
        recipe.clientVersion = value.text();
    } else if (name == "dataVersion") {
        recipe.dataVersion = value.text();
    } else if (name == "scripts") {
        recipe.scriptFolders = OneOrMoreTexts(value);
    } else if (name == "bundles") {
        for (const Value& rule : value.list()) {
            if (!rule.isMap()) throw ContentError(source.Where(at), "bundles: each rule is an object");
            recipe.rules.push_back(ReadRule(rule, source, at));
            // Steps past the opening quote of the last member found. Without it, a next rule that
            // starts with the same member, as in two rules with just "files", would be given the
            // line of this one.
            ++at;
        }
    } else {
        // Thrown without name or line, because FromJson adds both.
        throw std::runtime_error("unknown member");
    }
}

}  // namespace

// For "art/figures/fox.glb", the bundle "UI/{folder}_{name}" becomes "UI/figures_fox" and then
// "ui/figures_fox.assetbundle".
std::string BundleRule::BundleOf(std::string_view path) const {
    const std::string named = ReplaceAll(bundle, "{name}", content_path::Stem(path));
    return BundleFileName(ReplaceAll(named, "{folder}", content_path::FileName(content_path::Folder(path))));
}

Recipe Recipe::FromJson(const Value& json, std::string_view text) {
    const Source source(text);
    Recipe recipe;
    size_t at = 0;
    for (const auto& [name, value] : json.map()) {
        at = source.Member(name, at);
        try {
            ReadMember(recipe, name, value, source, at);
        } catch (const ContentError&) {
            throw;
        } catch (const std::runtime_error& error) {
            throw ContentError(source.Where(at), name + ": " + error.what());
        }
    }
    return recipe;
}

// Compares the text before the first "*", then tries each length that the star may take and
// matches the rest by recursion. A pattern without a star must equal the whole path.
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
    // Starts at 0 and includes `longest`, so a star may stand for nothing or for all that is left.
    for (size_t taken = 0; taken <= longest; ++taken) {
        if (MatchesPattern(pattern, path.substr(taken))) return true;
    }
    return false;
}

std::string BundleFileName(std::string_view name) {
    return ToLower(name) + std::string(kBundleExtension);
}

}  // namespace vuror::pack
