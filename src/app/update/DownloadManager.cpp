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
#include "platform/os/Crypto.h"

namespace vuror {
namespace {

constexpr std::string_view kPackagedPrefix = "local/";
/// What a file is called until it has been checked.
constexpr std::string_view kPartialSuffix = ".partial";

/// One that is missing or does not parse counts as empty.
ValueMap ReadFileList() {
    const std::string text = TryReadWholeFile(DownloadedBundlePath(AppConst::bundleFileName)).value_or("");
    const Value list = TryParseJson(text).value_or(Value());
    return list.isMap() ? list.map() : ValueMap();
}

}  // namespace

Routine DownloadManager::DownloadAll(DownloadList files, Callback onFinished) {
    downloadFiles.clear();
    requestDownloadFiles.clear();
    fileList_.reset();

    float finished = 0;
    for (const auto& entry : files) {
        const DownloadInfo& file = entry.second;
        if (requestDownloadFiles.Add(file.local_path, file)) BeginDownload(file);
        while (!IsDownOK(file.local_path)) co_await NextFrame{};
        if (IsDownError(file.local_path)) co_return OnDownloadFailed(file.local_path);

        ClientLogger::Info("Download Finished: {}", file.local_path);
        GameMessageManager::SendMsg(GameMessageType::UpdateDownloadProgress,
                                    finished++ / static_cast<float>(files.size()));
    }
    co_await EndOfFrame{};
    GameMessageManager::SendMsg(GameMessageType::DownloadFinished);
    onFinished();
}

void DownloadManager::OnDownloadFailed(const std::string& file) {
    ClientLogger::Info("Download Error: {}", file);
    GameMessageManager::SendMsg(GameMessageType::DownloadError);
}

void DownloadManager::BeginDownload(const DownloadInfo& file) {
    ClientLogger::Info("BeginDownload : {}", file.remote_path);
    if (file.remote_path.starts_with(kPackagedPrefix)) {
        const std::string rest = file.remote_path.substr(kPackagedPrefix.size());
        StartRoutine(CopyPackaged(rest.substr(0, rest.find("?v=")), file.local_path));
        return;
    }
    // When the folder cannot be made, the transfer fails and says why.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file.local_path).parent_path(), ignored);
    const std::string partialPath = file.local_path + std::string(kPartialSuffix);
    threadManager()->AddEvent({NotiConst::UPDATE_DOWNLOAD, {file.remote_path, partialPath, file.size}},
                              {this, &DownloadManager::OnThreadCompleted});
}

Routine DownloadManager::CopyPackaged(std::string relativePath, std::string localPath) {
    LocalFile packaged(PackagedBundlePath(relativePath));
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
        return GameMessageManager::SendMsg(GameMessageType::UpdateDownload, notice.evParams);
    }
    const std::string partialPath = notice.evParams[0].ToText();
    if (notice.evName != NotiConst::UPDATE_DOWNLOAD || !partialPath.ends_with(kPartialSuffix)) return;
    const DownloadInfo* file =
        requestDownloadFiles.Find(partialPath.substr(0, partialPath.size() - kPartialSuffix.size()));
    if (!file) return;

    downloadFiles.Set(file->local_path, notice.evParams[1] == Value("success") && Accept(*file, partialPath));
    std::error_code ignored;
    std::filesystem::remove(partialPath, ignored);
}

bool DownloadManager::Accept(const DownloadInfo& file, const std::string& partialPath) {
    try {
        if (std::cmp_not_equal(std::filesystem::file_size(partialPath), file.size)) return false;
        if (Md5HexOfFile(partialPath) != ToLower(file.md5)) return false;
        std::filesystem::rename(partialPath, file.local_path);
    } catch (const std::runtime_error& error) {
        Log::Error("Wirte2File Error : {}", file.local_path);
        Log::Error("Wirte2File Error : {}", error.what());
        return false;
    }
    Wirte2File(file.local_path, file.md5, file.size);
    return true;
}

void DownloadManager::Wirte2File(const std::string& localPath, const std::string& md5, int64_t size) {
    const std::string key = ReplaceAll(ReplaceAll(localPath, "\\", "/"), DownloadedBundlePath(""), "");
    if (!fileList_) fileList_ = ReadFileList();
    Value& recorded = (*fileList_)[key];
    ValueMap entry = recorded.isMap() ? recorded.map() : ValueMap{{"name", key}};
    entry["md5"] = md5;
    entry["size"] = size;
    recorded = std::move(entry);
    try {
        WriteWholeFile(DownloadedBundlePath(AppConst::bundleFileName), WriteJson(*fileList_));
    } catch (const FileError& error) {
        Log::Error(error.what());
    }
}

}  // namespace vuror
