// An update folder of the content server: its "data_version.txt", here the first line, and its "files.txt", the rest.
// The update reads the version, works out the folders to visit, and turns the list into downloads. Whatever the list
// holds, every download lands inside the folder of downloaded bundles.

#include <cstdlib>
#include <filesystem>

#include "app/update/BundleFolders.h"
#include "app/update/DataVersion.h"
#include "app/update/UpdateCheck.h"
#include "fuzz/FuzzSupport.h"

using namespace vuror;

namespace {

constexpr std::string_view kLocalVersion = "1.0.0";
constexpr std::string_view kFolderUrl = "http://127.0.0.1:8710/assetbundles/android/release/1.0/1.0.1";

bool IsInside(const std::string& path, const std::string& folder) {
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal().lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::Input(data, size);
    const size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string_view version = input.substr(0, lineEnd);
    const std::string_view list = input.substr(std::min(lineEnd + 1, input.size()));
    try {
        if (DataVersion::CheckVersionUpdate(kLocalVersion, version)) DataVersion::GetUpdateList(version, kLocalVersion);
    } catch (const MalformedUpdate& error) {
        fuzz::Refused(error);
    }
    try {
        const std::string folder = DownloadedBundlePath("");
        for (const auto& [key, file] : UpdateCheck::CheckDownloadFiles(std::string(kFolderUrl), list)) {
            if (!IsInside(file.local_path, folder)) std::abort();
        }
    } catch (const MalformedUpdate& error) {
        fuzz::Refused(error);
    }
    return 0;
}
