// Helpers over the device's file system, and the index of loose script files that development builds use.
// Folders are listed in the order of their names. Errors that are not mentioned here reach the caller.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/OrderedMap.h"

namespace vuror {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

class FileUtils {
public:
    using Paths = std::vector<std::string>;

    /// The path of each script file by its module name, as filled by RecordDirectory.
    static OrderedMap<std::string, std::string>& modulePath();
    /// The client's output folder, created when it is missing.
    static std::string outPath();
    /// "demo" when the command line holds "project-demo".
    static std::string projectName();

    /// Appends a line.
    static void CreateFile(const std::string& path, const std::string& name, const std::string& info);
    /// Writes the first `length` bytes, unless the file exists. A failure leaves no file.
    static void CreateModelFile(const std::string& path, const std::string& name, std::string_view info, int length);
    static void DeleteFile(const std::string& path, const std::string& name);
    static std::optional<std::string> LoadFile(const std::string& path, const std::string& name);
    static std::optional<std::vector<std::string>> LoadFileByArray(const std::string& path, const std::string& name);
    /// The first line: nothing for an empty file, "error" for a missing one.
    static std::optional<std::string> LoadFileByLine(const std::string& path, const std::string& name);
    static bool isFileExist(const std::string& path);
    static std::string GetWWWFilePath(std::string_view strURL);

    /// These three answer nothing for a missing folder. `filter` is an extension without its dot, or empty for all.
    static std::optional<Paths> FindFiles(const std::string& path, const std::string& filter);
    static std::optional<Paths> GetFiles(const std::string& assetPath, SearchOption option);
    /// The bundle files of a folder tree.
    static void GetAllFiles(const std::string& assetPath, std::optional<Paths>& filelist);

    /// A folder's file names less their last `trimOff` characters: `/a, /b` and `"a", "b", `.
    static std::string GetArtFileNames(const std::string& assetPath, int trimOff);
    static std::string GetFiles(const std::string& assetPath, int trimOff);

    /// Empties the folder and keeps it. A link inside it is removed, never followed.
    static void DeleteFolder(const std::string& dir);
    /// `filter` acts on the top folder's files only; a source that ends in "/*" copies only its subfolders.
    /// A destination inside the source is refused.
    static void CopyDirectory(const std::string& abssourcePath, const std::string& absdestinationPath,
                              const std::string& filter);
    /// `destinationFolder` must end in a separator.
    static void CopyFileToFolder(const std::string& sourceFile, const std::string& destinationFolder,
                                 const std::string& filter);

    /// In both of these, `filter` acts on the top folder; the folders below it are searched for ".lua".
    static void RecordDirectory(const std::string& path, const std::string& filter);
    static void RecursiveDirectory(const std::string& path, const std::string& filter, Paths& paths, Paths& files);
};

}  // namespace vuror
