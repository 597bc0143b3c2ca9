/*
 * Reads, writes, searches, copies and deletes files, and indexes script files by module name.
 * Listing splits a folder into files and subfolders; CollectFiles walks a tree with it for the
 * searches that take a predicate, while RecordDirectory and RecursiveDirectory recurse by
 * themselves. RecordDirectory fills the shared map behind modulePath, so a lookup there finds only
 * what was recorded earlier.
 */
#include "core/util/FileUtils.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/log/ClientLogger.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/os/Application.h"
#include "platform/os/Files.h"

namespace vuror {
namespace {

namespace fs = std::filesystem;
using Paths = FileUtils::Paths;

// IsScript wants this at the end of a name; the other users skip a file that has it anywhere in
// the name or path.
constexpr std::string_view kMeta = ".meta";
constexpr std::string_view kBundleExtension = ".assetbundle";
// GetAllFiles has to test for both extensions: ".assetbundle" does not contain ".bundle", as no
// dot stands before its "bundle".
constexpr std::string_view kLegacyBundleExtension = ".bundle";
// A C string, because it is passed on as a std::string, to which a string_view does not convert
// implicitly.
constexpr const char* kScriptFilter = ".lua";

struct ScriptIndex {
    OrderedMap<std::string, std::string> modulePath;
};

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// POSIX treats a run of slashes inside a path as one, so this works whether or not the folder
// already ends in a slash.
std::string Joined(const std::string& folder, const std::string& name) {
    return folder + "//" + name;
}

std::string WithForwardSlashes(std::string_view path) {
    return ReplaceAll(path, "\\", "/");
}

struct Listing {
    explicit Listing(const fs::path& folder) {
        // The records are moved out of the temporary list, which lives until the loop ends.
        for (FileRecord& entry : ListFolder(folder)) (entry.isFolder ? folders : files).push_back(std::move(entry));
    }

