/*
 * Gives a loader its view of one file and routes every reference it follows through the owning
 * library. References are resolved against this file's path first, and each one that succeeds is
 * noted in the library's findings under that path. Failures come back as ContentError, naming the
 * place in this file or the other file concerned.
 */
#include "platform/assets/AssetFile.h"

#include <algorithm>

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/ContentPath.h"
#include "platform/base/Json.h"
#include "platform/scene/ObjectReader.h"

namespace vuror::platform {

AssetFile::AssetFile(AssetLibrary& library, std::string path, Bytes bytes)
    : library_(library), path_(std::move(path)), bytes_(std::move(bytes)) {}

std::string AssetFile::name() const {
    return std::string(content_path::Stem(path_));
}

Value AssetFile::Json() const {
    return ParseJson(bytes_);
}

Value AssetFile::Settings() {
    // The suffix goes after the whole name, so "art/Knight.png" looks for
    // "art/Knight.png.settings".
    const std::string settingsPath = path_ + std::string(kSettingsExtension);
    const std::optional<Bytes> settings = TryRead(settingsPath);
    try {
        return settings ? ParseJson(*settings) : Value();
    } catch (const JsonError& error) {
        throw ContentError(settingsPath, error.what());
    }
}

AssetRef<Asset> AssetFile::Resolve(std::string_view reference) {
    const std::string target = content_path::Resolve(path_, reference);
    AssetRef<Asset> asset;
    try {
        asset = library_.Load(target);
    } catch (const ContentError& error) {
        throw ContentError(WhereWritten(reference), error.what());
    }
    // Noted only after a successful load, and by file rather than part: "art/Knight.glb#Walk" is
    // entered as "art/Knight.glb".
    library_.findings().uses[path_].emplace(content_path::WithoutPart(target));
    return asset;
}

Bytes AssetFile::Read(std::string_view reference) {
    if (std::optional<Bytes> bytes = TryRead(reference)) return std::move(*bytes);
    throw ContentError(content_path::Resolve(path_, reference), "no such file");
}

std::optional<Bytes> AssetFile::TryRead(std::string_view reference) {
    const std::string target = content_path::Resolve(path_, reference);
    std::optional<Bytes> bytes = library_.TryRead(target);
    if (bytes) library_.findings().uses[path_].insert(target);
    return bytes;
}

void AssetFile::AddPart(std::string name, AssetRef<Asset> part) {
    // Null parts are dropped here, so a loader may offer a part without testing it first.
    if (part) parts_.emplace_back(std::move(name), std::move(part));
}

std::string AssetFile::WhereWritten(std::string_view reference) const {
    // The quotes keep a shorter path from matching inside a longer one. A reference spelled
    // differently in the file, for instance with escapes, is not found and leaves the path alone
    // as the answer.
    const std::string quoted = fmt::format("\"{}\"", reference);
    const size_t at = std::string_view(bytes_).find(quoted);
    if (at == std::string_view::npos) return path_;
    return fmt::format("{}:{}", path_,
                       1 + std::count(bytes_.begin(), bytes_.begin() + static_cast<ptrdiff_t>(at), '\n'));
}

const std::string& AssetFile::PathIn(const Value& reference) {
    const std::string* path = AssetReferencePath(reference);
    return path ? *path : reference.text();
}

}  // namespace vuror::platform
