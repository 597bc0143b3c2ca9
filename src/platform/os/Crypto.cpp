/*
 * Wraps mbedTLS for MD5 and DES in CBC mode, and turns bytes into hexadecimal text and back. Both
 * directions of the cipher go through `RunDes`, which checks the sizes and handles the context.
 * `DesEncrypt` adds the padding before it, and `DesDecrypt` checks and strips it afterwards.
 */
#include "platform/os/Crypto.h"

#include <fcntl.h>
#include <mbedtls/des.h>
#include <mbedtls/md5.h>

#include <charconv>

#include "platform/os/OpenFile.h"

namespace vuror::platform {
namespace {

constexpr size_t kDigestSize = 16;
constexpr size_t kBlockSize = 8;

const unsigned char* Unsigned(const char* bytes) {
    return reinterpret_cast<const unsigned char*>(bytes);
}
unsigned char* Unsigned(char* bytes) {
    return reinterpret_cast<unsigned char*>(bytes);
}

// Holds the context of one digest: any number of `Add` calls, then a single `Finish`. Where the
// pieces are split makes no difference, so a file read in pieces gives the same digest as its
// bytes in one string.
class Md5Digest {
public:
    Md5Digest() {
        mbedtls_md5_init(&context_);
        mbedtls_md5_starts_ret(&context_);
    }
    ~Md5Digest() { mbedtls_md5_free(&context_); }

    void Add(std::string_view bytes) { mbedtls_md5_update_ret(&context_, Unsigned(bytes.data()), bytes.size()); }

    std::string Finish() {
        std::string digest(kDigestSize, '\0');
        mbedtls_md5_finish_ret(&context_, Unsigned(digest.data()));
        return digest;
    }

private:
    mbedtls_md5_context context_;
};

std::string RunDes(int direction, std::string_view blocks, std::string_view key, std::string_view iv) {
    if (key.size() != kBlockSize || iv.size() != kBlockSize)
        throw CryptoError("A DES key and vector have 8 bytes each");
    if (blocks.empty() || blocks.size() % kBlockSize != 0) throw CryptoError("The ciphertext is not whole blocks");

    // mbedTLS overwrites the vector as it chains from block to block, so it is given a copy.
    std::string chain(iv);
    std::string output(blocks.size(), '\0');
    const auto setKey = direction == MBEDTLS_DES_ENCRYPT ? mbedtls_des_setkey_enc : mbedtls_des_setkey_dec;
    mbedtls_des_context context;
    mbedtls_des_init(&context);
    const bool ok = setKey(&context, Unsigned(key.data())) == 0 &&
                    mbedtls_des_crypt_cbc(&context, direction, blocks.size(), Unsigned(chain.data()),
                                          Unsigned(blocks.data()), Unsigned(output.data())) == 0;
    mbedtls_des_free(&context);
    if (!ok) throw CryptoError("DES failed");
    return output;
}

}  // namespace

std::string ToHex(std::string_view bytes, LetterCase letters) {
    const char* digits = letters == LetterCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) {
        text += digits[byte / 16];
        text += digits[byte % 16];
    }
    return text;
}

std::string FromHex(std::string_view text) {
    std::string bytes;
    for (size_t at = 0; at + 2 <= text.size(); at += 2) {
        const char* pair = text.data() + at;
        unsigned char byte = 0;
        // `from_chars` stops at the first character that is no digit and still reports success if
        // one came before. For "4g" the pointer ends one short, which is what tells it from a
        // whole pair.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) throw CryptoError("The text is not hexadecimal");
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string Md5(std::string_view bytes) {
    Md5Digest digest;
    digest.Add(bytes);
    return digest.Finish();
}

std::string Md5Hex(std::string_view bytes) {
    return ToHex(Md5(bytes));
}

std::string Md5HexOfFile(const std::filesystem::path& path) {
    Md5Digest digest;
    OpenFile(path, O_RDONLY).ReadPieces([&](std::string_view piece) { digest.Add(piece); });
    return ToHex(digest.Finish());
}

std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    // From 1 to 8, never 0: five bytes get three bytes of value 3, and eight bytes get a whole
    // block of 8s. The last byte can therefore always be read as the count.
    const size_t padding = kBlockSize - plain.size() % kBlockSize;
    return RunDes(MBEDTLS_DES_ENCRYPT, std::string(plain).append(padding, static_cast<char>(padding)), key, iv);
}

std::string DesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    std::string plain = RunDes(MBEDTLS_DES_DECRYPT, cipher, key, iv);
    // There is a last byte to read, as `RunDes` refuses empty input. A count of at most one block
    // also keeps the `resize` below from going under zero.
    const size_t padding = static_cast<unsigned char>(plain.back());
    if (padding == 0 || padding > kBlockSize || !plain.ends_with(std::string(padding, plain.back()))) {
        throw CryptoError("The padding is wrong: another key, or a damaged text");
    }
    plain.resize(plain.size() - padding);
    return plain;
}

}  // namespace vuror::platform
