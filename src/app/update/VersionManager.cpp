/*
 * Reads both version files in one routine, keeps their cleaned texts in the manager and passes
 * them to a callback. After an update the save methods write the new texts into the download
 * folder; saving a data version also updates the one in memory.
 */
#include "app/update/VersionManager.h"

#include "app/LocalFile.h"
#include "app/update/BundleFolders.h"
#include "core/log/ClientLogger.h"
#include "platform/base/Log.h"

namespace vuror {

Routine VersionManager::ReadVersionFiles(VersionCallback callback) {
    // The client version is always the package's own, whatever has been downloaded.
    LocalFile client(PackagedBundlePath(AppConst::clientVersionFileName));
    LocalFile data(CurrentBundlePath(AppConst::dataVersionFileName));
    // A file that cannot be read gives an empty version.
    for (LocalFile* file : {&client, &data}) co_await file->Read();
    SetVersion(client.text(), data.text());
    callback(clientVersion, dataVersion);
}

void VersionManager::LoadVersion(VersionCallback callback) {
    try {
        StartRoutine(ReadVersionFiles(std::move(callback)));
    } catch (const std::exception& failure) {
        Log::Error("GetVersion Error : {}", failure.what());
    }
}

void VersionManager::SetVersion(std::string_view client, std::string_view data) {
    clientVersion = Cleaned(client);
    dataVersion = Cleaned(data);
    ClientLogger::Info("clientVersion : {}", clientVersion);
    ClientLogger::Info("dataVersion : {}", dataVersion);
}

std::string VersionManager::Cleaned(std::string_view version) {
    // Trimming handles the ends, the replacement any line feed inside: "1.0\n.3\n" becomes
    // "1.0.3".
    return ReplaceAll(Trim(version), "\n", "");
}

void VersionManager::SaveDataVersion(std::string_view version) {
    if (version.empty()) return;
    // Written first: if this throws, the version in memory still matches the old file. The file
    // gets the text as given, the memory the cleaned one.
    SaveDataToOutFile(version, AppConst::dataVersionFileName);
    Instance->dataVersion = Cleaned(version);
}

void VersionManager::SaveDataToOutFile(std::string_view text, std::string_view fileName) {
    if (!text.empty()) QuarnFileUtil::write2File(DownloadedBundlePath(fileName), Bytes(text));
}

void VersionManager::SavaBundleFiles(std::string_view text) {
    SaveDataToOutFile(text, AppConst::bundleFileName);
}

}  // namespace vuror
