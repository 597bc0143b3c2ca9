/*
 * Builds a package in two stages: everything that can fail on the content's account is read,
 * planned and archived in memory, and then the output folder is cleared and written. While the
 * content is read, its player settings and built-in resources are in force for the loaders.
 * Publishing works from a finished package alone: it compares the file lists of two packages by
 * checksum and size, and copies the bundles that differ. The summary and the script check are
 * helpers for the callers of these steps.
 */
#include "pack/Packer.h"

#include <algorithm>

#include "pack/AssetCheck.h"
#include "pack/ZipWriter.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/ContentError.h"
#include "platform/assets/ContentPath.h"
#include "platform/assets/Package.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"
#include "platform/os/Crypto.h"
#include "platform/os/Files.h"

namespace vuror::pack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStreamingFolder = "StreamingAssets";
constexpr std::string_view kBundleFolder = "StreamingAssets/assetbundles";
constexpr std::string_view kFileList = "files.txt";
constexpr std::string_view kClientVersionFile = "client_version.txt";
constexpr std::string_view kDataVersionFile = "data_version.txt";

/// Lets the loaders see the content's own layers and built-in resources while it is being read.
class ContentInForce {
public:
    // The earlier settings are copied before Apply replaces them, and Mount hands back the earlier
    // resources. The destructor restores both, also when planning throws.
    explicit ContentInForce(const ContentFiles& files) : earlierSettings_(Package::settings()) {
        Package::Apply(PlayerSettings::FromJson(files.playerSettings));
        earlierBuiltin_ = BuiltinResources::Mount(files.builtin);
    }
    ~ContentInForce() {
        BuiltinResources::Mount(earlierBuiltin_);
        Package::Apply(earlierSettings_);
    }
    ContentInForce(const ContentInForce&) = delete;

private:
    PlayerSettings earlierSettings_;
    std::shared_ptr<const FileSource> earlierBuiltin_;
};

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    WriteWholeFile(path, bytes);
}

/// "1.0.7_3" gives "1.0.7".
std::string VersionFolder(const std::string& dataVersion) {
    // What follows "_" plays no part in the folder, so "1.0.7_3" and "1.0.7_4" both give "1.0.7".
    std::vector<std::string> parts = Split(Split(dataVersion, "_").front(), ".");
    const std::optional<int> number = parts.size() == 3 ? ParseInt(parts[2]) : std::nullopt;
    // Exactly three parts are needed and the last must be a number. A slash anywhere in the
    // version is refused, since the result names a single folder.
    if (!number || dataVersion.find('/') != std::string::npos) {
        throw std::runtime_error("the data version \"" + dataVersion + "\" is not of the form A.B.N");
    }
    return fmt::format("{}.{}.{}", parts[0], parts[1], *number);
}

// LibraryHolding asks the mounted resources, so this has to run while ContentInForce has `builtin`
// mounted.
Bytes BuiltinArchive(const FileSource& builtin, bool check) {
    ZipEntries entries;
    for (const std::string& path : builtin.Paths()) {
        entries.emplace_back(path, builtin.Read(path));
        // A file whose extension has no loader is still packed, just not checked.
        if (!check || !AssetLoaders::Find(content_path::Extension(path))) continue;
        LoadChecked(*BuiltinResources::LibraryHolding(path), path);
    }
    if (entries.empty()) return WriteZip({{".empty", ""}});  // There is no zip archive without an entry.
    for (const auto& baked : BuiltinResources::LibraryHolding(entries.front().first)->findings().baked) {
        entries.emplace_back(baked);
    }
    return WriteZip(entries);
}

Bytes BundleArchive(const PlannedBundle& bundle) {
    // The index lists the files that can be asked for by name; those that they refer to are in the
    // archive without being listed.
    const ValueMap index{{"format", Bundle::kFormat},
                         {"assets", ValueList(bundle.assets.begin(), bundle.assets.end())}};
    ZipEntries entries{{std::string(Bundle::kIndexFile), WriteJson(index)}};
    entries.insert(entries.end(), bundle.files.begin(), bundle.files.end());
    return WriteZip(entries);
}

void WriteBundles(const fs::path& folder, const BundlePlan& plan, const Recipe& recipe) {
    ValueMap fileList;
    for (const auto& [name, bundle] : plan) {
        const Bytes archive = BundleArchive(bundle);
        WriteFile(folder / name, archive);
        // Taken from the very bytes that were written. PublishUpdate compares these two values to
        // tell whether a bundle has changed.
        fileList.Add(name, ValueMap{{"md5", Md5Hex(archive)}, {"size", archive.size()}});
    }
    WriteFile(folder / kFileList, WriteJson(fileList));
    WriteFile(folder / kClientVersionFile, recipe.clientVersion);
    WriteFile(folder / kDataVersionFile, recipe.dataVersion);
}

