/*
 * Exercises the file and path helpers against real files in a temporary folder. The tests
 * overwrite the global platform facts or write loose files, archives and bundles, then compare the
 * computed paths, the bytes read and the logged errors. Two lookup orders run through them: a
 * downloaded bundle or stored file is preferred to the packaged one, and on Android packaged files
 * are read from inside the archive that the data path names. Since failures are mostly reported in
 * the log, many checks pair a result with the number of matching error lines.
 */
#include "resource/ResourceTest.h"

#include "platform/os/Application.h"
#include "platform/script/ScriptState.h"
#include "resource/AppConst.h"
#include "resource/MD5Creater.h"

namespace vuror {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Util = QuarnFileUtil;

class PathsTest : public ResourceTest {
protected:
    std::string At(const std::string& path) { return tempDir() / path; }
    // Gives paths relative to the folder, such as "a/file", and includes files in subfolders, so
    // one comparison shows everything a copy left behind.
    std::vector<std::string> FilesIn(const std::string& folder) {
        LooseFiles files;
        files.AddFolder(At(folder));
        return files.Paths();
    }
    // The data path becomes the archive itself, not a folder, so a packaged file is addressed as
    // "game.apk/assets/b.txt". A second call overwrites the same archive file.
    void InstallOnAndroid(const Bytes& packageFile) {
        Application::facts().dataPath = WriteTempFile("game.apk", packageFile);
        Application::facts().platform = PlatformId::Android;
    }
};

TEST_F(PathsTest, TheFoldersFollowThePlatform) {
    const struct {
        PlatformId platform;
        // The Android row sets both flags and still gets the folder under /home, while Linux with
        // the editor flag alone gets the one beside /g/Assets.
        bool isMobile, isEditor;
        // Rows that leave out the last two values hold null pointers there, and the loop then
        // checks their data folder only.
        const char *data, *bundles, *contentAddress;
    } cases[] = {
        {PlatformId::Android, true, true, "/home/vurorudidaz/", "jar:file:///g/Assets!/assets/assetbundles/",
         "jar:file:///g/Assets!/assets/"},
        {PlatformId::IOS, true, false, "/home/vurorudidaz/", "/g/Assets/Raw/assetbundles/", "/g/Assets/Raw/"},
        {PlatformId::WindowsPlayer, false, false, "/g/Assets/StreamingAssets/"},
        {PlatformId::MacEditor, false, false, "/g/vurorudidaz/"},
        {PlatformId::Linux, false, true, "/g/vurorudidaz/"},
        {PlatformId::Linux, false, false, "/home/vurorudidaz/", "/g/Assets/StreamingAssets/assetbundles/",
         "file:///g/Assets/StreamingAssets/"},
    };
    for (const auto& row : cases) {
        Application::facts() = {row.platform, row.isMobile, row.isEditor, "/g/Assets", "/home"};
        EXPECT_EQ(Util::DataPath(), row.data);
        EXPECT_EQ(Util::WWWBundleDataPathNew(), fmt::format("file://{}assetbundles/", row.data));
        if (!row.bundles) continue;
        EXPECT_EQ(Util::BundleContentPathNew(), row.bundles);
        EXPECT_EQ(Util::WWWContentPath(), row.contentAddress);
    }
}

TEST_F(PathsTest, ATypeDecidesWhereItsAssetsLie) {
    // The columns are the type, the project path or nothing when the type can't be loaded from
    // there, the root folder and the bundle folder. Type 4 shows that the two folders may differ:
    // "_Sounds" against "Sound". The unknown type -3 falls back to "Assets/" and uses its own
    // number as folder name.
    const std::tuple<int, std::optional<std::string>, const char*, const char*> cases[] = {
        {1, "Assets/_UIRes/Actor/dir/Id", "Assets/_UIRes/Actor/", "Actor/"},
        {4, "Assets/_Sounds/dir/Id", "Assets/_Sounds/", "Sound/"},
        {13, "Assets/_UIRes/Data/Id", "Assets/_UIRes/Data/", "Data/"},
        {11, std::nullopt, "Assets/", "Lua/"},
        {15, std::nullopt, "Assets/_UIRes/Share/", "Share/"},
        {-3, std::nullopt, "Assets/", "-3/"},
    };
    for (const auto& [type, loadPath, root, folder] : cases) {
        // The row is stored as "id" but looked up as "Id": the search ignores case, while the load
        // path keeps the spelling it was asked for. Each pass replaces the previous row, and
        // AddRow supplies the "dir" part.
        AddRow("id", type, "b");
        EXPECT_EQ(GameResTool::GetResLoadPath("Id"), loadPath);
        EXPECT_EQ(GameResTool::CanResourceLoad("Id"), loadPath.has_value());
        EXPECT_EQ(GameResTool::GetRootDirectory("Id"), root);
        EXPECT_EQ(GameResTool::GetPath(GameResTool::GetResType("Id")), folder);
    }
    EXPECT_THAT(GameResTool::GetExtFilter(GameResTool::GetExtName(ResourcesType::Texture)),
                ElementsAre("*.png", "*.asset"));
}

TEST_F(PathsTest, OnlyADownloadedFileReplacesThePackagedPath) {
    // A folder that happens to bear the bundle's name must not count as a download, so the
    // packaged path is still expected.
    fs::create_directories(Util::BundleDataPathNew() + "texts.assetbundle");
    EXPECT_EQ(GameResTool::GetBundlePath("motto", false), Util::BundleContentPathNew() + "texts.assetbundle");
    // The bundle holds nothing but its index; the file's existence is enough to switch the path.
    const fs::path downloaded = Download("effects.assetbundle", {});
    EXPECT_EQ(GameResTool::GetBundlePath("spark", true), "file://" + downloaded.string());
    // An id without a row yields the bare bundle folder, with no file name appended.
    EXPECT_EQ(GameResTool::GetBundlePath("unknown", false), Util::BundleContentPathNew());
    EXPECT_EQ(TakeError("unknown"), 4);
}

TEST_F(PathsTest, AFileIsReadFromTheDataFolderBeforeThePackage) {
    EXPECT_EQ(Util::ReadStringFromAssetsPath("config.txt"), "packaged");
    // Falling back to the package works but leaves one error line about the data folder.
    EXPECT_EQ(TakeError("Can't find assetbundle in persistentDataPath: "), 1);
    // Takes the path of the file, not of its folder, and creates what lies above it.
    Util::CreateDirectoryForFilePath(Util::DataPath() + "config.txt");
    Util::WriteStringInPersistantDataPath("config.txt", "stored");
    EXPECT_EQ(Util::ReadStringFromAssetsPath("config.txt"), "stored");

    // Backslashes are turned into slashes before the lookup, which is why the errors name
    // "a/b.txt".
    EXPECT_EQ(Util::ReadStringFromAssetsPath("a\\b.txt"), "");
    EXPECT_EQ(TakeError("a/b.txt"), 3);
}

TEST_F(PathsTest, OnAndroidFilesAndBundlesComeOutOfThePackageFile) {
    InstallOnAndroid(
        pack::WriteZip({{"assets/a.txt", "0123456789"},
                        {"assets/assetbundles/texts.assetbundle", ReadWholeFile(PathOf("texts.assetbundle"))}}));
    // Loading a whole bundle goes through the archive too, not just reading single files.
    EXPECT_EQ(ResourceManager::LoadText("motto")->text(), "old");
    // The reader appends a zero byte, so ten characters come back as eleven bytes. Callers that
    // use the size must allow for it.
    EXPECT_EQ(Util::ReadFileFromStreamingAssetPath("a.txt"), Bytes("0123456789") + '\0');

    fs::remove(At("game.apk"));
    EXPECT_TRUE(Util::GetFileExistInStreamingAssetsPath("a.txt")) << "the archive stays open";
    EXPECT_FALSE(Util::ReadFileFromStreamingAssetPath("b.txt"));
    // A missing entry is reported twice, once for the archive lookup and once with the full path.
    EXPECT_EQ(TakeError("zip file not found: " + At("game.apk/assets/b.txt")), 1);
    EXPECT_EQ(TakeError("streamingAssetsPath: " + At("game.apk/assets/b.txt")), 1);
}

TEST_F(PathsTest, AMissingOrDamagedPackageFileGivesNoBytes) {
    InstallOnAndroid("no archive");
    EXPECT_FALSE(Util::GetFileExistInStreamingAssetsPath("a.png"));
    EXPECT_EQ(TakeError("zip package not found: "), 1);

    // "wrong" is as long as "whole", so every offset in the archive stays valid and just the
    // entry's checksum fails. The swap works because the text is stored uncompressed. It also
    // shows that the earlier failure to open the archive isn't remembered.
    InstallOnAndroid(ReplaceAll(pack::WriteZip({{"assets/a.png", "stored whole"}}), "whole", "wrong"));
    EXPECT_FALSE(Util::ReadFileFromStreamingAssetPath("a.png"));
    EXPECT_EQ(TakeError("zip file not readable: "), 1);
}

TEST_F(PathsTest, ACopyThatWouldLoseDataIsRefused) {
    WriteTempFile("tree/a/file", "a");
    WriteTempFile("tree/b/file", "b");
    const auto copyFile = [&](const char* from, const char* to) { Util::copy2File(At(from), At(to)); };
    const auto copyFolder = [&](const char* from, const char* to) { Util::copy2Directory(At(from), At(to), ""); };
    EXPECT_THROW(copyFile("tree/missing", "tree/b/file"), FileError);
    // Both paths name one file once ".." is resolved, so comparing the raw strings would not be
    // enough.
    EXPECT_THROW(copyFile("tree/a/file", "tree/b/../a/file"), FileError);
    EXPECT_THROW(copyFolder("tree/missing", "tree/b"), FileError);
    EXPECT_THROW(copyFolder("tree/a/", "tree/a"), FileError);
    // A folder copy first clears its target; with the parent as target, that would delete the
    // source.
    EXPECT_THROW(copyFolder("tree/a", "tree"), FileError);
    // Here the target lies inside the source, and the wildcard below has the same problem, since
    // "b" is one of the folders it covers.
    EXPECT_THROW(copyFolder("tree", "tree/b/inner"), FileError);
    EXPECT_THROW(copyFolder("tree/*", "tree/b"), FileError);
    // Every refusal must come before anything is touched, so both files are still there.
    EXPECT_THAT(FilesIn("tree"), ElementsAre("a/file", "b/file"));
}

TEST_F(PathsTest, AFolderCopyReplacesItsTargetAndFiltersOnlyTheTop) {
    for (const char* file : {"in/a.lua", "in/b.txt", "in/a.lua.meta", "in/sub/c.txt", "inner/stale"}) {
        WriteTempFile(file, "");
    }
    // "inner" starts with the letters of "in" without lying inside it, so the check must compare
    // whole path parts. The stale file goes, ".lua" drops b.txt and a.lua.meta at the top, and
    // sub/c.txt is kept unfiltered.
    Util::copy2Directory(At("in/"), At("inner"), ".lua");
    EXPECT_THAT(FilesIn("inner"), ElementsAre("a.lua", "sub/c.txt"));
    Util::copy2Directory(At("in/*"), At("subfolders"), ".lua");
    EXPECT_THAT(FilesIn("subfolders"), ElementsAre("sub/c.txt"));
}

TEST_F(PathsTest, ATargetWithoutAFolderIsWrittenAsAFile) {
    // Bare names have no parent folder to create, and they resolve against the working folder.
    // That folder belongs to the whole process, so it is put back before the last check.
    const fs::path before = fs::current_path();
    fs::current_path(tempDir());
    EXPECT_NO_THROW(Util::write2File("plain", "bytes"));
    EXPECT_NO_THROW(Util::copy2File("plain", "copy"));
    fs::current_path(before);
    EXPECT_EQ(ReadWholeFile(At("copy")), "bytes");
}

TEST_F(PathsTest, ListingsGoBreadthFirstAndSkipMetaFiles) {
    for (const char* file : {"in/a/deep/Z.lua", "in/a/deep/Z.lua.meta", "in/a/v.lua", "in/b/y.lua", "in/x.lua",
                             "in/x.lua.meta", "in/w.LUA"}) {
        WriteTempFile(file, "");
    }
    const auto names = [](const std::vector<FileRecord>& files) {
        std::vector<std::string> listed;
        for (const FileRecord& file : files) listed.push_back(file.name);
        return listed;
    };
    const std::vector<std::string> exts{".lua", ".meta"};
    // Files of one level come before those below. Even with ".meta" in the list the meta files are
    // left out, and w.LUA is missing because extensions are matched by case.
    EXPECT_THAT(names(Util::GetFileInfosByExts(At("in"), exts, true)), ElementsAre("x.lua", "v.lua", "y.lua", "Z.lua"));
    // Without an extension list nothing is filtered, so the meta file does appear.
    EXPECT_THAT(names(Util::GetFileInfosByExts(At("in"), std::nullopt, false)),
                ElementsAre("w.LUA", "x.lua", "x.lua.meta"));
    // A name search looks for part of the name and ignores case, unlike the extension filter.
    EXPECT_THAT(names(Util::GetFileInfosByName(At("in"), "z.L", true)), ElementsAre("Z.lua"));
}

TEST_F(PathsTest, ScriptsReachThePathsAndSettings) {
    ScriptState scripts;
    scripts.BindTypes(types());
    scripts.DoString("Files, Const = VurorUdidaz.Utils.QuarnFileUtil, VurorUdidaz.Utils.AppConst");
    AppConst::groupBase = "7";
    // The first case keeps its folders and loses only the extension, whereas "a/x.txt.txt" is cut
    // down to "x", not "x.txt". readFile returns its text as second value, hence the select.
    const std::pair<const char*, const char*> cases[] = {
        {R"(Files.GetFileNameFromPath("C:\\res\\ui\\main.bundle"))", "C:/res/ui/main"},
        {"Files.GetDirectoryNameFromPath('c.txt')", "c.txt"},
        {"Files.GetFileNameWithOutExt('a/x.txt.txt')", "x"},
        {"Files.GetPathRelativeAssets(Const.FrameworkRoot)", "Assets/Scripts/ScriptFramework"},
        {"select(2, Files.readFile(Files.AppContentPath .. 'config.txt'))", "packaged"},
        {"Const.groupBase .. Const.AppPrefix", "7vurorudidaz_"},
    };
    for (const auto& [expression, text] : cases) {
        EXPECT_EQ(scripts.DoString(std::string("return ") + expression)->at(0), text);
    }
    // Scripts and C++ share one variable, so the write is visible on both sides; GameFrameRate is
    // bound read-only and a write raises a script error.
    scripts.DoString("Const.SocketPort = 9000");
    EXPECT_EQ(AppConst::SocketPort, 9000);
    EXPECT_THROW(scripts.DoString("Const.GameFrameRate = 60"), ScriptError);
}

// Sixteen digest bytes become pairs of capital hex digits joined by dashes, and whoever compares
// digests needs exactly this form.
TEST_F(PathsTest, AFilesDigestIsWrittenInDashedCapitals) {
    EXPECT_EQ(MD5Creater::GenerateMd5Code(WriteTempFile("empty", "")),
              "D4-1D-8C-D9-8F-00-B2-04-E9-80-09-98-EC-F8-42-7E");
}

}  // namespace
}  // namespace vuror
