/*
 * Collects content files and offers them in two ways: loaded straight through a library that
 * shares the collection, or packed to disk. The constructor first prepares process-wide state, in
 * the order types, player settings, built-in resources, and then adds files. Installing builds on
 * packing: it opens the fresh package and points the application's persistent path at a new
 * folder.
 */
#include "content/TestContent.h"

#include "pack/Packer.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/Package.h"
#include "platform/base/TypeRegistry.h"
#include "platform/os/Application.h"
#include "platform/os/Files.h"

namespace vuror::platform {

namespace fs = std::filesystem;

TestContent::TestContent(std::initializer_list<std::pair<std::string, Bytes>> files)
    : library_(files_, &BuiltinResources::LibraryHolding) {
    RegisterAssetsTypes(TypeRegistry::Instance());
    const pack::ContentFiles repository({});
    Package::Apply(PlayerSettings::FromJson(repository.playerSettings));
    BuiltinResources::Mount(repository.builtin);
    // Added ahead of the caller's files, so a recipe is present even for an empty list.
    Add(std::string(pack::Recipe::kFileName), "{}");
    for (const auto& [path, bytes] : files) Add(path, bytes);
}

TestContent& TestContent::Add(std::string path, Bytes bytes) {
    files_->AddBytes(std::move(path), std::move(bytes));
    return *this;
}

TestContent& TestContent::AddFolder(const fs::path& folder) {
    files_->AddFolder(folder);
    return *this;
}

void TestContent::Pack(const fs::path& package) const {
    const fs::path sources = package.string() + "-sources";
    // A file left from an earlier pack to the same path would otherwise be packed with the current
    // ones.
    fs::remove_all(sources);
    for (const std::string& path : files_->Paths()) {
        fs::create_directories((sources / path).parent_path());
        WriteWholeFile(sources / path, files_->Read(path));
    }
    pack::Pack({.folders = {{sources}}, .output = package, .checkBuiltin = false});
}

void TestContent::Install(const fs::path& folder) const {
    Pack(folder / "package");
    Package::Open(folder / "package");
    fs::create_directories(folder / "data");
    Application::facts().persistentPath = folder / "data";
}

}  // namespace vuror::platform
