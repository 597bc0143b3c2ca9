/*
 * Checks plain and enciphered text files by their raw bytes as well as by the text read back, and
 * checks the function with which scripts build hashes. The file tests use one path in the
 * temporary directory, and each write replaces the content before it. The cipher key comes from
 * `Package`, so applying another one between writing and reading makes the reading fail.
 */
#include "scripting/net/IOTools.h"

#include "platform/assets/Package.h"
#include "platform/base/TypeRegistry.h"
#include "platform/os/Crypto.h"
#include "platform/os/Files.h"
#include "platform/script/ScriptState.h"
#include "scripting/net/MyEncrypt.h"
#include "scripting/net/NetTypes.h"
#include "support/PlatformTest.h"

namespace vuror {
namespace {

class IOToolsTest : public PlatformTest {
protected:
    const std::string file = tempDir() / "file";
};

TEST_F(IOToolsTest, APlainFileHasAByteOrderMarkUnlessItIsEmpty) {
    EXPECT_THAT([&] { IOTools::ReadStringFromFile(file); },
                testing::ThrowsMessage<FileError>(testing::StrEq("File not exists!")));
    IOTools::WriteStringToFile(file, "a\n");
    EXPECT_EQ(ReadWholeFile(file),
              "\xEF\xBB\xBF"
              "a\n");
    EXPECT_EQ(IOTools::ReadStringFromFile(file), "a\n");
    IOTools::WriteStringToFile(file, "");
    EXPECT_EQ(ReadWholeFile(file), "");
}

TEST_F(IOToolsTest, AnEncipheredFileGivesTheWholeTextBackUnderItsOwnKeyOnly) {
    for (const char* text : {"", "a\r\nb\n", "英雄", "save"}) {
        IOTools::WriteEncryptStringToFile(file, text);
        EXPECT_EQ(IOTools::ReadDecryptStringFromFile(file), text);
    }
    // The file still holds "save", the last text of the loop. It is stored as 32 hexadecimal
    // digits, or 16 bytes, after the byte order mark.
    EXPECT_EQ(ReadWholeFile(file),
              "\xEF\xBB\xBF"
              "7DCC0BC8F63986D3CA4FFF716E5F608C");

    // The first key is well formed but wrong and the second has an unusable length. Both must end
    // in the same exception type.
    for (const char* key : {"0123456789abcdef", "short"}) {
        Package::Apply({.cipherKey = key});
        EXPECT_THROW(IOTools::ReadDecryptStringFromFile(file), CryptoError);
    }
}

TEST_F(IOToolsTest, ScriptsBuildHashesFromPairsOrADictionary) {
    RegisterScriptTypes(types());
    RegisterNetTypes(types());
    ScriptState lua;
    lua.BindTypes(types());
    // Keys become text, so 7 is found under "7", and nested tables are stored as JSON text. A lone
    // text, a list or an odd count gives nil, while a repeated key, a nil value or a table that
    // contains itself raises an error.
    lua.DoString(R"lua(
        local CreateHash = VurorUdidaz.Net.IOTools.CreateHash
        local hash = CreateHash("a", 1, 7, {1, 2.5}, "c", {k = {true}})
        assert(hash.a == 1 and hash["7"] == "[1,2.5]" and hash.c == '{"k":[true]}')
        assert(next(CreateHash()) == nil)
        assert(CreateHash({x = 1}).x == 1)
        assert(CreateHash("one") == nil and CreateHash({1, 2}) == nil and CreateHash("a", 1, "b") == nil)
        local loop = {}
        loop.self = loop
        assert(not pcall(CreateHash, "a", 1, "a", 2))
        assert(not pcall(CreateHash, "a", nil))
        assert(not pcall(CreateHash, "a", loop))
    )lua");
    EXPECT_EQ(TakeError("CreateHash Error : 传入参数错误 count = 3"), 1);
}

}  // namespace
}  // namespace vuror
