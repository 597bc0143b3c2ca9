/*
 * Exercises the file helpers on real files below a temporary folder: reading, appending,
 * searching, copying, deleting and recording script modules. The fixture creates small files and
 * turns absolute results into paths relative to the root, so expectations stay short. Many checks
 * concern order, skipped ".meta" files, and the different answers for missing and empty input.
 * Symbolic links are used to show that deleting and copying look at where a path really leads.
 */
#include "core/util/FileUtils.h"

#include "core/support/CoreTest.h"
#include "platform/os/Application.h"
#include "platform/os/Files.h"

namespace vuror {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class FileUtilsTest : public CoreTest {
protected:
    // Each file holds its own name as its content, so none is empty.
    void Touch(std::initializer_list<const char*> names) {
        for (const char* name : names) WriteTempFile(name, name);
    }
    FileUtils::Paths Relative(FileUtils::Paths paths) const {
        // Cuts the root and the slash after it, so the paths must lie below the root.
        for (std::string& path : paths) path.erase(0, root.size() + 1);
        return paths;
    }

    const std::string root = tempDir();
};

TEST_F(FileUtilsTest, LinesAreAppendedAndReadBack) {
    EXPECT_EQ(FileUtils::LoadFile(root, "log"), std::nullopt);
    EXPECT_EQ(FileUtils::LoadFileByArray(root, "log"), std::nullopt);
    EXPECT_TRUE(Logged("warn\n"));
    // Reading by line answers a missing file with the text "error", but an empty file with no
    // value.
    EXPECT_EQ(FileUtils::LoadFileByLine(root, "log"), "error");
    WriteTempFile("log", "");
    EXPECT_EQ(FileUtils::LoadFileByLine(root, "log"), std::nullopt);

    // Each call appends a line. The carriage return is gone again when the lines are read back.
    FileUtils::CreateFile(root, "log", "a\r");
    FileUtils::CreateFile(root, "log", "b");
    EXPECT_THAT(*FileUtils::LoadFileByArray(root, "log"), ElementsAre("a", "b"));
    EXPECT_EQ(FileUtils::LoadFileByLine(root, "log"), "a");
    FileUtils::DeleteFile(root, "log");
    // Deleting a file that is no longer there must not throw.
    FileUtils::DeleteFile(root, "log");
    EXPECT_FALSE(FileUtils::isFileExist(root + "/log"));
}

TEST_F(FileUtilsTest, AModelFileIsWrittenOnceAndNeverInPart) {
    // Four bytes are asked of a three-byte text. The failure must leave no file behind, or the
    // next call would find one and write nothing, as the third call does.
    EXPECT_THROW(FileUtils::CreateModelFile(root, "model", "abc", 4), std::out_of_range);
    FileUtils::CreateModelFile(root, "model", "abc", 2);
    FileUtils::CreateModelFile(root, "model", "xyz", 3);
    EXPECT_EQ(FileUtils::LoadFile(root, "model"), "ab");
}

TEST_F(FileUtilsTest, SearchesGiveAFoldersOwnFilesFirst) {
    Touch({"a/z.lua", "a/m.assetbundle", "a/m.assetbundle.meta", "x.lua", "y.txt"});
    // "x.lua" comes first although "a/z.lua" sorts before it, because a folder's own files precede
    // those of its subfolders.
    EXPECT_THAT(Relative(*FileUtils::FindFiles(root, "lua")), ElementsAre("x.lua", "a/z.lua"));
    EXPECT_EQ(FileUtils::FindFiles(root, "")->size(), 5u);
    EXPECT_EQ(FileUtils::FindFiles(root + "/none", ""), std::nullopt);
    EXPECT_THAT(Relative(*FileUtils::GetFiles(root, SearchOption::TopDirectoryOnly)), ElementsAre("x.lua", "y.txt"));
    // Four of the five files: this search leaves out the ".meta" file, which FindFiles counted
    // above.
    EXPECT_EQ(FileUtils::GetFiles(root, SearchOption::AllDirectories)->size(), 4u);
    std::optional<FileUtils::Paths> bundles;
    FileUtils::GetAllFiles(root, bundles);
    EXPECT_THAT(Relative(*bundles), ElementsAre("a/m.assetbundle"));
}

TEST_F(FileUtilsTest, NamesAreJoinedWithoutTheirEnds) {
    Touch({"a.png", "a.png.meta", "b.png"});
    // The number is how many characters to cut from the end: 4 turns "a.png" into "a". Cutting 6
    // from that five-character name throws.
    EXPECT_EQ(FileUtils::GetArtFileNames(root, 4), "/a, /b");
    EXPECT_EQ(FileUtils::GetFiles(root, 4), R"("a", "b", )");
    EXPECT_THROW(FileUtils::GetFiles(root, 6), std::out_of_range);
    EXPECT_THROW(FileUtils::GetFiles(root + "/none", 4), FileError);
}

TEST_F(FileUtilsTest, DeletingAFolderKeepsItAndNeverFollowsALink) {
    Touch({"doomed/sub/deep/file", "outside/precious"});
    // One link sits directly in the folder and one a level deeper, so both depths are tested. The
    // links must go while their target keeps its file.
    fs::create_directory_symlink(root + "/outside", root + "/doomed/link");
    fs::create_directory_symlink(root + "/outside", root + "/doomed/sub/link");
    FileUtils::DeleteFolder(root + "/doomed");
    EXPECT_TRUE(fs::is_empty(root + "/doomed"));
    EXPECT_TRUE(FileExists(root + "/outside/precious"));
}

TEST_F(FileUtilsTest, ACopyFiltersOnlyItsTopFolderAndRefusesToNest) {
    Touch({"from/a.txt", "from/b.png", "from/a.txt.meta", "from/.svn/x.txt", "from/sub/c.png"});
    // The target's name starts with the source's name but is not inside it, so a plain text prefix
    // test would wrongly refuse this copy. The ".txt" filter drops "b.png" at the top yet lets
    // "sub/c.png" through.
    FileUtils::CopyDirectory(root + "/from/", root + "/from2", ".txt");
    EXPECT_THAT(Relative(*FileUtils::FindFiles(root + "/from2", "")), ElementsAre("from2/a.txt", "from2/sub/c.png"));
    FileUtils::CopyDirectory(root + "/from2/*", root + "/subs", ".txt");
    EXPECT_THAT(Relative(*FileUtils::FindFiles(root + "/subs", "")), ElementsAre("subs/sub/c.png"));

    fs::create_directory_symlink(root + "/from", root + "/alias");
    // Three ways to land inside the source: the folder itself, a new folder below a subfolder, and
    // a path that gets there through a link.
    for (const char* inside : {"/from", "/from/sub/new", "/alias/new/"}) {
        EXPECT_THROW(FileUtils::CopyDirectory(root + "/from", root + inside, ""), FileError) << inside;
    }
    EXPECT_FALSE(FolderExists(root + "/from/new"));
}

TEST_F(FileUtilsTest, ADuplicateModuleEndsTheRecordingOfItsFolderOnly) {
    Touch({"a/main.lua", "a/main.lua.meta", "b/early.lua", "b/main.lua", "b/next.lua", "b/sub/deep.lua", "c/last.lua"});
    FileUtils::RecordDirectory(root, ".lua");
    // In "b", "early" is recorded before "main" turns out to be taken. That ends the folder, so
    // "next" and "sub/deep" are missing, while "c" is still visited.
    EXPECT_THAT(FileUtils::modulePath().keys(), ElementsAre("main", "early", "last"));
    EXPECT_EQ(FileUtils::modulePath()["main"], root + "/a/main.lua");
    EXPECT_EQ(TakeError("lua文件名重复:main 路径:" + root + "/b/main.lua"), 1);

    FileUtils::Paths folders, files;
    FileUtils::RecursiveDirectory(root, ".lua", folders, files);
    EXPECT_THAT(Relative(folders), ElementsAre("a", "b", "b/sub", "c"));
    // The plain listing does not care about repeated names and returns all six scripts.
    EXPECT_EQ(files.size(), 6u);
}

TEST_F(FileUtilsTest, PathsAndNamesFollowThePlatform) {
    EXPECT_EQ(FileUtils::outPath(), root + "/vurorUdidaz");
    EXPECT_TRUE(FolderExists(root + "/vurorUdidaz"));
    Application::facts().commandLine = {"program", "-batch", "project-a-b"};
    // The name is the part between the dashes of the argument that starts with "project".
    EXPECT_EQ(FileUtils::projectName(), "a");
    Application::facts().platform = PlatformId::Android;
    EXPECT_EQ(FileUtils::GetWWWFilePath(" a.txt\n"), "assets/a.txt");
}

}  // namespace
}  // namespace vuror