void ClearOutput(const fs::path& output) {
    if (!fs::exists(output)) return;
    // An empty folder is accepted, and so is one that holds the built-in file; a plain file or
    // another folder is refused before anything is removed.
    if (!fs::is_directory(output) || !(fs::is_empty(output) || FileExists(output / Package::kBuiltinFile))) {
        throw ContentError(output.string(), "is not a package, so it will not be replaced");
    }
    for (const FileRecord& entry : ListFolder(output)) {
        // The built-in file stays until it is replaced: it marks a half-written package as ours.
        if (entry.name != Package::kBuiltinFile) fs::remove_all(entry.path);
    }
}

/// The last path of a chain such as "a.template:4: b.template:2: art/figures/fox.glb: no such file", or the file that a
/// rule names without a pattern, in "content.json:7: no file matches "art/sounds/voice_fox.wav"".
std::optional<std::string> MissingFile(std::string_view message) {
    constexpr std::string_view kUnmatched = "no file matches \"";
    if (const size_t at = message.find(kUnmatched); at != std::string_view::npos && message.ends_with('"')) {
        // The last 1 drops the closing quote.
        const std::string_view path =
            message.substr(at + kUnmatched.size(), message.size() - at - kUnmatched.size() - 1);
        // A pattern with "*" names no single file. It falls through to the test below, which it
        // fails because the message ends with a quote.
        if (path.find('*') == std::string_view::npos) return std::string(path);
    }
    constexpr std::string_view kMissing = ": no such file";
    if (!message.ends_with(kMissing)) return std::nullopt;
    message.remove_suffix(kMissing.size());
    // With the suffix gone, the example above ends in ": art/figures/fox.glb", and what follows
    // the last ": " is the path. The colon in "b.template:2" has no space after it, so it does not
    // split.
    const size_t start = message.rfind(": ");
    return std::string(start == std::string_view::npos ? message : message.substr(start + 2));
}

}  // namespace

void Pack(const PackOptions& options) {
    const ContentFiles files(options.folders);
    Recipe recipe =
        Recipe::FromJson(ReadJsonObject(*files.content, Recipe::kFileName), files.content->Read(Recipe::kFileName));
    if (!options.dataVersion.empty()) recipe.dataVersion = options.dataVersion;
    // Called for its exception alone: a version that PublishUpdate could not turn into a folder
    // fails here, before the content is loaded.
    VersionFolder(recipe.dataVersion);

    const ContentInForce inForce(files);
    BundlePlan plan;
    try {
        plan = BundlePlanner::Plan(recipe, files.content, options.checkScript, options.checkPerforms);
    } catch (const ContentError& error) {
        const std::optional<std::string> missing = MissingFile(error.what());
        const std::string hint = missing ? GeneratedArtHint(*files.content, *missing) : "";
        if (hint.empty()) throw;
        const std::string_view what = error.what();
        // The message is taken apart at its first ": ", for example into "content.json:7" and "no
        // file matches …", so that the new error names the same place and the hint comes at the
        // end.
        const size_t split = what.find(": ");
        throw ContentError(what.substr(0, split), std::string(what.substr(split + 2)) + hint);
    }
    // Made before ClearOutput, so that a fault in a built-in file leaves the earlier package
    // untouched.
    const Bytes builtin = BuiltinArchive(*files.builtin, options.checkBuiltin);

    ClearOutput(options.output);
    WriteFile(options.output / Package::kBuiltinFile, builtin);
    // Before the bundles, so that a planned bundle or list replaces a streaming file of the same
    // path.
    for (const std::string& path : files.streaming.Paths()) {
        WriteFile(options.output / kStreamingFolder / path, files.streaming.Read(path));
    }
    WriteBundles(options.output / kBundleFolder, plan, recipe);
    // Last, so that the client never takes a half-written folder for a package.
    WriteFile(options.output / PlayerSettings::kFileName, WriteJson(files.playerSettings));
}

