#pragma once
// Where the downloaded and the packaged files are on each platform, and the small file operations of the start-up and
// the scripts. Operations that read or write a full path throw FileError or a filesystem error.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Platform.h"
#include "platform/os/Files.h"

namespace vuror {

class QuarnFileUtil {
public:
    // Each folder ends in "/". The WWW forms are addresses.

    /// The client's own writable folder.
    static std::string DataPath();
    /// The downloaded bundles.
    static std::string BundleDataPathNew();
    /// The packaged files.
    static std::string AppContentPath();
    /// The packaged bundles.
    static std::string BundleContentPathNew();
    static std::string StorePath();
    static std::string WWWContentPath();
    static std::string WWWBundleContentPathNew();
    static std::string WWWDataPath();
    static std::string WWWBundleDataPathNew();
    /// The scripts' to read and replace.
    static std::string& BUNDLE_URL_CLIENT_INSIDE();

    // These take relative paths. A missing file is logged.

    /// On Android a zero byte follows the contents.
    static std::optional<Bytes> ReadFileFromStreamingAssetPath(const std::string& path);
    static std::optional<Bytes> ReadFileFromPersistantDataPath(const std::string& path);
    /// The downloaded copy, else the packaged one.
    static std::optional<Bytes> ReadBytesFromAssetsPath(const std::string& path);
    static std::string ReadStringFromAssetsPath(const std::string& path);
    static void WriteStringInStreammingAssetsPath(const std::string& path, const std::string& content);
    static void WriteStringInPersistantDataPath(const std::string& path, const std::string& content);
    static bool GetFileExistInStreamingAssetsPath(const std::string& path);
    static bool GetFileExistInPersistantDataPath(const std::string& path);

    static bool readFile(const std::string& filePathName, Bytes& bytes);
    static void write2File(const std::string& outPathName, const Bytes& bytes);
    /// Refuses a missing source and a copy onto itself, leaving the target as it is.
    static void copy2File(const std::string& inPathName, const std::string& outPathName);
    /// Replaces the target. The filter, a part of the full path, applies to the top folder's files only. "folder/*"
    /// copies each subfolder into the target. Refuses a missing source and folders inside each other.
    static void copy2Directory(const std::string& inPath, const std::string& outPath, const std::string& filter);
    static bool CopyFile(const std::string& oldPath, const std::string& newPath);
    static void DeleteFile(const std::string& fullPath);
    static void CreateDirectory(const std::string& fullPath);
    static void CreateDirectoryForFilePath(const std::string& filePath);

    /// Breadth first. The extensions have their point; with none given, ".meta" files are listed too.
    static std::vector<FileRecord> GetFileInfosByExts(const std::string& fullPath,
                                                      const std::optional<std::vector<std::string>>& exts,
                                                      bool recursive);
    static std::vector<FileRecord> GetFileInfosByName(const std::string& fullPath, const std::string& containsName,
                                                      bool recursive);

    static std::string NormalizePath(const std::string& fullPath);
    /// Cuts at the last point, and keeps the folders.
    static std::string GetFileNameFromPath(const std::string& fullPath);
    /// A path without a folder is given back whole.
    static std::string GetDirectoryNameFromPath(const std::string& fullPath);
    static std::string GetFileNameWithOutExt(const std::string& fullPath);
    static std::string GetPathRelativeAssets(const std::string& fullPath);
};

}  // namespace vuror
