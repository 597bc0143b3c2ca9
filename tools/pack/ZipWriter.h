#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Platform.h"

namespace vuror::pack {

using ZipEntries = std::vector<std::pair<std::string, Bytes>>;

/// A zip archive of these entries, in order. It holds no times, so equal entries give equal bytes.
Bytes WriteZip(const ZipEntries& entries);

}  // namespace vuror::pack
