#pragma once
// The paths of a file in the two bundle folders, and what a download may write there.

#include <string>
#include <string_view>

#include "platform/os/Files.h"
#include "resource/AppConst.h"
#include "resource/QuarnFileUtil.h"

namespace vuror {

inline std::string PackagedBundlePath(std::string_view name) {
    return QuarnFileUtil::BundleContentPathNew().append(name);
}

inline std::string DownloadedBundlePath(std::string_view name) {
    return QuarnFileUtil::BundleDataPathNew().append(name);
}

/// The downloaded copy when there is one.
inline std::string CurrentBundlePath(std::string_view name) {
    return FileExists(DownloadedBundlePath(name)) ? DownloadedBundlePath(name) : PackagedBundlePath(name);
}

/// What a download is called, beside its file, until it has been checked. No key may end so.
inline constexpr std::string_view kPartialSuffix = ".partial";

/// Whether a key of a server's file list may become a downloaded file: it stays below the bundle folder, and neither
/// it nor a folder on its way takes a name of the client's own (the file list, the version files, a temporary file).
bool IsDownloadableKey(std::string_view key);

/// The folder that holds the client's own data folder. Below it, links are replaced or removed, never followed, when
/// downloads are written or deleted.
std::filesystem::path DataFolderRoot();

/// The first link on the way from `DataFolderRoot` down to `path`, or an empty path when there is none.
std::filesystem::path FirstLinkTo(const std::filesystem::path& path);

/// Removes the temporary files below the downloaded bundle folder, which a killed run may have left behind. Only while
/// no transfer runs. Links are removed, not followed.
void RemoveOrphanedTemporaries();

}  // namespace vuror
