#pragma once
// Content for a test: files written in the test or taken from folders, loaded as they are or packed first.
//
//     TestContent content({{"art/Red.mat", R"({"shader": "Unlit"})"}});
//     AssetRef<Material> red = content.Load<Material>("art/Red.mat");
//
// Making one registers the asset types, mounts the repository's built-in resources with the font, and applies their
// "player.json". The test registers the other classes and loaders that its files need.

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/ContentError.h"
#include "platform/assets/LooseFiles.h"

namespace vuror::platform {

class TestContent {
public:
    TestContent(std::initializer_list<std::pair<std::string, Bytes>> files = {});

    TestContent& Add(std::string path, Bytes bytes);
    TestContent& AddFolder(const std::filesystem::path& folder);

    /// Straight from the loose files. Throws ContentError for a missing or malformed one; another class gives null.
    template <class T = Asset>
    AssetRef<T> Load(std::string_view reference) {
        return library_.Load(reference).template As<T>();
    }

    /// Packs the files into `package`. Without a "content.json" there are no bundles but the tables.
    void Pack(const std::filesystem::path& package) const;
    /// Packs into "package" below `folder` and opens that, with "data" beside it as the persistent folder.
    void Install(const std::filesystem::path& folder) const;

private:
    std::shared_ptr<LooseFiles> files_ = std::make_shared<LooseFiles>();
    AssetLibrary library_;
};

}  // namespace vuror::platform