    std::vector<FileRecord> files;
    std::vector<FileRecord> folders;
};

/// A folder's own files come before those of its subfolders.
template <class Wanted>
void CollectFiles(const fs::path& folder, SearchOption option, const Wanted& wanted, Paths& found) {
    // Matches are appended to what the list already holds, which lets the nested calls share one
    // list.
    const Listing listing(folder);
    for (const FileRecord& file : listing.files) {
        if (wanted(file)) found.push_back(file.path);
    }
    if (option == SearchOption::TopDirectoryOnly) return;
    for (const FileRecord& subfolder : listing.folders) CollectFiles(subfolder.path, option, wanted, found);
}

// An empty filter is found in every path, so it accepts everything except names that end in
// ".meta".
bool IsScript(const FileRecord& file, std::string_view filter) {
    return Contains(file.path, filter) && !file.name.ends_with(kMeta);
}

/// A line ends at "\n", "\r\n" or "\r".
std::vector<std::string> Lines(std::string_view text) {
    // The pairs are folded into "\n" first; otherwise each "\r\n" would end two lines and put an
    // empty one between them.
    std::vector<std::string> lines = Split(ReplaceAll(WithoutByteOrderMark(text), "\r\n", "\n"), "\r\n");
    // "a\nb\n" splits into "a", "b" and an empty piece, which is dropped, so a final line break
    // adds no line. Only one piece goes: blank lines before it stay. back() relies on Split
    // returning at least one piece, even for empty text.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

// Counts characters, not bytes, so a multi-byte character is never cut in half. "hero.prefab" less
// 7 gives "hero".
std::string WithoutLast(std::string_view name, int count) {
    std::u32string characters = DecodeUtf8(name);
    // Without this check a count above the length would wrap around in the unsigned subtraction
    // below, and a negative one would lengthen the name.
    if (count < 0 || count > std::ssize(characters)) {
        throw std::out_of_range(fmt::format("cannot cut {} characters off \"{}\"", count, name));
    }
    characters.resize(characters.size() - count);
    return EncodeUtf8(characters);
}

bool IsWithin(const fs::path& inner, const fs::path& outer) {
    // The inner path need not exist yet, but canonical throws if the outer one is missing. Seen
    // from /a/b, /a/b/c is "c" and lies inside, while /a/bc is "../bc" and does not, though the
    // texts share a prefix. The folder itself gives "." and counts as inside.
    const fs::path relative = fs::weakly_canonical(fs::absolute(inner)).lexically_relative(fs::canonical(outer));
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

OrderedMap<std::string, std::string>& FileUtils::modulePath() {
    return Global<ScriptIndex>().modulePath;
}

std::string FileUtils::outPath() {
    const fs::path folder = fs::path(Application::facts().persistentPath) / "vurorUdidaz";
    fs::create_directories(folder);
    // The implicit conversion from path to std::string compiles only where paths are made of char,
    // as on POSIX.
    return folder;
}

std::string FileUtils::projectName() {
    for (const std::string& argument : Application::facts().commandLine) {
        // The first argument with this prefix decides, even if it has no "-" and yields an empty
        // name. "project-demo-2" gives "demo".
        if (!argument.starts_with("project")) continue;
        const std::vector<std::string> pieces = Split(argument, "-");
        return pieces.size() > 1 ? pieces[1] : "";
    }
    return "";
}

void FileUtils::CreateFile(const std::string& path, const std::string& name, const std::string& info) {
    AppendToFile(Joined(path, name), info + "\n");
}

void FileUtils::CreateModelFile(const std::string& path, const std::string& name, std::string_view info, int length) {
    const std::string file = Joined(path, name);
    // Checked before the length, so a bad length goes unnoticed when the file is already there.
    if (FileExists(file)) return;
    if (length < 0 || length > std::ssize(info)) {
        throw std::out_of_range(fmt::format("cannot write {} of {} bytes to {}", length, info.size(), file));
    }
    WriteWholeFile(file, info.substr(0, length));
}

void FileUtils::DeleteFile(const std::string& path, const std::string& name) {
    const std::string file = Joined(path, name);
    // fs::remove would also delete an empty folder, hence the check. symlink_status does not
    // follow links, so a link to a folder passes and only the link is removed. A missing file
    // passes too, and remove then does nothing.
    if (fs::is_directory(fs::symlink_status(file))) throw FileError(file + " is a folder, not a file");
    fs::remove(file);
}

std::optional<std::string> FileUtils::LoadFile(const std::string& path, const std::string& name) {
    const std::optional<std::string> bytes = TryReadWholeFile(Joined(path, name));
    if (!bytes) return std::nullopt;
    return std::string(WithoutByteOrderMark(*bytes));
}

std::optional<std::vector<std::string>> FileUtils::LoadFileByArray(const std::string& path, const std::string& name) {
    try {
        return Lines(ReadWholeFile(Joined(path, name)));
    } catch (const FileError& error) {
        // A file that cannot be read gives a warning and no list, whereas an empty file gives an
        // empty list. Errors of other types pass through.
        ClientLogger::Warn("warn\n{}", error.what());
        return std::nullopt;
    }
}

std::optional<std::string> FileUtils::LoadFileByLine(const std::string& path, const std::string& name) {
    const std::string file = Joined(path, name);
    if (!FileExists(file)) return "error";
    const std::vector<std::string> lines = Lines(ReadWholeFile(file));
    // Only a file without any line gets here; one that starts with a line break has an empty first
    // line and returns empty text.
    if (lines.empty()) return std::nullopt;
    return lines.front();
}

bool FileUtils::isFileExist(const std::string& path) {
    return FileExists(path);
}

std::string FileUtils::GetWWWFilePath(std::string_view strURL) {
    const bool isAndroid = Application::facts().platform == PlatformId::Android;
    // " a.txt " becomes "assets/a.txt" on Android and "a.txt" elsewhere.
    return (isAndroid ? "assets/" : "") + std::string(Trim(strURL));
}

std::optional<Paths> FileUtils::FindFiles(const std::string& path, const std::string& filter) {
    if (!FolderExists(path)) {
        ClientLogger::Info("查找文件：目录不存在! path = {}", path);
        ClientLogger::Info("查找文件： 文件不存在! path = {}", path);
        return std::nullopt;
    }
    const auto hasExtension = [&](const FileRecord& file) {
        // Only the part after the last dot is compared, and case matters: "x.tar.gz" matches "gz"
        // but neither "tar.gz" nor "GZ".
        return filter.empty() || Split(file.name, ".").back() == filter;
    };
    Paths found;
    // The folder is made absolute here and in GetAllFiles; GetFiles passes it on as given.
    CollectFiles(fs::absolute(path), SearchOption::AllDirectories, hasExtension, found);

    ClientLogger::Info("查找文件： path = {}", path);
    for (size_t i = 0; i < found.size(); ++i) ClientLogger::Info("files[{}]：{}", i, found[i]);
    return found;
}

std::optional<Paths> FileUtils::GetFiles(const std::string& assetPath, SearchOption option) {
    if (!FolderExists(assetPath)) return std::nullopt;
    const auto isContent = [](const FileRecord& file) { return !Contains(file.path, kMeta); };
    Paths found;
    CollectFiles(assetPath, option, isContent, found);
    return found;
}

void FileUtils::GetAllFiles(const std::string& assetPath, std::optional<Paths>& filelist) {
    // Cleared first, so a missing folder leaves no list at all, not the caller's old one. A folder
    // without bundles ends with a list that is present but empty, through emplace below.
    filelist.reset();
    if (!FolderExists(assetPath)) {
        ClientLogger::Info("GetFiles : 目录不存在!");
        return;
    }
    const auto isBundle = [](const FileRecord& file) {
        if (Contains(file.name, kMeta)) return false;
        return Contains(file.name, kBundleExtension) || Contains(file.name, kLegacyBundleExtension);
    };
    CollectFiles(fs::absolute(assetPath), SearchOption::AllDirectories, isBundle, filelist.emplace());
}

std::string FileUtils::GetArtFileNames(const std::string& assetPath, int trimOff) {
    ClientLogger::Info("GetArtFileNames : assetPath = {}, trimOff = {}", assetPath, trimOff);
    const std::vector<FileRecord> files = Listing(assetPath).files;
    if (files.empty()) ClientLogger::Info("No files in path");

    std::string names;
    for (const FileRecord& file : files) {
        if (Contains(file.name, kMeta)) continue;
        // Cutting off the folder's text keeps the slash after it: "/art/hero.png" in "/art" less 4
        // gives "/hero". This needs listed paths to begin with assetPath exactly as passed.
        names += WithoutLast(file.path.substr(assetPath.size()), trimOff);
        if (&file != &files.back()) names += ", ";
    }
    return names;
}

std::string FileUtils::GetFiles(const std::string& assetPath, int trimOff) {
    ClientLogger::Info("GetFiles : assetPath = {}, trimOff = {}", assetPath, trimOff);
    const Listing listing(assetPath);
    std::string names;
    for (const FileRecord& file : listing.files) {
        // A name shorter than trimOff makes WithoutLast throw, which ends the whole call without a
        // result.
        if (!Contains(file.name, kMeta)) names += fmt::format("\"{}\", ", WithoutLast(file.name, trimOff));
    }
    return names;
}

void FileUtils::DeleteFolder(const std::string& dir) {
    if (!FolderExists(dir)) return;
    // The entries are gathered before anything is deleted, because what an open directory iterator
    // reports about a changing folder is unspecified.
    const std::vector<fs::directory_entry> entries(fs::directory_iterator(dir), {});
    for (const fs::directory_entry& entry : entries) fs::remove_all(entry.path());
}

void FileUtils::CopyDirectory(const std::string& abssourcePath, const std::string& absdestinationPath,
                              const std::string& filter) {
    const fs::path destination = absdestinationPath;
    std::string source = abssourcePath;
    if (source.ends_with("/*")) {
        source.pop_back();
        const Listing listing(source);
        for (const FileRecord& folder : listing.folders) CopyDirectory(folder.path, destination / folder.name, "");
        return;
    }
    // The size test keeps the root folder "/" from becoming an empty path.
    if (source.size() > 1 && source.ends_with('/')) source.pop_back();
    ClientLogger::Info("==> CopyDirectory : sourcePath = {},destinationPath = {}", source, absdestinationPath);

    const std::vector<FileRecord> entries = ListFolder(source);
    // Listing and check both come before the destination is created, so a refused copy leaves no
    // new folder behind. Without the check, the recursion could meet its own output.
    if (IsWithin(destination, source)) {
        throw FileError(fmt::format("cannot copy {} into {}, which lies inside it", source, absdestinationPath));
    }
    fs::create_directories(destination);
    for (const FileRecord& entry : entries) {
        if (Contains(entry.name, ".svn") || Contains(entry.name, kMeta)) continue;
        if (entry.isFolder) {
            // The empty filter is found in every path, so all files below the top folder pass the
            // test.
            CopyDirectory(entry.path, destination / entry.name, "");
        } else if (Contains(entry.path, filter)) {
            fs::copy_file(entry.path, destination / entry.name, fs::copy_options::overwrite_existing);
        }
    }
}

void FileUtils::CopyFileToFolder(const std::string& sourceFile, const std::string& destinationFolder,
                                 const std::string& filter) {
    // The folder is created even when the filter then turns the file away.
    fs::create_directories(destinationFolder);
    if (!Contains(sourceFile, filter)) return;
    const std::string copy = destinationFolder + fs::path(sourceFile).filename().string();
    fs::copy_file(sourceFile, copy, fs::copy_options::overwrite_existing);
}

void FileUtils::RecordDirectory(const std::string& path, const std::string& filter) {
    const Listing listing(path);
    for (const FileRecord& file : listing.files) {
        if (!IsScript(file, filter)) continue;
        const std::string name = fs::path(file.name).stem();
        const std::string scriptPath = WithForwardSlashes(file.path);
        // The key is the bare file name, so ui/Main.lua and battle/Main.lua clash over "Main". A
        // clash ends the work on this folder, including its subfolders, but the calls above it
        // carry on with their next folder.
        if (!modulePath().Add(name, scriptPath)) {
            Log::Error("lua文件名重复:{} 路径:{}", name, scriptPath);
            return;
        }
    }
    for (const FileRecord& folder : listing.folders) RecordDirectory(folder.path, kScriptFilter);
}

void FileUtils::RecursiveDirectory(const std::string& path, const std::string& filter, Paths& paths, Paths& files) {
    const Listing listing(path);
    for (const FileRecord& file : listing.files) {
        if (IsScript(file, filter)) files.push_back(WithForwardSlashes(file.path));
    }
    for (const FileRecord& folder : listing.folders) {
        // A folder is noted before its contents are searched, so parents come before children. The
        // starting folder itself is not noted.
        paths.push_back(WithForwardSlashes(folder.path));
        RecursiveDirectory(folder.path, kScriptFilter, paths, files);
    }
}

}  // namespace vuror
