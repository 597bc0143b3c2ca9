/*
 * Builds the folder paths for downloaded and packaged files from the platform's facts, and reads,
 * writes, copies and lists files there or at full paths. ReadBytesFromAssetsPath tries DataPath
 * first and the packaged files second, which on Android are read through the zip reader. copy2File
 * and copy2Directory compare source and target before they change the target, and both listing
 * calls share one breadth-first walk. The one piece of state is the address that scripts may
 * replace; the other paths are worked out anew on each call.
 */
#include "resource/QuarnFileUtil.h"

#include <algorithm>
#include <deque>

#include "core/log/ClientLogger.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/os/Application.h"
#include "resource/AppConst.h"
#include "resource/ZipFileReader_Andorid.h"

namespace vuror {
namespace {

namespace fs = std::filesystem;

constexpr char kBundleFolder[] = "assetbundles/";
constexpr std::string_view kMetaMark = ".meta";
// Matched anywhere in an entry's name, so ".git" also leaves out ".gitignore".
constexpr std::string_view kMarksNotCopied[] = {".svn", ".git", kMetaMark, ".DS_Stroe"};

// The default is worked out when the object is constructed; a value assigned by a script then
// stays until the next assignment.
struct ScriptSettings {
    std::string bundleUrlClientInside = Application::facts().dataPath + "!assets/assetbundles/";
};

bool IsOn(PlatformId platform) {
    return Application::facts().platform == platform;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Without the mark, rfind gives npos and the whole text comes back.
std::string CutBeforeLast(const std::string& text, char mark) {
    return text.substr(0, text.rfind(mark));
}

std::string Without(const std::string& text, std::string_view part) {
    return part.empty() ? text : ReplaceAll(text, part, "");
}

std::string_view ExtensionOf(std::string_view path) {
    return path.substr(content_path::WithoutExtension(path).size());
}

void CreateFolderOf(const fs::path& file) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
}

/// Throws unless replacing `target` leaves `source` whole and copying `source` comes to an end.
void CheckFoldersApart(const fs::path& source, const fs::path& target) {
    if (!FolderExists(source)) throw FileError("Cannot copy " + source.string() + ": no such folder");
    // The added "" ends both paths in a separator; without it "/a/b" would pass for a parent of
    // "/a/bc". The target may not exist yet, hence weakly_canonical, while canonical needs the
    // source that was checked above.
    const std::string from = (fs::canonical(source) / "").string();
    const std::string to = (fs::weakly_canonical(fs::absolute(target)) / "").string();
    if (from.starts_with(to) || to.starts_with(from)) {
        throw FileError("Cannot copy " + source.string() + " to " + target.string() + ": one is inside the other");
    }
}

void CopySubfolders(const std::string& parent, const fs::path& target) {
    std::vector<FileRecord> folders = ListFolder(parent);
    std::erase_if(folders, [](const FileRecord& entry) { return !entry.isFolder; });
    // No copy may land in or over any of the sources, so all pairs are checked before the first is made.
    for (const FileRecord& folder : folders) {
        for (const FileRecord& other : folders) CheckFoldersApart(other.path, target / folder.name);
    }
    for (const FileRecord& folder : folders) QuarnFileUtil::copy2Directory(folder.path, target / folder.name, "");
}

template <class Keeps>
std::vector<FileRecord> FindFiles(const std::string& start, bool recursive, Keeps keeps) {
    std::vector<FileRecord> kept;
    // The queue puts a folder's own files before those of its subfolders. Only files are moved out
    // of the listing, so a folder's path is still whole when it is queued.
    for (std::deque<std::string> folders{QuarnFileUtil::NormalizePath(start)}; !folders.empty(); folders.pop_front()) {
        for (FileRecord& entry : ListFolder(folders.front())) {
            if (entry.isFolder && recursive) folders.push_back(entry.path);
            if (!entry.isFolder && keeps(entry.name)) kept.push_back(std::move(entry));
        }
    }
    return kept;
}

}  // namespace

std::string QuarnFileUtil::DataPath() {
    const PlatformFacts& facts = Application::facts();
    const std::string ownFolder = std::string(AppConst::AppName) + "/";
    // The packaged folder doubles as the data folder here, so DataPath and AppContentPath are
    // equal.
    if (!facts.isMobile && IsOn(PlatformId::WindowsPlayer)) return facts.packagedAssetsPath() + "/";
    if (!facts.isMobile && (facts.isEditor || IsOn(PlatformId::MacEditor))) {
        // With dataPath "/work/Client/Assets" this gives "/work/Client/" plus the app's own
        // folder. Without a slash, npos + 1 wraps to 0 and only the own folder is left.
        return facts.dataPath.substr(0, facts.dataPath.rfind('/') + 1) + ownFolder;
    }
    return facts.persistentPath + "/" + ownFolder;
}

std::string QuarnFileUtil::BundleDataPathNew() {
    return DataPath() + kBundleFolder;
}

std::string QuarnFileUtil::AppContentPath() {
    return Application::facts().packagedAssetsPath() + "/";
}

std::string QuarnFileUtil::BundleContentPathNew() {
    return AppContentPath() + kBundleFolder;
}

std::string QuarnFileUtil::StorePath() {
    return "jar:file://" + Application::facts().dataPath + "!/assets//";
}

std::string QuarnFileUtil::WWWContentPath() {
    return IsOn(PlatformId::Android) || IsOn(PlatformId::IOS) ? AppContentPath() : "file://" + AppContentPath();
}

std::string QuarnFileUtil::WWWBundleContentPathNew() {
    return WWWContentPath() + kBundleFolder;
}

std::string QuarnFileUtil::WWWDataPath() {
    return "file://" + DataPath();
}

std::string QuarnFileUtil::WWWBundleDataPathNew() {
    return WWWDataPath() + kBundleFolder;
}

std::string& QuarnFileUtil::BUNDLE_URL_CLIENT_INSIDE() {
    return Global<ScriptSettings>().bundleUrlClientInside;
}

std::optional<Bytes> QuarnFileUtil::ReadFileFromStreamingAssetPath(const std::string& path) {
    const std::string relative = NormalizePath(path);
    const bool isZipped = IsOn(PlatformId::Android);
    // On Android this full path serves only the log message; the zip reader is given the relative
    // one.
    const std::string full = (isZipped ? Application::facts().dataPath + "/assets/" : AppContentPath()) + relative;
    if (!GetFileExistInStreamingAssetsPath(relative)) {
        ClientLogger::Error("Can't find assetbundle in streamingAssetsPath: " + full);
        return std::nullopt;
    }
    return isZipped ? ZipFileReader_Andorid::Read(relative) : ReadWholeFile(full);
}

std::optional<Bytes> QuarnFileUtil::ReadFileFromPersistantDataPath(const std::string& path) {
    const std::string full = DataPath() + NormalizePath(path);
    ClientLogger::Info("strAssetPath: " + full);
    if (FileExists(full)) return ReadWholeFile(full);
    ClientLogger::Error("Can't find assetbundle in persistentDataPath: " + full);
    return std::nullopt;
}

std::optional<Bytes> QuarnFileUtil::ReadBytesFromAssetsPath(const std::string& path) {
    // A file that is only packaged still leaves an error line about the data folder before its
    // packaged copy is read.
    if (std::optional<Bytes> downloaded = ReadFileFromPersistantDataPath(path)) return downloaded;
    return ReadFileFromStreamingAssetPath(path);
}

std::string QuarnFileUtil::ReadStringFromAssetsPath(const std::string& path) {
    // An empty file and a missing one both give an empty string; only the error line tells them
    // apart.
    if (std::optional<Bytes> bytes = ReadBytesFromAssetsPath(path)) return std::move(*bytes);
    ClientLogger::Error("Can't ReadStringFromAssetsPath:" + NormalizePath(path));
    return "";
}

void QuarnFileUtil::WriteStringInStreammingAssetsPath(const std::string& path, const std::string& content) {
    WriteWholeFile(AppContentPath() + NormalizePath(path), content);
}

void QuarnFileUtil::WriteStringInPersistantDataPath(const std::string& path, const std::string& content) {
    WriteWholeFile(DataPath() + NormalizePath(path), content);
}

bool QuarnFileUtil::GetFileExistInStreamingAssetsPath(const std::string& path) {
    // Packaged files on Android are entries of the package, not files on disk, so the zip reader
    // has to be asked.
    if (IsOn(PlatformId::Android)) return ZipFileReader_Andorid::FileExist(NormalizePath(path));
    return FileExists(AppContentPath() + NormalizePath(path));
}

bool QuarnFileUtil::GetFileExistInPersistantDataPath(const std::string& path) {
    return FileExists(DataPath() + path);
}

// A failed read throws before the assignment, so bytes keeps its old contents and the result is
// never false.
bool QuarnFileUtil::readFile(const std::string& filePathName, Bytes& bytes) {
    bytes = ReadWholeFile(filePathName);
    return true;
}

void QuarnFileUtil::write2File(const std::string& outPathName, const Bytes& bytes) {
    Log::Info("write2File : " + outPathName);
    const std::string target = NormalizePath(outPathName);
    CreateFolderOf(target);
    WriteWholeFile(target, bytes);
}

void QuarnFileUtil::copy2File(const std::string& inPathName, const std::string& outPathName) {
    const std::string source = NormalizePath(inPathName);
    const std::string target = NormalizePath(outPathName);
    // The source is read whole before the target is touched, so a missing source throws and leaves
    // the target unchanged. The target must exist before equivalent may compare the two; it
    // compares the files themselves, so two spellings of one path are caught.
    const Bytes bytes = ReadWholeFile(source);
    if (FileExists(target) && fs::equivalent(source, target)) throw FileError("Cannot copy " + source + " onto itself");
    CreateFolderOf(target);
    WriteWholeFile(target, bytes);
}

void QuarnFileUtil::copy2Directory(const std::string& inPath, const std::string& outPath, const std::string& filter) {
    if (inPath.ends_with("/*")) return CopySubfolders(CutBeforeLast(inPath, '*'), outPath);

    const std::string source = inPath.ends_with('/') ? CutBeforeLast(inPath, '/') : inPath;
    ClientLogger::Info("==> CopyDirectory : sourcePath = " + source + ",destinationPath = " + outPath);
    CheckFoldersApart(source, outPath);
    // Listed before the target is removed, so a failure here costs no existing copy.
    const std::vector<FileRecord> entries = ListFolder(source);
    if (FolderExists(outPath)) {
        // Clearing the target keeps files that have left the source from lingering. The folder
        // comes back with the first entry copied, since the calls below make missing parents.
        fs::remove_all(outPath);
    } else {
        fs::create_directories(outPath);
    }

    for (const FileRecord& entry : entries) {
        if (std::ranges::any_of(kMarksNotCopied, [&](auto mark) { return Contains(entry.name, mark); })) continue;
        const fs::path target = fs::path(outPath) / entry.name;
        if (entry.isFolder) {
            fs::create_directories(target);
            copy2Directory(entry.path, target, "");
        } else if (Contains(entry.path, filter)) {
            // The filter is tested against the whole path, so with the source "data/ui" the filter
            // "ui" lets every file through.
            copy2File(entry.path, target);
        }
    }
}

bool QuarnFileUtil::CopyFile(const std::string& oldPath, const std::string& newPath) {
    // The read is an argument of the write, so it is finished before the write begins.
    WriteWholeFile(NormalizePath(newPath), ReadWholeFile(NormalizePath(oldPath)));
    return true;
}

void QuarnFileUtil::DeleteFile(const std::string& fullPath) {
    const std::string path = NormalizePath(fullPath);
    if (FileExists(path)) fs::remove(path);
}

void QuarnFileUtil::CreateDirectory(const std::string& fullPath) {
    fs::create_directories(NormalizePath(fullPath));
}

void QuarnFileUtil::CreateDirectoryForFilePath(const std::string& filePath) {
    const std::string path = NormalizePath(filePath);
    // For "/a/b/c.txt" the slashes at 2 and 4 give "/a" and "/a/b", and "c.txt" is not made into a
    // folder. Starting at 1 skips a leading slash, whose prefix would be empty. Parents must come
    // first, since create_directory makes one level only.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (FolderExists(folder)) continue;
        ClientLogger::Info("Create SubDirectory: " + folder);
        fs::create_directory(folder);
    }
}

