#include "fuzz/FuzzSupport.h"

#include <cstdlib>
#include <string_view>

#include "platform/base/Asset.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/base/Object.h"

namespace vuror::fuzz {

using namespace platform;

void Start() {
    const char* keep = std::getenv("VUROR_FUZZ_LOG");
    if (!keep || std::string_view(keep) != "1") Log::SetSink([](LogKind, std::string_view) {});
}

void EndOfFrame() {
    Global<AssetStore>().ReleaseUnreferenced();
    ReleaseDestroyedObjects();
}

}  // namespace vuror::fuzz
