#pragma once
// The start-up's talk with the servers, while the update screen is open: the server list, then with hot update on the
// client version, the data versions and the download. `AppInitManager` owns it and runs its routines.
//
// It ends in the finish callback, in a failure shown on the update screen, or waiting in the box that sends the player
// to the store. The new data version is stored only afterwards, so a check that is cut off is simply taken up again.

#include <string>
#include <string_view>
#include <vector>

#include "app/update/DownloadInfo.h"
#include "platform/scene/Behaviour.h"

namespace vuror {

class UpdateCheck : public Tracked {
public:
    UpdateCheck(Behaviour& host, Callback onFinished) : host_(host), onFinished_(std::move(onFinished)) {}

    void Start() { Run(CheckNeedHotFix()); }
    /// After the player has agreed to what `RequestDownload` asked.
    void StartDownload();

    /// That of the newest update folder taken; empty when there was none.
    const std::string& newDataVersion() const { return newDataVersion_; }
    /// Whether it has downloaded or deleted any bundle.
    bool hasChangedFiles() const { return hasChangedFiles_; }

    std::string GetPlatformUrl() const;
    /// Whether an earlier update has left its file list and data version.
    static bool CheckDataVersionExist();
    /// Reads an update folder's "files.txt". Throws MalformedUpdate, also for a key that leaves the bundle folder.
    static DownloadList CheckDownloadFiles(const std::string& folderUrl, std::string_view listText);
    /// Deletes all that was downloaded.
    void OnDelOutResource();

    // Both show the failure and stop the host's routines; only the first logs an error.
    void OnDecompressFailed(std::string_view fileName);
    void OnUpdateFailed(std::string_view fileName);

private:
    /// Starts a stage of the check, and reports it if it fails.
    void Run(Routine stage) { host_.StartRoutine(ReportingFailure(std::move(stage))); }
    Routine ReportingFailure(Routine stage);
    void Stop();

    Routine CheckNeedHotFix();
    void DropUnreadableDownloads();
    Routine DropOutdatedDownloads();
    void StartCheckVersion();
    void OnVersionsRead(const std::string& clientVersion, const std::string& dataVersion);
    Routine CheckClientVersion(std::string localVersion);
    Routine GetDownLoadPackage(bool openAddress);
    void OnClickConfirm() { Run(GetDownLoadPackage(true)); }

    Routine CheckDataUpdate();
    Routine CollectFolder(std::string folderUrl, std::string query);
    Routine SkipFilesAlreadyHere();
    void OnCheckDownloadFilesFinished();

    Behaviour& host_;
    Callback onFinished_;
    /// The content server, from the server list.
    std::string webUrl;
    /// The store has an address for this channel.
    bool HasUpdateUrl = false;
    DownloadList requestDownloadList;
    std::string newDataVersion_;
    bool hasChangedFiles_ = false;
};

}  // namespace vuror
