/*
 * Answers questions about a resource from its table row and from the traits of its type, and
 * builds the paths where its bundle lies. Id look-ups go through one logging helper, so callers
 * get a default instead of an exception. The path functions end in four base folders from
 * QuarnFileUtil: downloaded or packaged, each as a file path or an address.
 */
#include "resource/GameResTool.h"

#include "core/log/ClientLogger.h"
#include "platform/assets/TextAsset.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/scene/Template.h"
#include "resource/QuarnFileUtil.h"
#include "resource/ResourceTable.h"

namespace vuror {
namespace {

// The error text is a prefix that the id is appended to, which lets the log show which kind of
// query failed.
const ResourceRow* RowOrError(std::string_view id, std::string_view error) {
    const ResourceRow* row = ResourceTable::Find(id);
    if (!row) ClientLogger::Error("{}{}", error, id);
    return row;
}

}  // namespace

const ResourceRow* GameResTool::GetRow(std::string_view id) {
    return RowOrError(id, "资源没找到，别再反复问程序了，谢谢，资源名 :");
}

ResourcesType GameResTool::GetResType(std::string_view id) {
    const ResourceRow* row = GetRow(id);
    return row ? row->type : ResourcesType::None;
}

int GameResTool::GetBundleType(std::string_view id) {
    const ResourceRow* row = GetRow(id);
    return row ? row->bundleType : 0;
}

std::optional<std::string> GameResTool::GetBundleName(std::string_view id) {
    const ResourceRow* row = RowOrError(id, "GetBundleName Error :");
    return row ? std::optional(row->bundle) : std::nullopt;
}

std::optional<std::string> GameResTool::GetParentDir(std::string_view id) {
    const ResourceRow* row = RowOrError(id, "GetParentDir Error :");
    return row ? std::optional(row->parentDir) : std::nullopt;
}

// The result becomes AssetDescription::TypeOf, where null accepts any class.
const TypeInfo* GameResTool::GetObjectType(ResourcesType type) {
    switch (KindOf(type).assetClass) {
        case ResourceKind::Class::Template: return &TypeOf<Template>();
        case ResourceKind::Class::AudioClip: return &TypeOf<AudioClip>();
        case ResourceKind::Class::Texture: return &TypeOf<Texture>();
        case ResourceKind::Class::TextAsset: return &TypeOf<TextAsset>();
        case ResourceKind::Class::Shader: return &TypeOf<Shader>();
        case ResourceKind::Class::Material: return &TypeOf<Material>();
        case ResourceKind::Class::None: break;
    }
    return nullptr;
}

std::vector<std::string> GameResTool::GetExtFilter(std::string_view extensions) {
    std::vector<std::string> filters = Split(extensions, "|");
    for (std::string& filter : filters) filter.insert(0, "*");
    return filters;
}

std::string GameResTool::GetPath(ResourcesType type) {
    const std::string_view name = KindOf(type).name;
    // A type without a name falls back to its number: a nameless type of value 7 gives "7/".
    return name.empty() ? fmt::format("{}/", static_cast<int>(type)) : fmt::format("{}/", name);
}

std::string GameResTool::GetRootDirectory(ResourcesType type, bool isfull) {
    return fmt::format("{}{}", isfull ? "Assets/" : "", KindOf(type).rootFolder);
}

// The result is "Assets/", the type's root folder, the parent folder if the type uses one, then
// the id. No slash is added after the root folder, so it has to bring its own. The id is appended
// as the caller spelled it, not as the row does.
std::optional<std::string> GameResTool::GetResLoadPath(std::string_view id) {
    const ResourceRow* row = GetRow(id);
    if (!row || !KindOf(row->type).loadsById()) return std::nullopt;
    const std::string folder = KindOf(row->type).place == ResourceKind::Place::ParentDir ? row->parentDir + "/" : "";
    return GetRootDirectory(row->type, true) + folder + std::string(id);
}

std::string GameResTool::GetBundleFilePath(std::string_view bundleName, bool isWWW) {
    return GetBundlePath(ResourcesType::None, bundleName, isWWW);
}

std::string GameResTool::GetBundlePath(ResourcesType type, std::string_view bundleName, bool isWWW) {
    // The check needs a file path, so it passes false even when the caller wants an address. It
    // runs on each call, so a bundle downloaded meanwhile is picked up by the next one.
    const bool isDownloaded = FileExists(GetBundleDataPath(type, bundleName, false));
    return isDownloaded ? GetBundleDataPath(type, bundleName, isWWW) : GetBundleContentPath(type, bundleName, isWWW);
}

// This does two look-ups, so an unknown id is logged twice. The bundle name is then empty and the
// result is only the base folder.
std::string GameResTool::GetBundlePath(std::string_view id, bool isWWW) {
    const ResourcesType type = GetResType(id);
    return GetBundlePath(type, GetBundleName(id).value_or(""), isWWW);
}

std::string GameResTool::GetBundleDataPath(ResourcesType type, std::string_view bundleName, bool isWWW) {
    // The name is appended directly, so the base folder must already end in a separator.
    return GetBundleDataPath(type, isWWW).append(bundleName);
}

std::string GameResTool::GetBundleContentPath(ResourcesType type, std::string_view bundleName, bool isWWW) {
    return GetBundleContentPath(type, isWWW).append(bundleName);
}

// This decides by folder, not by file. Once the download folder exists it wins, even for a bundle
// that was never downloaded; use the overload with a bundle name to find one bundle.
std::string GameResTool::GetBundlePath(ResourcesType type, bool isWWW) {
    const bool hasDownloads = FolderExists(QuarnFileUtil::BundleDataPathNew());
    return hasDownloads ? GetBundleDataPath(type, isWWW) : GetBundleContentPath(type, isWWW);
}

std::string GameResTool::GetBundleDataPath(ResourcesType, bool isWWW) {
    return isWWW ? QuarnFileUtil::WWWBundleDataPathNew() : QuarnFileUtil::BundleDataPathNew();
}

std::string GameResTool::GetBundleContentPath(ResourcesType, bool isWWW) {
    return isWWW ? QuarnFileUtil::WWWBundleContentPathNew() : QuarnFileUtil::BundleContentPathNew();
}

std::string GameResTool::GetAppContentDirectory(ResourcesType) {
    return QuarnFileUtil::BundleContentPathNew();
}

}  // namespace vuror
