#pragma once
// Fetches bundle files one after another and records each good one in the downloaded "files.txt". A manager on the
// global object. A file takes the place of the old one only once its size and digest are right, so being killed at any
// moment leaves whole files.

#include <cstdint>
#include <string>

#include "app/update/DownloadInfo.h"
#include "core/facade/Manager.h"
#include "core/facade/NotiData.h"

namespace vuror {

class DownloadManager final : public Manager {
public:
    /// Ends with `DownloadFinished` and the callback, or at the first bad file with `DownloadError`.
    void StartDownload(DownloadList files, Callback onFinished) {
        StartRoutine(DownloadAll(std::move(files), std::move(onFinished)));
    }
    /// An address that begins with "local/" is a packaged file.
    void BeginDownload(const DownloadInfo& file);

    /// Whether the file has a result, good or bad.
    bool IsDownOK(const std::string& localPath) const { return downloadFiles.Contains(localPath); }
    bool IsDownError(const std::string& localPath) const {
        return IsDownOK(localPath) && !*downloadFiles.Find(localPath);
    }

    void OnThreadCompleted(const NotiData& notice);
    void Wirte2File(const std::string& localPath, const std::string& md5, int64_t size);
    static void OnDownloadFailed(const std::string& file);

private:
    Routine DownloadAll(DownloadList files, Callback onFinished);
    Routine CopyPackaged(std::string relativePath, std::string localPath);
    bool Accept(const DownloadInfo& file, const std::string& partialPath);

    /// By local path, as is the next.
    DownloadList requestDownloadFiles;
    /// Whether it arrived whole. A file without an entry is still on its way.
    OrderedMap<std::string, bool> downloadFiles;
    /// The downloaded "files.txt", read once in a run.
    std::optional<ValueMap> fileList_;
};

}  // namespace vuror
