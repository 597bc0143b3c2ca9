#pragma once
// What a resource id or a resource type says: the cells of the id's row, and where its bundle is on this device. Ids
// are case-insensitive. An id without a row is logged and reads as type 0.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Platform.h"
#include "resource/ResourcesType.h"

namespace vuror {

namespace platform {
class TypeInfo;
}
struct ResourceRow;

class GameResTool {
public:
    /// All cells in one look-up; null when there is no row.
    static const ResourceRow* GetRow(std::string_view id);
    static ResourcesType GetResType(std::string_view id);
    static int GetBundleType(std::string_view id);
    static std::optional<std::string> GetBundleName(std::string_view id);
    static std::optional<std::string> GetParentDir(std::string_view id);

    static bool CanResourceLoad(std::string_view id) { return KindOf(GetResType(id)).loadsById(); }
    /// The class of the type's assets; null for a type that has none.
    static const TypeInfo* GetObjectType(ResourcesType type);
    static const TypeInfo* GetObjectType(std::string_view id) { return GetObjectType(GetResType(id)); }
    /// Several extensions are separated by "|".
    static std::string_view GetExtName(ResourcesType type) { return KindOf(type).extensions; }
    static std::string_view GetExtName(std::string_view id) { return GetExtName(GetResType(id)); }
    /// ".png|.asset" gives "*.png" and "*.asset".
    static std::vector<std::string> GetExtFilter(std::string_view extensions);
    static std::string GetPath(ResourcesType type);
    static std::string GetRootDirectory(ResourcesType type, bool isfull);
    static std::string GetRootDirectory(std::string_view id) { return GetRootDirectory(GetResType(id), true); }
    /// Without an extension; nothing for a type that does not load by id.
    static std::optional<std::string> GetResLoadPath(std::string_view id);

    // With isWWW these give addresses rather than file paths. The type makes no difference to any of them.

    /// The downloaded copy if that file exists at this moment, else the packaged one, whether it exists or not.
    static std::string GetBundleFilePath(std::string_view bundleName, bool isWWW);
    static std::string GetBundlePath(ResourcesType type, std::string_view bundleName, bool isWWW);
    static std::string GetBundlePath(std::string_view id, bool isWWW);
    static std::string GetBundleDataPath(ResourcesType type, std::string_view bundleName, bool isWWW);
    static std::string GetBundleContentPath(ResourcesType type, std::string_view bundleName, bool isWWW);

    /// The folder of the downloaded bundles if it exists, else that of the packaged ones.
    static std::string GetBundlePath(ResourcesType type, bool isWWW);
    static std::string GetBundleDataPath(ResourcesType type, bool isWWW);
    static std::string GetBundleContentPath(ResourcesType type, bool isWWW);
    static std::string GetAppContentDirectory(ResourcesType type);
    static std::string GetAppContentDirectory(std::string_view id) { return GetAppContentDirectory(GetResType(id)); }
};

}  // namespace vuror
