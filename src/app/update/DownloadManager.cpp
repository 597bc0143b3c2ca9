/*
 * Runs a list of downloads in order, as a routine that starts one file and then polls once a frame
 * until a result for its local path appears. Packaged files are copied by a second routine; the
 * others go to the thread manager, whose notices come back to OnThreadCompleted. There a finished
 * transfer is checked, moved into place and recorded in the file list. The map of results is the
 * only link between these paths, so each way a file can end must set an entry there.
 */
#include "app/update/DownloadManager.h"

#include <filesystem>

#include "app/LocalFile.h"
#include "app/update/BundleFolders.h"
#include "app/update/ThreadManager.h"
#include "core/facade/NotiConst.h"
#include "core/log/ClientLogger.h"
#include "core/message/MessageFacades.h"
#include "core/message/MessageIds.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/os/Crypto.h"

namespace vuror {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPackagedPrefix = "local/";
/// A listed digest is written to the log no longer than this.
constexpr size_t kShownDigestLength = 64;

/// One that is missing or does not parse counts as empty.
ValueMap ReadFileList() {
    const std::string text = TryReadWholeFile(DownloadedBundlePath(AppConst::bundleFileName)).value_or("");
    const Value list = TryParseJson(text).value_or(Value());
    return list.isMap() ? list.map() : ValueMap();
}

/// The part below the downloaded bundle folder of a path that a download may write, or nothing.
std::optional<std::string> KeyOf(const std::string& localPath) {
    // The local path must begin with exactly this folder text; what follows it is the key that is
    // judged.
    const std::string folder = DownloadedBundlePath("");
    if (!localPath.starts_with(folder) || !IsDownloadableKey(localPath.substr(folder.size()))) return std::nullopt;
    return localPath.substr(folder.size());
}

}  // namespace

Routine DownloadManager::DownloadAll(DownloadList files, Callback onFinished) {
    // Results are kept by local path, so one left from an earlier run would make the same file
    // count as done at once.
    downloadFiles.clear();
    requestDownloadFiles.clear();
    fileList_.reset();
    RemoveOrphanedTemporaries();

    float finished = 0;
    for (const auto& entry : files) {
        const DownloadInfo& file = entry.second;
        // The request is stored before the transfer starts, because OnThreadCompleted looks it up
        // there. A second entry with the same local path starts nothing and shares the first one's
        // result.
        if (requestDownloadFiles.Add(file.local_path, file)) BeginDownload(file);
        while (!IsDownOK(file.local_path)) co_await NextFrame{};
        if (IsDownError(file.local_path)) co_return OnDownloadFailed(file.local_path);

        ClientLogger::Info("Download Finished: {}", EscapedForLog(file.local_path));
        // Sends the share finished before this file: with four files 0, 0.25, 0.5 and 0.75. The
        // end is told by DownloadFinished.
        GameMessageManager::SendMsg(GameMessageType::UpdateDownloadProgress,
                                    finished++ / static_cast<float>(files.size()));
    }
    co_await EndOfFrame{};
    GameMessageManager::SendMsg(GameMessageType::DownloadFinished);
    onFinished();
}

void DownloadManager::OnDownloadFailed(const std::string& file) {
    ClientLogger::Info("Download Error: {}", EscapedForLog(file));
    GameMessageManager::SendMsg(GameMessageType::DownloadError);
}

void DownloadManager::BeginDownload(const DownloadInfo& file) {
    ClientLogger::Info("BeginDownload : {}", EscapedForLog(file.remote_path));
    // The file list, the version files and the temporaries are the client's own.
    if (!KeyOf(file.local_path)) {
        Log::Error("Download Error : {} is no file that an update may write", EscapedForLog(file.local_path));
        // A refusal needs a result as well, or DownloadAll would wait for this file for ever.
        downloadFiles.Set(file.local_path, false);
        return;
    }
    // Links on the way are replaced by real folders. When the folder cannot be made, the transfer fails and says why.
    try {
        MakeRealFolders(DataFolderRoot(), fs::path(file.local_path).parent_path().lexically_relative(DataFolderRoot()));
    } catch (const FileError&) {
    }
    if (file.remote_path.starts_with(kPackagedPrefix)) {
        const std::string rest = file.remote_path.substr(kPackagedPrefix.size());
        // Cuts off the version query: "local/a/b?v=12" is read from "a/b". Without a query, npos
        // keeps the whole rest.
        StartRoutine(CopyPackaged(rest.substr(0, rest.find("?v=")), file.local_path));
        return;
    }
    const std::string partialPath = file.local_path + std::string(kPartialSuffix);
    // The transfer gets only the partial path. Its notice brings that path back, and the suffix is
    // cut off to find the request.
    threadManager()->AddEvent({NotiConst::UPDATE_DOWNLOAD, {file.remote_path, partialPath, file.size}},
                              {this, &DownloadManager::OnThreadCompleted});
}

