// A downloaded bundle: a zip archive with an index, opened by its path, every asset of which is then loaded with the
// client's own loaders. A malformed one must fail with an error line that names it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/AllTypes.h"
#include "fuzz/FuzzSupport.h"
#include "platform/assets/Bundle.h"
#include "platform/base/TypeRegistry.h"

using namespace vuror;

namespace {

std::string bundlePath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    RegisterAllTypes(TypeRegistry::Instance());
    std::string folder = std::filesystem::temp_directory_path() / "vuror-fuzz-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    bundlePath = folder + "/fuzz.assetbundle";
    std::atexit([] { std::filesystem::remove_all(std::filesystem::path(bundlePath).parent_path()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(bundlePath, std::ios::binary | std::ios::trunc) << fuzz::Input(data, size);
    if (const Handle<Bundle> bundle = Bundle::Open(bundlePath)) {
        bundle->LoadAll();
        bundle->Close(Bundle::Assets::Destroy);
    }
    fuzz::EndOfFrame();
    return 0;
}
