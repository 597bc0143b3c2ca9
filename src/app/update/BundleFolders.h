#pragma once
// The paths of a file in the two bundle folders.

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

}  // namespace vuror