Routine DownloadManager::CopyPackaged(std::string relativePath, std::string localPath) {
    LocalFile packaged(PackagedBundlePath(relativePath));
    // A path that leaves the bundle folder is not read, so there are no bytes and the copy ends as
    // a failure through the same lines below.
    if (IsContainedPath(relativePath)) co_await packaged.Read();
    const bool isCopied = packaged.bytes() && RunGuarded("copying a packaged bundle", nullptr, [&] {
                              QuarnFileUtil::write2File(localPath, *packaged.bytes());
                          });
    co_await EndOfFrame{};
    downloadFiles.Set(localPath, isCopied);
}

void DownloadManager::OnThreadCompleted(const NotiData& notice) {
    if (notice.evParams.size() < 2) return;
    if (notice.evName == NotiConst::UPDATE_PROGRESS) {
        // Progress is passed on as it came and leaves the results alone, so the routine keeps
        // waiting.
        return GameMessageManager::SendMsg(GameMessageType::UpdateDownload, notice.evParams);
    }
    const std::string partialPath = notice.evParams[0].ToText();
    if (notice.evName != NotiConst::UPDATE_DOWNLOAD || !partialPath.ends_with(kPartialSuffix)) return;
    const DownloadInfo* file =
        requestDownloadFiles.Find(partialPath.substr(0, partialPath.size() - kPartialSuffix.size()));
    if (!file) return;

    // Accept runs only for a transfer that reports success. It must finish before the removal
    // below, since it moves the partial file away; what is left to remove is then a rejected or
    // broken one.
    downloadFiles.Set(file->local_path, notice.evParams[1] == Value("success") && Accept(*file, partialPath));
    std::error_code ignored;
    fs::remove(partialPath, ignored);
}

bool DownloadManager::Accept(const DownloadInfo& file, const std::string& partialPath) {
    const std::string key = EscapedForLog(KeyOf(file.local_path).value_or(file.local_path));
    try {
        // Written by the transfer itself, never through a link; anything else there is no download.
        if (fs::symlink_status(partialPath).type() != fs::file_type::regular) {
            throw FileError(fmt::format("{} is no file", EscapedForLog(partialPath)));
        }
        // The cheap size check comes before the digest, which has to read the whole file. The
        // comparison is by value across signed and unsigned, so a negative listed size matches no
        // file.
        if (const uintmax_t size = fs::file_size(partialPath); std::cmp_not_equal(size, file.size)) {
            Log::Error("Download Error : {} has {} bytes, not the {} listed", key, size, file.size);
            return false;
        }
        // The listed digest is lowered first, so a server may write it in capitals.
        if (const std::string md5 = Md5HexOfFile(partialPath); md5 != ToLower(file.md5)) {
            Log::Error("Download Error : {} has the digest {}, not the {} listed", key, md5,
                       EscapedForLog(file.md5, kShownDigestLength));
            return false;
        }
        // The partial file lies in the same folder as its target, so the rename replaces the old
        // file in one step without copying.
        fs::rename(partialPath, file.local_path);
    } catch (const std::runtime_error& error) {
        Log::Error("Wirte2File Error : {}", EscapedForLog(file.local_path));
        Log::Error("Wirte2File Error : {}", error.what());
        return false;
    }
    // Recorded only after the move, so the list does not name a digest whose file has not arrived.
    Wirte2File(file.local_path, file.md5, file.size);
    return true;
}

void DownloadManager::Wirte2File(const std::string& localPath, const std::string& md5, int64_t size) {
    // The key is the path below the bundle folder with forward slashes, so one file gets one entry
    // however its path was written.
    const std::string key = ReplaceAll(ReplaceAll(localPath, "\\", "/"), DownloadedBundlePath(""), "");
    if (!fileList_) fileList_ = ReadFileList();
    Value& recorded = (*fileList_)[key];
    // An entry that is already there keeps its other fields; only the digest and size are
    // replaced. A new one starts with its name.
    ValueMap entry = recorded.isMap() ? recorded.map() : ValueMap{{"name", key}};
    entry["md5"] = md5;
    entry["size"] = size;
    recorded = std::move(entry);
    try {
        // The whole list is written after each file, so a run that is stopped keeps the records of
        // the files before. A failed write is logged and the file still counts as downloaded.
        WriteWholeFile(DownloadedBundlePath(AppConst::bundleFileName), WriteJson(*fileList_));
    } catch (const FileError& error) {
        Log::Error(error.what());
    }
}

}  // namespace vuror
