/*
 * Tests file access, the saved settings and the cryptographic helpers. File tests work in a
 * temporary folder and list it afterwards to show that no helper file remains. Settings tests
 * imitate a restart by clearing the process state while the folder stays, so that later reads can
 * come from the saved file alone.
 */
#include <sys/resource.h>
#include <csignal>

#include "platform/os/Application.h"
#include "platform/os/Crypto.h"
#include "platform/os/Files.h"
#include "platform/os/KeyValueStore.h"
#include "support/PlatformTest.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;

using FilesTest = PlatformTest;

TEST_F(FilesTest, WritingReplacesTheFileAndLeavesNothingBeside) {
    // 200,003 bytes, most of them zero. The appended character makes the 200,004 expected in the
    // listing.
    const Bytes large = Bytes(200'000, '\0') + "end";
    WriteWholeFile(tempDir() / "b", "old");
    WriteWholeFile(tempDir() / "b", large);
    AppendToFile(tempDir() / "b", "!");
    // Created after "b" but listed before it. The exact list of two also shows that writing left
    // no temporary file.
    std::filesystem::create_directory(tempDir() / "a");

    EXPECT_EQ(ReadWholeFile(tempDir() / "b"), large + "!");
    EXPECT_EQ(Md5HexOfFile(tempDir() / "b"), Md5Hex(large + "!"));
    EXPECT_THAT(ListFolder(tempDir()),
                ElementsAre(Field(&FileRecord::isFolder, true), Field(&FileRecord::size, 200'004)));
}

TEST_F(FilesTest, AWriteThatFailsHalfwayKeepsTheOldContents) {
    const auto file = WriteTempFile("save", "old");
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    // Lowers the soft limit to 10 bytes and keeps the hard one, since an ordinary process could
    // not raise that again.
    const rlimit tiny{10, before.rlim_max};
    // Going over the limit raises this signal, which by default ends the process. Ignored, it lets
    // the write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(WriteWholeFile(file, Bytes(100, 'x')), FileError);
    // Put back before anything else, so that later writes are not held to 10 bytes.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(ReadWholeFile(file), "old");
    EXPECT_EQ(ListFolder(tempDir()).size(), 1u);
}

TEST_F(FilesTest, ErrorsNameTheFile) {
    const auto missing = tempDir() / "nowhere/file";
    EXPECT_THAT([&] { ReadWholeFile(missing); }, ThrowsMessage<FileError>(HasSubstr("nowhere/file")));
    EXPECT_THAT([&] { WriteWholeFile(missing, ""); }, ThrowsMessage<FileError>(HasSubstr("nowhere/file")));
    EXPECT_THROW(ListFolder(missing), FileError);
    // A folder cannot be read as a file, and the Try form answers with nothing instead of
    // throwing.
    EXPECT_EQ(TryReadWholeFile(tempDir()), std::nullopt);
}

TEST_F(FilesTest, OnlyPathsThatStayInsideAreContained) {
    // Two dots matter only as a whole path segment, so "a..b" is an ordinary name.
    for (const char* path : {"a", "a/b.txt", "a..b/..c", "./a"}) EXPECT_TRUE(IsContainedPath(path)) << path;
    // Backslashes separate segments too, and a ".." is refused even where the path would not leave
    // the folder, as in "a/..".
    for (const char* path : {"", "/etc", "\\a", "..", "../a", "a/..", "a\\..\\b", "c:/a"}) {
        EXPECT_FALSE(IsContainedPath(path)) << path;
    }
}

class KeyValueStoreTest : public PlatformTest {
protected:
    KeyValueStoreTest() { Restart(); }
    void Restart() {
        // Drops what is held in memory, while the files under the temporary folder stay. The path
        // is set afterwards so that the reset cannot undo it.
        ResetProcessState();
        Application::facts().persistentPath = tempDir() / "data";
    }
};

TEST_F(KeyValueStoreTest, OnlyWhatWasSavedSurvivesARestart) {
    KeyValueStore::SetInt("level", -2);
    KeyValueStore::SetFloat("speed", 2);
    // Has no exact decimal form, so it must be saved with enough digits to read back as the same
    // float.
    KeyValueStore::SetFloat("third", 1 / 3.0f);
    KeyValueStore::SetText("name", "骑士");
    KeyValueStore::SetInt("gone", 1);
    KeyValueStore::Remove("gone");
    KeyValueStore::Save();
    KeyValueStore::SetInt("unsaved", 1);
    Restart();

    EXPECT_EQ(KeyValueStore::GetInt("level"), -2);
    EXPECT_EQ(KeyValueStore::GetFloat("speed"), 2);
    EXPECT_EQ(KeyValueStore::GetFloat("third"), 1 / 3.0f);
    EXPECT_EQ(KeyValueStore::GetText("name"), "骑士");
    // The stored value is a text, so asking for an integer gives the caller's default.
    EXPECT_EQ(KeyValueStore::GetInt("name", 7), 7);
    EXPECT_FALSE(KeyValueStore::Has("gone") || KeyValueStore::Has("unsaved"));
}

TEST_F(KeyValueStoreTest, ADamagedFileGivesTheDefaultsAndIsReplaced) {
    // Cut off in the middle of the JSON, and put in place before the store is first read.
    WriteTempFile("data/settings.json", "{\"level\":");
    EXPECT_EQ(KeyValueStore::GetInt("level", 5), 5);
    KeyValueStore::SetInt("level", 1);
    KeyValueStore::Save();
    Restart();
    EXPECT_EQ(KeyValueStore::GetInt("level", 5), 1);
}

TEST(CryptoTest, MatchesThePublishedVectors) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const Bytes key = FromHex("0123456789abcdef");
    const Bytes iv = FromHex("1234567890ABCDEF");
    const Bytes cipher = DesEncrypt("Now is the time for all ", key, iv);
    // The text fills three blocks of 8 bytes exactly, and the padding adds a whole fourth one: 24
    // + 8 = 32. The published vector has no padding, so just the first 24 are compared.
    EXPECT_EQ(cipher.size(), 32u);
    EXPECT_EQ(ToHex(cipher.substr(0, 24)), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    EXPECT_EQ(DesDecrypt(cipher, key, iv), "Now is the time for all ");

    // Nothing at all, whole blocks whose padding is gone, and 31 bytes, which is no multiple of 8.
    for (const Bytes& damaged : {Bytes(), cipher.substr(0, 24), cipher.substr(1)}) {
        EXPECT_THROW(DesDecrypt(damaged, key, iv), CryptoError);
    }
    // Each has an even length, so it is the characters that must be refused, including a sign and
    // a space that number parsers often accept.
    for (const char* text : {"0g", "-1", " 1"}) EXPECT_THROW(FromHex(text), CryptoError) << text;
}

}  // namespace
}  // namespace vuror
