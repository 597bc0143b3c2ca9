// A downloaded bundle: a zip archive with an index, opened by its path, every asset of which is then loaded with the
// client's own loaders. A malformed one must fail with an error line that names it.
//
// An input that starts as a zip archive is the bundle. Any other holds one file: its first byte chooses the kind, and
// the rest are the file's bytes, which the target packs into a bundle as the packer would. So each loader meets
// malformed files, which an archive's checksums would otherwise keep from it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/AllTypes.h"
#include "fuzz/FuzzSupport.h"
#include "pack/ContentFiles.h"
#include "pack/ZipWriter.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/Package.h"
#include "platform/base/Json.h"
#include "platform/base/TypeRegistry.h"

using namespace vuror;

namespace {

constexpr std::string_view kZipMagic = "PK";
/// A scene whose ground reads the navigation mesh stored beside it.
constexpr std::string_view kGroundScene =
    R"({"children": [{"name": "Ground", "components": [{"class": "NavSurface"}]}]})";

/// A white pixel, for a sprite to cut.
constexpr std::string_view kPixel{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06\x00\x00"
    "\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x00\x05\x00\x01\xff\x89\x99"
    "\x3d\x1d\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    70};

struct FileKind {
    std::string_view path;
    /// A file that the bundle holds beside it, which is what the index names when the kind is only read beside another.
    std::string_view besidePath = {};
    std::string_view besideBytes = {};
    bool loadsBeside = false;
};

constexpr FileKind kKinds[] = {
    {"a/file.txt"},   {"a/file.json"},     {"a/file.template"},
    {"a/file.scene"}, {"a/file.manifest"}, {"a/file.glb"},
    {"a/file.gltf"},  {"a/file.clip"},     {"a/file.controller"},
    {"a/file.wav"},   {"a/file.ogg"},      {"a/file.png"},
    {"a/file.jpg"},   {"a/file.ttf"},      {"a/file.sprite", "a/file.png", kPixel},
    {"a/file.mat"},   {"a/file.shader"},   {"a/ground.scene.navmesh", "a/ground.scene", kGroundScene, true},
};

std::string bundlePath;

Bytes PackOneFile(std::string_view input) {
    const FileKind& kind = kKinds[static_cast<uint8_t>(input.front()) % std::size(kKinds)];
    pack::ZipEntries entries{{std::string(kind.path), Bytes(input.substr(1))}};
    if (!kind.besidePath.empty()) entries.emplace_back(kind.besidePath, kind.besideBytes);
    const std::string_view asset = kind.loadsBeside ? kind.besidePath : kind.path;
    const ValueMap index{{"format", Bundle::kFormat}, {"assets", ValueList{std::string(asset)}}};
    entries.emplace_back(Bundle::kIndexFile, WriteJson(index));
    return pack::WriteZip(entries);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    RegisterAllTypes(TypeRegistry::Instance());
    // What the client has around its bundles: the built-in resources and the settings of its package.
    const pack::ContentFiles repository({});
    Package::Apply(PlayerSettings::FromJson(repository.playerSettings));
    BuiltinResources::Mount(repository.builtin);
    std::string folder = std::filesystem::temp_directory_path() / "vuror-fuzz-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    bundlePath = folder + "/fuzz.assetbundle";
    std::atexit([] { std::filesystem::remove_all(std::filesystem::path(bundlePath).parent_path()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::Input(data, size);
    if (input.empty()) return 0;
    std::ofstream(bundlePath, std::ios::binary | std::ios::trunc)
        << (input.starts_with(kZipMagic) ? Bytes(input) : PackOneFile(input));
    if (const Handle<Bundle> bundle = Bundle::Open(bundlePath)) {
        bundle->LoadAll();
        bundle->Close(Bundle::Assets::Destroy);
    }
    fuzz::EndOfFrame();
    return 0;
}
