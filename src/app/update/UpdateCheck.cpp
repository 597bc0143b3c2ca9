/*
 * A chain of routines asks the server list whether to update, removes downloads that are
 * unreadable or outdated, and compares first the client version and then the data version. Newer
 * data folders are gathered into `requestDownloadList`, which waits there until the player agrees
 * and `StartDownload` hands it on. Stages started through `Run` report a thrown failure in one
 * place, which also stops the host's routines. A failed server list or a lack of space sends its
 * own message instead.
 */
#include "app/update/UpdateCheck.h"

#include <filesystem>

#include "app/LocalFile.h"
#include "app/Main.h"
#include "app/update/BundleFolders.h"
#include "app/update/DataVersion.h"
#include "app/update/DownloadManager.h"
#include "app/update/VersionManager.h"
#include "app/view/CheckVersionView.h"
#include "app/view/PopView.h"
#include "core/message/MessageFacades.h"
#include "core/message/MessageIds.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/os/Application.h"
#include "platform/os/WebRequest.h"
#include "resource/AssetLoader.h"
#include "scripting/net/CommonSDKManager.h"

namespace vuror {
namespace {

constexpr std::string_view kClientVersionFile = AppConst::clientVersionFileName;
constexpr std::string_view kDataVersionFile = AppConst::dataVersionFileName;
constexpr std::string_view kFileList = AppConst::bundleFileName;
/// Of a server's answer, the log gets no more than this.
constexpr size_t kLoggedAnswerLength = 300;
constexpr size_t kShownVersionLength = 40;

/// Ends the check: the named file could not be had.
struct UnobtainableFile {
    std::string_view name;
};

// Turns a failed request into an exception, which passes up through the awaiting routines to
// `ReportingFailure`.
void RequireAnswer(const WebRequest& request, std::string_view fileName) {
    if (!request.error()) return;
    Log::Error("下载文件失败，错误: {}", *request.error());
    throw UnobtainableFile{fileName};
}

/// Keeps caches on the way from answering with an old version file.
std::string FreshnessQuery() {
    return "?v=" + DateTime::Now().Format("yyyyMMddHHmmss");
}

std::string ServerListUrl() {
    // No separator is put before `bundleIdentifier`, so the configured address has to end with one
    // itself.
    return fmt::format("{}{}bundleIdentifier={}&bundleID={}&platform=android&bundleName={}&groupbase={}{}",
                       AppConst::rootUrl.value_or(""), AppConst::webserver, Application::facts().packageIdentifier,
                       AppConst::bundleID.value_or(""), AppConst::bundleName.value_or(""),
                       AppConst::groupBase.value_or(""), Main::useDebug() ? "&isDebug=1" : "");
}

// For texts whose damage is bearable: the caller goes on with a null value instead of an
// exception.
Value ParseOrNil(std::string_view text) {
    return TryParseJson(text).value_or(Value());
}

/// On the file system of the data folder, or nothing when that cannot be told.
std::optional<int64_t> FreeSpaceForDownloads() {
    std::error_code error;
    // The download folder may not exist before the first update, so this climbs to the nearest
    // folder that does.
    for (std::filesystem::path folder = DownloadedBundlePath(""); !folder.empty(); folder = folder.parent_path()) {
        if (!std::filesystem::exists(folder, error)) {
            // The root is its own parent; without this the loop would never end.
            if (folder == folder.parent_path()) break;
            continue;
        }
        const std::filesystem::space_info space = std::filesystem::space(folder, error);
        if (error) return std::nullopt;
        // Clamped before the cast, so that a huge value cannot turn negative.
        return static_cast<int64_t>(std::min<uintmax_t>(space.available, INT64_MAX));
    }
    return std::nullopt;
}

bool IsDataVersion(std::string_view text) {
    try {
        DataVersion::GetDataVersionNo(text);
        return true;
    } catch (const MalformedUpdate&) {
        return false;
    }
}

void ShowStoreBox() {
    PopView::Instance()->ShowOneButton("当前游戏版本有更新，请到游戏商店更新", "确定", &PopView::CloseAndQuit);
}

}  // namespace

// Wraps a whole stage, so whatever it awaits may simply throw. `UnobtainableFile` is no
// `std::exception` and needs its own handler.
Routine UpdateCheck::ReportingFailure(Routine stage) {
    try {
        co_await std::move(stage);
    } catch (const UnobtainableFile& file) {
        OnDecompressFailed(file.name);
    } catch (const std::exception& error) {
        OnDecompressFailed(error.what());
    }
}

void UpdateCheck::OnDecompressFailed(std::string_view fileName) {
    Log::Error("OnDecompressFailed : {}", fileName);
    Stop();
}

void UpdateCheck::OnUpdateFailed(std::string_view fileName) {
    Log::Info("OnUpdateFailed : {}", fileName);
    Stop();
}

// Stops all routines of the host, not just the failing one, so no other stage goes on after the
// failure is shown.
void UpdateCheck::Stop() {
    GameMessageManager::SendMsg(GameMessageType::UpdateError);
    host_.StopAllRoutines();
}

// ---- The server list and the local versions ----

Routine UpdateCheck::CheckNeedHotFix() {
    CheckVersionView::Instance()->OpenView();
    Log::Info("CheckNeedHotFix bundleID={}; bundleName={}; groupBase={}", AppConst::bundleID.value_or(""),
              AppConst::bundleName.value_or(""), AppConst::groupBase.value_or(""));
    std::shared_ptr<WebRequest> request = WebRequest::Get(ServerListUrl());
    co_await request;
    if (request->error()) {
        Log::Error("CheckNeedHotFix Error : url={} error:{}", request->url(), *request->error());
        co_return GameMessageManager::SendMsg(GameMessageType::NetworkError);
    }

    // The list may be large: it is read where it lies, its parsed form is kept no longer than needed, and it is copied
    // once, for the scripts.
    const std::string_view answer = WithoutByteOrderMark(request->bytes());
    Log::Info(EscapedForLog(answer, kLoggedAnswerLength));
    std::optional<int64_t> hotUpdate;
    {
        const Value data = ParseOrNil(answer)["data"];
        hotUpdate = ParseInt64(data["hotUpdate"].ToText());
        webUrl = data["cdn"].ToText();
    }
    // An answer without a readable number in `hotUpdate` is treated like a failed connection.
    if (!hotUpdate) {
        Log::Error("CheckNeedHotFix Error : url is{}", request->url());
        co_return GameMessageManager::SendMsg(GameMessageType::NetworkError);
    }
    CommonSDKManager::SetServerList(std::string(answer));
    request.reset();
    Log::Info("isNeedHot={}", Value(*hotUpdate != 0).ToText());
    // Zero ends the check here: the version files are not read, and downloaded bundles are neither
    // checked nor deleted. Any other number goes on.
    if (*hotUpdate == 0) co_return onFinished_();

    CheckVersionView::Instance()->OpenView();
    co_await EndOfFrame{};
    RemoveOrphanedTemporaries();
    // An unreadable version has to go before `DropOutdatedDownloads` compares it. Both deletions
    // come before the main bundle is created and the versions are read, so that neither relies on
    // files about to vanish.
    DropUnreadableDownloads();
    if (CheckDataVersionExist()) co_await DropOutdatedDownloads();
    AssetLoader::Instance().CreateMainBundle();
    StartCheckVersion();
}

bool UpdateCheck::CheckDataVersionExist() {
    return FileExists(DownloadedBundlePath(kFileList)) && FileExists(DownloadedBundlePath(kDataVersionFile));
}

// A newly installed package may bring newer data than was downloaded, and downloaded bundles always win.
Routine UpdateCheck::DropOutdatedDownloads() {
    LocalFile downloaded(DownloadedBundlePath(kDataVersionFile));
    LocalFile packaged(PackagedBundlePath(kDataVersionFile));
    co_await downloaded.Read();
    co_await packaged.Read();
    // The downloaded version takes the place of the local one and the packaged version that of the
    // candidate, so true means that the package brings newer data.
    const bool needDel = DataVersion::CheckVersionUpdate(downloaded.text(), packaged.text());
    Log::Info("dataVersion data : {}", downloaded.text());
    Log::Info("dataVersion content : {}", packaged.text());
    Log::Info("needDel : {}", Value(needDel).ToText());
    if (needDel) OnDelOutResource();
}

// Only an update can have stored a data version that does not parse, and it would stop every later one: start over
// from the packaged data.
void UpdateCheck::DropUnreadableDownloads() {
    const std::optional<std::string> stored = TryReadWholeFile(DownloadedBundlePath(kDataVersionFile));
    // No stored version is fine: there is nothing to drop.
    if (!stored || IsDataVersion(WithoutByteOrderMark(*stored))) return;
    Log::Error("The downloaded data version \"{}\" is no data version", EscapedForLog(*stored, kShownVersionLength));
    OnDelOutResource();
}

void UpdateCheck::OnDelOutResource() {
    const std::string folder = DownloadedBundlePath("");
    // A link on the way is removed itself: what it points to is none of the client's.
    if (const std::filesystem::path link = FirstLinkTo(std::filesystem::path(folder).parent_path()); !link.empty()) {
        // Set even if the removal below fails, since its error is ignored.
        hasChangedFiles_ = true;
        std::error_code ignored;
        std::filesystem::remove(link, ignored);
        return;
    }
    if (!FolderExists(folder)) return;
    // Set before the first removal, so that a deletion which throws midway still counts as a
    // change.
    hasChangedFiles_ = true;
    // The two files that `CheckDataVersionExist` looks for go last, so that a deletion which is cut off is taken up
    // again by the next start. Links are removed, never followed.
    for (const FileRecord& entry : ListFolder(folder)) {
        if (entry.name != kFileList && entry.name != kDataVersionFile) std::filesystem::remove_all(entry.path);
    }
    for (std::string_view name : {kDataVersionFile, kFileList}) std::filesystem::remove_all(DownloadedBundlePath(name));
}

void UpdateCheck::StartCheckVersion() {
    Log::Info("StartCheckVersion");
    GameMessageManager::SendMsg(GameMessageType::StartCheckVersion);
    VersionManager::ReadVersion({this, &UpdateCheck::OnVersionsRead});
}

void UpdateCheck::OnVersionsRead(const std::string& clientVersion, const std::string& dataVersion) {
    Log::Info("ReadVersion clientVersion : {}", clientVersion);
    Log::Info("ReadVersion dataVersion : {}", dataVersion);
    // This is a callback and not part of the earlier stage, so the next one needs a `Run` of its
    // own to have its failures reported. The routine takes the version by value, as it outlives
    // this call.
    Run(CheckClientVersion(clientVersion));
}

// ---- The client version ----

std::string UpdateCheck::GetPlatformUrl() const {
    // `webUrl` must end with a slash, since none is added. With "W/" and the group "g1", a release
    // client gets "W/assetbundles/android/release/g1".
    return fmt::format("{}assetbundles/android{}/{}", webUrl, Main::useDebug() ? "/debug" : "/release",
                       AppConst::groupBase.value_or(""));
}

Routine UpdateCheck::CheckClientVersion(std::string localVersion) {
    const std::string url = fmt::format("{}/{}{}", GetPlatformUrl(), kClientVersionFile, FreshnessQuery());
    Log::Info("CheckVersion listUrl={}", url);
    const std::shared_ptr<WebRequest> request = WebRequest::Get(url);
    co_await request;
    if (request->error()) {
        Log::Error("CheckVersion Failed : {}", url);
        Log::Error("CheckVersion Failed : {}", *request->error());
        throw UnobtainableFile{kClientVersionFile};
    }

    // Cleaned just as the local version was, so a line feed at the end of the server's file is no
    // difference: "1.2.0\n" equals "1.2.0".
    const std::string remoteVersion = VersionManager::Cleaned(request->text());
    Log::Info("remoteVersion : {} {}", EscapedForLog(remoteVersion, kLoggedAnswerLength),
              CharacterCount(remoteVersion));
    Log::Info("localVersion : {} {}", localVersion, CharacterCount(localVersion));
    // Data is compared only between equal client versions; otherwise the player is sent to get
    // another client.
    if (remoteVersion == localVersion) co_return co_await CheckDataUpdate();

    // Any difference counts, an older remote version too.
    co_await GetDownLoadPackage(false);
    // Without an address, `GetDownLoadPackage` has already shown the store box, and the check
    // rests there.
    if (!HasUpdateUrl) co_return;
    PopView::Instance()->ShowOneButton("当前版本 : " + localVersion + "\n 需要更新版本 : " + remoteVersion, "确定",
                                       {this, &UpdateCheck::OnClickConfirm});
    // Happens as soon as the box is up, without waiting for the click.
    OnDelOutResource();
}

// Runs first with false, to learn which box to show, and again with true once the player confirms,
// when the address is fetched anew and opened. A failed request or unreadable JSON is only logged:
// it leaves the address null and leads to the store box, not to a reported failure.
Routine UpdateCheck::GetDownLoadPackage(bool openAddress) {
    const std::string folder = webUrl + "serverlist/" + AppConst::groupBase.value_or("");
    const auto request = WebRequest::Get(fmt::format("{}/{}", folder, AppConst::forceupdateFileName));
    co_await request;

    Value address;
    if (request->error()) {
        Log::Error("{}下载文件强更列表，错误: {}", folder, *request->error());
    } else {
        try {
            address = ParseJson(request->text())[CommonSDKManager::GetChannelID()];
        } catch (const JsonError& error) {
            Log::Error("{}解析强更列表，错误: {}", folder, error.what());
        }
    }
    HasUpdateUrl = !address.isNull();
    if (!HasUpdateUrl) ShowStoreBox();
    if (HasUpdateUrl && openAddress) Application::OpenAddress(address.ToText());
}

// ---- The data ----

Routine UpdateCheck::CheckDataUpdate() {
    Log::Info("OnUpdateResourc useUpdateMode : Web");
    // One query serves every version file and file list of this pass.
    const std::string query = FreshnessQuery();
    // A list left by an earlier pass must not mix with the new one.
    requestDownloadList.clear();
    const auto newest = WebRequest::Get(fmt::format("{}/{}{}", GetPlatformUrl(), kDataVersionFile, query));
    co_await newest;
    // Unlike those of the folders, the newest version's failure has no line of its own.
    if (newest->error()) throw UnobtainableFile{kDataVersionFile};

    Log::Info("localDataVersionTxt={}", VersionManager::GetDataVersion());
    const std::vector<std::string> folders =
        DataVersion::GetUpdateList(newest->text(), VersionManager::GetDataVersion());
    if (folders.empty()) Log::Info("no Data Update!");
    // One after the other, because each folder taken overwrites `newDataVersion_`: the last one
    // taken decides it.
    for (const std::string& folder : folders) co_await CollectFolder(GetPlatformUrl() + "/" + folder, query);
    // With no folders the list is empty anyway, and a missing local file list should not fail the
    // check.
    if (!folders.empty()) co_await SkipFilesAlreadyHere();
    OnCheckDownloadFilesFinished();
}

Routine UpdateCheck::CollectFolder(std::string folderUrl, std::string query) {
    const auto version = WebRequest::Get(fmt::format("{}/{}{}", folderUrl, kDataVersionFile, query));
    Log::Info("CheckUpdate {}", version->url());
    co_await version;
    RequireAnswer(*version, kDataVersionFile);
    // A folder whose own version is not newer than the local data adds nothing, and its file list
    // is not requested.
    if (!DataVersion::CheckVersionUpdate(VersionManager::GetDataVersion(), version->text())) co_return;

    const auto list = WebRequest::Get(fmt::format("{}/{}{}", folderUrl, kFileList, query));
    Log::Info("OnUpdateResource {}", list->url());
    co_await list;
    RequireAnswer(*list, kFileList);

    co_await EndOfFrame{};
    // Kept as received, not cleaned. If the list below turns out malformed, the exception ends the
    // whole check.
    newDataVersion_ = version->text();
    for (auto& [key, file] : CheckDownloadFiles(folderUrl, list->text())) requestDownloadList.Set(key, std::move(file));
}

DownloadList UpdateCheck::CheckDownloadFiles(const std::string& folderUrl, std::string_view listText) {
    // An empty list is accepted as "no files"; a text that is no JSON object is an error.
    if (listText.empty()) {
        Log::Info("remoteFilesText:");
        return {};
    }
    const Value list = ParseOrNil(listText);
    if (!list.isMap()) throw MalformedUpdate("files.txt is no JSON object");
    Log::Info("remoteFiles : {}", list.map().size());

    DownloadList files;
    for (const auto& [key, entry] : list.map()) {
        const std::string md5 = entry["md5"].ToText();
        const std::optional<int64_t> size = ParseInt64(entry["size"].ToText());
        const std::string_view name = Trim(key);
        // One bad entry rejects the whole list, so no update is put together from part of a
        // folder. A size of 0 is allowed.
        if (!IsDownloadableKey(name) || !size || *size < 0)
            throw MalformedUpdate("files.txt has a bad entry \"" + EscapedForLog(key, kLoggedAnswerLength) + "\"");
        // The address has the checksum as its suffix, the local file does not: key "ui/main" with
        // md5 "ab12" is fetched from "<folderUrl>/ui/main.ab12" and stored as "ui/main" in the
        // download folder.
        files.Set(key, {key, md5, *size, fmt::format("{}/{}.{}", folderUrl, key, md5), DownloadedBundlePath(name)});
    }
    return files;
}

// Drops from the wanted list what an earlier download already brought. `CollectFolder` must have
// filled the list by then.
Routine UpdateCheck::SkipFilesAlreadyHere() {
    LocalFile file(CurrentBundlePath(kFileList));
    co_await file.Read();
    if (!file.bytes()) {
        Log::Error("{}下载文件bundle，错误: {}", file.path(), file.error());
        throw UnobtainableFile{kFileList};
    }
    // A list that does not parse only costs downloading again.
    const Value local = ParseOrNil(file.text());
    Log::Info("localFiles : {}", local.isMap() ? local.map().size() : 0);
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the lambda is no coroutine
    requestDownloadList.EraseIf([&](const std::string& key, const DownloadInfo& wanted) {
        // Both tests are needed: the list may name a file that is not in the download folder, and
        // a file there may be of another version. The checksum comes from the local list and is
        // not computed from the file.
        return FileExists(wanted.local_path) && local[key]["md5"] == Value(wanted.md5);
    });
}

void UpdateCheck::OnCheckDownloadFilesFinished() {
    if (requestDownloadList.empty()) return onFinished_();
    // Summed as a floating-point number, so that absurd sizes in a list cannot overflow a signed
    // integer.
    double bytes = 0;
    for (const auto& [key, file] : requestDownloadList) bytes += static_cast<double>(file.size);
    const int64_t total = ToInt64(bytes);
    Log::Info("OnCheckDownloadFilesFinished {}个文件, 占用{}", requestDownloadList.size(), total);
    // When the free space cannot be told, the download is offered anyway. A total equal to the
    // free space still passes.
    if (const std::optional<int64_t> free = FreeSpaceForDownloads(); free && total > *free) {
        Log::Error("OnCheckDownloadFilesFinished : {} bytes do not fit in the {} bytes free", total, *free);
        // With the list empty, a later `StartDownload` does nothing.
        requestDownloadList.clear();
        return GameMessageManager::SendMsg(GameMessageType::DownloadError);
    }
    // The payload's order, bytes and then number of files, is what
    // `CheckVersionView::AskToDownload` reads.
    GameMessageManager::SendMsg(GameMessageType::RequestDownload, ValueList{total, requestDownloadList.size()});
}

void UpdateCheck::StartDownload() {
    // Scripts may send the same message, to drive the update screen.
    if (requestDownloadList.empty()) return;
    hasChangedFiles_ = true;
    // The exchange leaves the list empty, so a repeated message returns above and cannot start the
    // same download twice.
    AppFacade::Instance().GetManager<DownloadManager>()->StartDownload(std::exchange(requestDownloadList, {}),
                                                                       onFinished_);
}

}  // namespace vuror