std::vector<BundleSize> PublishUpdate(const fs::path& package, const fs::path& serverFolder,
                                      const fs::path& basePackage) {
    const fs::path bundles = package / kBundleFolder;
    const std::string dataVersion = ReadWholeFile(bundles / kDataVersionFile);
    const Value files = ParseJson(ReadWholeFile(bundles / kFileList));
    const Value baseFiles =
        basePackage.empty() ? Value() : ParseJson(ReadWholeFile(basePackage / kBundleFolder / kFileList));

    // Data versions that differ after "_" share this folder, and the lists of the later one
    // replace those of the earlier.
    const fs::path folder = serverFolder / VersionFolder(dataVersion);
    ValueMap changed;
    std::vector<BundleSize> sent;
    for (const auto& [name, file] : files.map()) {
        // Equal means the same checksum and size. A bundle that the base lacks is sent; one that
        // only the base has is not mentioned in the update.
        if (baseFiles[name] == file) continue;
        changed.Add(name, file);
        const Bytes bytes = ReadWholeFile(bundles / name);
        // With the checksum in the name, different contents of one bundle can lie side by side in
        // the folder.
        WriteFile(folder / (name + "." + file["md5"].text()), bytes);
        sent.push_back({name, bytes.size()});
    }
    WriteFile(folder / kFileList, WriteJson(changed));
    WriteFile(folder / kDataVersionFile, dataVersion);
    // Last, so that a client never hears of a version whose files are not there yet.
    WriteFile(serverFolder / kClientVersionFile, ReadWholeFile(bundles / kClientVersionFile));
    WriteFile(serverFolder / kDataVersionFile, dataVersion);
    return sent;
}

std::vector<BundleSize> PackageBundles(const fs::path& package) {
    std::vector<BundleSize> bundles;
    const Value files = ParseJson(ReadWholeFile(package / kBundleFolder / kFileList));
    for (const auto& [name, file] : files.map()) {
        // The size comes from the disk and not from the list, so a listed bundle without its file
        // throws.
        bundles.push_back({name, fs::file_size(package / kBundleFolder / name)});
    }
    return bundles;
}

namespace {

std::string SizeText(uintmax_t bytes) {
    constexpr uintmax_t kKilobyte = 1024;
    // 1536 bytes give 1.5 in kilobytes. There is no unit above the megabyte.
    const auto in = [bytes](uintmax_t unit) { return static_cast<double>(bytes) / static_cast<double>(unit); };
    if (bytes < kKilobyte) return fmt::format("{} B", bytes);
    if (bytes < kKilobyte * kKilobyte) return fmt::format("{:.1f} KB", in(kKilobyte));
    return fmt::format("{:.1f} MB", in(kKilobyte * kKilobyte));
}

}  // namespace

std::string Summary(std::string_view heading, std::vector<BundleSize> bundles) {
    // A whole package has dozens of bundles: the largest say where the size goes.
    constexpr size_t kSummaryLines = 12;
    // Equal sizes are ordered by name, which keeps the text the same from run to run.
    std::ranges::sort(bundles, [](const BundleSize& a, const BundleSize& b) {
        return a.size != b.size ? a.size > b.size : a.name < b.name;
    });
    uintmax_t total = 0, rest = 0;
    std::string text = fmt::format("{}\n", heading);
    for (size_t i = 0; i < bundles.size(); ++i) {
        total += bundles[i].size;
        if (i < kSummaryLines) {
            text += fmt::format("{:>10}  {}\n", SizeText(bundles[i].size), bundles[i].name);
        } else {
            rest += bundles[i].size;
        }
    }
    if (bundles.size() > kSummaryLines) {
        // With 15 bundles this line covers 3, whose sizes are also part of the total below.
        text += fmt::format("{:>10}  in the {} smaller ones\n", SizeText(rest), bundles.size() - kSummaryLines);
    }
    text +=
        fmt::format("{:>10}  in all, {} bundle{}\n", SizeText(total), bundles.size(), bundles.size() == 1 ? "" : "s");
    return text;
}

// The check that is returned keeps a reference to `scripts`, which must outlive it.
ScriptCheck SyntaxCheck(ScriptState& scripts) {
    return [&scripts](const std::string& path, const Bytes& source) {
        // In Lua the leading "=" makes messages use the name as it stands, instead of wrapping it
        // as [string "…"].
        const ScriptResults results = scripts.Call("loadstring", ValueList{source, "=" + path});
        // `loadstring` answers with the function alone when the script compiles, and with nil and
        // a message when it does not.
        if (!results || results->size() < 2) return;
        // "path:111: '}' expected"
        const std::string message = results->back().ToText();
        // The minimum keeps `substr` from throwing on a message shorter than the path.
        const std::string_view afterPath = std::string_view(message).substr(std::min(message.size(), path.size() + 1));
        const size_t colon = afterPath.find(':');
        // The line is split off only when the message has the expected form. Lua shortens long
        // chunk names, for instance, and then the whole message is reported under the full path.
        if (message.starts_with(path + ":") && colon != std::string_view::npos &&
            ParseInt(afterPath.substr(0, colon))) {
            throw ContentError(fmt::format("{}:{}", path, afterPath.substr(0, colon)),
                               Trim(afterPath.substr(colon + 1)));
        }
        throw ContentError(path, message);
    };
}

}  // namespace vuror::pack
