/*
 * Load picks the library that holds the file, and LoadHere either recalls a living asset or reads
 * the file, runs its loader and files the results by reference. A loader that resolves references
 * comes back into Load, so loads nest, and a chain of LoadInProgress objects on the stack stops
 * cycles and runaway depth. The library keeps handles only, so an asset's life depends on
 * references held elsewhere.
 */
#include "platform/assets/AssetLibrary.h"

#include <algorithm>

#include "platform/assets/AssetLoaders.h"
#include "platform/assets/ContentPath.h"
#include "platform/base/Log.h"

namespace vuror::platform {
namespace {

/// Marks a file as being loaded. The chain is shared by all libraries, since references cross them.
class LoadInProgress {
public:
    // All checks come before the object links itself in. When one throws, the destructor does not
    // run, so the chain must still be untouched. With 32 loads already open, the next one is
    // refused.
    explicit LoadInProgress(std::string_view path) : path_(path), outer_(innermost_) {
        int depth = 0;
        for (const LoadInProgress* load = outer_; load; load = load->outer_) {
            if (load->path_ == path) throw ContentError(path, "refers to itself");
            if (++depth == kDeepestChain) throw ContentError(path, "references are nested too deeply");
        }
        innermost_ = this;
    }
    ~LoadInProgress() { innermost_ = outer_; }
    LoadInProgress(const LoadInProgress&) = delete;

private:
    static constexpr int kDeepestChain = 32;
    // One plain variable without locking, so loads must not run on two threads at once.
    static inline const LoadInProgress* innermost_ = nullptr;

    // Borrowed text: the path must outlive this object, as the AssetFile in RunLoader does.
    std::string_view path_;
    const LoadInProgress* outer_;
};

}  // namespace

AssetLibrary::AssetLibrary(std::shared_ptr<const FileSource> files, Neighbours neighbours)
    : files_(std::move(files)), neighbours_(std::move(neighbours)) {}

AssetRef<Asset> AssetLibrary::Load(std::string_view reference) {
    // The part name plays no role in finding the holder, but the full reference is passed on so
    // that LoadHere can pick the part.
    const std::string_view path = content_path::WithoutPart(reference);
    AssetLibrary* holder = HolderOf(path);
    if (!holder) throw ContentError(path, "no such file");
    return holder->LoadHere(path, reference);
}

AssetRef<Asset> AssetLibrary::TryLoad(std::string_view reference) {
    try {
        return Load(reference);
    } catch (const ContentError& error) {
        Log::Error("Cannot load {}", error.what());
        return nullptr;
    }
}

std::optional<Bytes> AssetLibrary::TryRead(std::string_view path) {
    const AssetLibrary* holder = HolderOf(path);
    return holder ? std::optional(holder->files_->Read(path)) : std::nullopt;
}

void AssetLibrary::DestroyAssets() {
    byReference_.clear();
    // The list is detached before anything is destroyed, so the loop does not depend on made_
    // staying unchanged.
    for (Handle<Asset> asset : std::exchange(made_, {})) DestroyImmediate(asset);
}

AssetLibrary* AssetLibrary::HolderOf(std::string_view path) {
    // The library's own files come first, so a neighbour is asked only about paths that are absent
    // here.
    if (files_->Contains(path)) return this;
    return neighbours_ ? neighbours_(path) : nullptr;
}

AssetRef<Asset> AssetLibrary::LoadHere(std::string_view path, std::string_view reference) {
    if (AssetRef<Asset> known = Recall(reference)) return known;

    AssetFile file(*this, std::string(path), files_->Read(path));
    // This reference and those in file.parts_ hold the new assets until the function returns,
    // since Remember stores only handles.
    const AssetRef<Asset> whole = RunLoader(file);
    Remember(file.path(), whole);
    for (const auto& [name, part] : file.parts_) Remember(file.path() + "#" + name, part);

    // Looked up again rather than returning `whole`, because the reference may name a part, and
    // because an older asset still alive under that reference takes precedence over the new copy.
    if (AssetRef<Asset> made = Recall(reference)) return made;
    throw ContentError(reference, "no such part");
}

AssetRef<Asset> AssetLibrary::RunLoader(AssetFile& file) {
    const AssetLoaders::Loader* loader = AssetLoaders::Find(content_path::Extension(file.path()));
    if (!loader) throw ContentError(file.path(), "unknown kind of file");

    // Covers the whole run of the loader and is undone on a throw as well. It stands outside the
    // try, so its own errors leave unchanged and the referring file adds its line.
    const LoadInProgress inProgress(file.path());
    try {
        if (AssetRef<Asset> asset = (*loader)(file)) return asset;
    } catch (const std::exception& error) {
        // A message that names the file already, alone or with a line as "path:4: ...", keeps its start.
        const std::string_view what = error.what();
        // For "a.mat" and the message "a.mat:4: no such file", the search starts at 5, passes the
        // colon before the 4 and stops at 7. That splits it into "a.mat:4" and "no such file", so
        // the path is not put in front twice.
        const size_t named =
            what.starts_with(file.path() + ":") ? what.find(": ", file.path().size()) : std::string_view::npos;
        if (named == std::string_view::npos) throw ContentError(file.path(), what);
        throw ContentError(what.substr(0, named), what.substr(named + 2));
    }
    throw ContentError(file.path(), "holds no asset");
}

// A file is read again when any of its parts has been released; the parts that lived on keep their identity.
void AssetLibrary::Remember(std::string reference, const AssetRef<Asset>& asset) {
    // Dead handles are swept only when the vector is full, which spares a scan on each call and
    // lets freed slots be reused before it grows.
    if (made_.size() == made_.capacity()) std::erase_if(made_, [](Handle<Asset> made) { return !made; });
    made_.push_back(asset.handle());
    Handle<Asset>& known = byReference_[std::move(reference)];
    // Only an empty or dead entry is filled. This keeps surviving assets in place after a second
    // read and lets the first of two equally named parts win.
    if (!known) known = asset.handle();
}

AssetRef<Asset> AssetLibrary::Recall(std::string_view reference) const {
    const auto found = byReference_.find(reference);
    return found == byReference_.end() ? nullptr : AssetRef<Asset>(found->second);
}

}  // namespace vuror::platform
