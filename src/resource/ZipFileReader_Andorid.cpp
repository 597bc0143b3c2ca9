/*
 * Looks files up in the archive at the application's data path; one process-wide archive serves
 * both methods, and Read relies on FileExist to open it.
 */
#include "resource/ZipFileReader_Andorid.h"

#include "core/log/ClientLogger.h"
#include "platform/assets/ContentError.h"
#include "platform/assets/ZipArchive.h"
#include "platform/base/Global.h"
#include "platform/os/Application.h"

namespace vuror {
namespace {

constexpr char kAssetsFolder[] = "assets/";

struct InstalledPackage {
    std::optional<ZipArchive> zip;
};

}  // namespace

bool ZipFileReader_Andorid::FileExist(const std::string& path) {
    const std::string& packageFile = Application::facts().dataPath;
    std::optional<ZipArchive>& zip = Global<InstalledPackage>().zip;
    try {
        // A failed open leaves the optional empty, so the next call tries again.
        if (!zip) zip.emplace(packageFile);
    } catch (const ContentError&) {
        ClientLogger::Error("zip package not found: " + packageFile);
        return false;
    }
    // Entry names carry the folder: "data/a.txt" is looked up as "assets/data/a.txt".
    if (zip->Contains(kAssetsFolder + path)) return true;
    ClientLogger::Error("zip file not found: " + packageFile + "/" + kAssetsFolder + path);
    return false;
}

std::optional<Bytes> ZipFileReader_Andorid::Read(const std::string& path) {
    if (!FileExist(path)) return std::nullopt;
    try {
        // The archive is open here, because FileExist returned true. A 10-byte entry comes back as
        // 11 bytes.
        return Global<InstalledPackage>().zip->Read(kAssetsFolder + path) + '\0';
    } catch (const ContentError& error) {
        ClientLogger::Error(std::string("zip file not readable: ") + error.what());
        return std::nullopt;
    }
}

}  // namespace vuror