std::vector<FileRecord> QuarnFileUtil::GetFileInfosByExts(const std::string& fullPath,
                                                          const std::optional<std::vector<std::string>>& exts,
                                                          bool recursive) {
    return FindFiles(fullPath, recursive, [&](const std::string& name) {
        // No list lets every file through, while an empty list matches none. The extension is
        // compared with its case, so ".png" does not find "A.PNG".
        return !exts || (!Contains(ToLower(name), kMetaMark) && std::ranges::count(*exts, ExtensionOf(name)) > 0);
    });
}

std::vector<FileRecord> QuarnFileUtil::GetFileInfosByName(const std::string& fullPath, const std::string& containsName,
                                                          bool recursive) {
    // Both sides are lowered, so case is ignored; an empty search text matches every name without
    // ".meta" in it.
    return FindFiles(fullPath, recursive, [wanted = ToLower(containsName)](const std::string& name) {
        const std::string lowered = ToLower(name);
        return !Contains(lowered, kMetaMark) && Contains(lowered, wanted);
    });
}

std::string QuarnFileUtil::NormalizePath(const std::string& fullPath) {
    return ReplaceAll(fullPath, "\\", "/");
}

std::string QuarnFileUtil::GetFileNameFromPath(const std::string& fullPath) {
    return CutBeforeLast(NormalizePath(fullPath), '.');
}

std::string QuarnFileUtil::GetDirectoryNameFromPath(const std::string& fullPath) {
    return CutBeforeLast(NormalizePath(fullPath), '/');
}

std::string QuarnFileUtil::GetFileNameWithOutExt(const std::string& fullPath) {
    const std::string name(content_path::FileName(NormalizePath(fullPath)));
    return Without(name, ExtensionOf(name));
}

std::string QuarnFileUtil::GetPathRelativeAssets(const std::string& fullPath) {
    // With dataPath "/work/Client/Assets", the path "/work/Client/Assets/ui/a.png" gives
    // "Assets/ui/a.png". Only the data path is normalized here, so the argument has to come with
    // forward slashes.
    return "Assets" + Without(fullPath, NormalizePath(Application::facts().dataPath));
}

}  // namespace vuror
