#include "pack/Packer.h"

#include "pack/AssetCheck.h"
#include "pack/ZipWriter.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/Package.h"
#include "platform/base/Json.h"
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
    std::vector<std::string> parts = Split(Split(dataVersion, "_").front(), ".");
    const std::optional<int> number = parts.size() == 3 ? ParseInt(parts[2]) : std::nullopt;
    if (!number || dataVersion.find('/') != std::string::npos) {
        throw std::runtime_error("the data version \"" + dataVersion + "\" is not of the form A.B.N");
    }
    return fmt::format("{}.{}.{}", parts[0], parts[1], *number);
}

Bytes BuiltinArchive(const FileSource& builtin, bool check) {
    ZipEntries entries;
    for (const std::string& path : builtin.Paths()) {
        entries.emplace_back(path, builtin.Read(path));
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
        fileList.Add(name, ValueMap{{"md5", Md5Hex(archive)}, {"size", archive.size()}});
    }
    WriteFile(folder / kFileList, WriteJson(fileList));
    WriteFile(folder / kClientVersionFile, recipe.clientVersion);
    WriteFile(folder / kDataVersionFile, recipe.dataVersion);
}

void ClearOutput(const fs::path& output) {
    if (!fs::exists(output)) return;
    if (!fs::is_directory(output) || !(fs::is_empty(output) || FileExists(output / Package::kBuiltinFile))) {
        throw ContentError(output.string(), "is not a package, so it will not be replaced");
    }
    for (const FileRecord& entry : ListFolder(output)) {
        // The built-in file stays until it is replaced: it marks a half-written package as ours.
        if (entry.name != Package::kBuiltinFile) fs::remove_all(entry.path);
    }
}

}  // namespace

void Pack(const PackOptions& options) {
    const ContentFiles files(options.folders);
    Recipe recipe = Recipe::FromJson(ReadJsonObject(*files.content, Recipe::kFileName));
    if (!options.dataVersion.empty()) recipe.dataVersion = options.dataVersion;
    VersionFolder(recipe.dataVersion);

    const ContentInForce inForce(files);
    const BundlePlan plan = BundlePlanner::Plan(recipe, files.content, options.checkScript);
    const Bytes builtin = BuiltinArchive(*files.builtin, options.checkBuiltin);

    ClearOutput(options.output);
    WriteFile(options.output / Package::kBuiltinFile, builtin);
    for (const std::string& path : files.streaming.Paths()) {
        WriteFile(options.output / kStreamingFolder / path, files.streaming.Read(path));
    }
    WriteBundles(options.output / kBundleFolder, plan, recipe);
    // Last, so that the client never takes a half-written folder for a package.
    WriteFile(options.output / PlayerSettings::kFileName, WriteJson(files.playerSettings));
}

void PublishUpdate(const fs::path& package, const fs::path& serverFolder, const fs::path& basePackage) {
    const fs::path bundles = package / kBundleFolder;
    const std::string dataVersion = ReadWholeFile(bundles / kDataVersionFile);
    const Value files = ParseJson(ReadWholeFile(bundles / kFileList));
    const Value baseFiles =
        basePackage.empty() ? Value() : ParseJson(ReadWholeFile(basePackage / kBundleFolder / kFileList));

    const fs::path folder = serverFolder / VersionFolder(dataVersion);
    ValueMap changed;
    for (const auto& [name, file] : files.map()) {
        if (baseFiles[name] == file) continue;
        changed.Add(name, file);
        WriteFile(folder / (name + "." + file["md5"].text()), ReadWholeFile(bundles / name));
    }
    WriteFile(folder / kFileList, WriteJson(changed));
    WriteFile(folder / kDataVersionFile, dataVersion);
    // Last, so that a client never hears of a version whose files are not there yet.
    WriteFile(serverFolder / kClientVersionFile, ReadWholeFile(bundles / kClientVersionFile));
    WriteFile(serverFolder / kDataVersionFile, dataVersion);
}

}  // namespace vuror::pack
