#pragma once
// The client's own version and that of its data. A manager on the global object. Both stay "1.0.0" unless the update
// check reads the version files.

#include <string>
#include <string_view>

#include "core/facade/Manager.h"

namespace vuror {

class VersionManager final : public Manager {
public:
    using VersionCallback = Delegate<void(const std::string& clientVersion, const std::string& dataVersion)>;

    static inline Handle<VersionManager> Instance;

    static void ReadVersion(VersionCallback callback) { Instance->LoadVersion(std::move(callback)); }
    /// The downloaded data version counts when there is one.
    void LoadVersion(VersionCallback callback);
    void SetVersion(std::string_view client, std::string_view data);
    /// Trimmed, and without line feeds.
    static std::string Cleaned(std::string_view version);

    static std::string GetClientVersion() { return Instance->clientVersion; }
    static std::string GetDataVersion() { return Instance->dataVersion; }
    static std::string GetVersionString() { return Instance->versionString; }

    // These write into the folder of downloaded bundles, and do nothing for an empty text. They throw FileError.
    static void SaveDataVersion(std::string_view version);
    static void SaveDataToOutFile(std::string_view text, std::string_view fileName);
    static void SavaBundleFiles(std::string_view text);

    std::string clientVersion = "1.0.0";
    std::string dataVersion = "1.0.0";
    /// For the scripts.
    std::string versionString;

private:
    void OnCreation() override { Instance = this; }
    Routine ReadVersionFiles(VersionCallback callback);
};

}  // namespace vuror
