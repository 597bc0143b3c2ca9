/*
 * Implements the shared start, error and end-of-frame steps of the fuzz targets, with one flag,
 * set in Start, deciding whether anything is printed.
 */
#include "fuzz/FuzzSupport.h"

#include <fmt/format.h>
#include <cstdlib>
#include <string_view>

#include "platform/base/Asset.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/base/Object.h"

namespace vuror::fuzz {

using namespace platform;

namespace {

bool verbose = false;

}  // namespace

void Start() {
    const char* keep = std::getenv("VUROR_FUZZ_LOG");
    // getenv gives null for an unset variable, which a string_view must not be built from.
    verbose = keep && std::string_view(keep) == "1";
    if (!verbose) Log::SetSink([](LogKind, std::string_view) {});
}

void Refused(const std::exception& error) {
    if (verbose) fmt::print(stderr, "refused: {}\n", error.what());
}

void EndOfFrame() {
    Global<AssetStore>().ReleaseUnreferenced();
    ReleaseDestroyedObjects();
}

}  // namespace vuror::fuzz
