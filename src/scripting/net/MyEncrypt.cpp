/*
 * Turns text into hexadecimal DES ciphertext and back, with key and initial vector cut from one
 * 16-character setting. Encrypt adds a byte-order mark and a newline that Decrypt takes off, so
 * the two must change together.
 */
#include "scripting/net/MyEncrypt.h"

#include "platform/assets/Package.h"
#include "platform/os/Crypto.h"
#include "platform/os/Files.h"

namespace vuror {
namespace {

constexpr size_t kHalfKeySize = 8;

const std::string& DesKey() {
    const std::string& key = Package::settings().cipherKey;
    if (key.size() != 2 * kHalfKeySize) throw CryptoError("The package's cipher key does not have 16 characters");
    return key;
}

}  // namespace

Bytes MyEncrypt::EncryptKey() {
    return DesKey().substr(0, kHalfKeySize);
}

Bytes MyEncrypt::EncryptIV() {
    return DesKey().substr(kHalfKeySize);
}

std::string MyEncrypt::Encrypt(std::string_view PlainText) {
    const Bytes plain = Bytes(kByteOrderMark).append(PlainText).append("\n");
    return ToHex(DesEncrypt(plain, EncryptKey(), EncryptIV()), LetterCase::Upper);
}

std::string MyEncrypt::Decrypt(std::string_view CypherText) {
    std::string text(WithoutByteOrderMark(DesDecrypt(FromHex(CypherText), EncryptKey(), EncryptIV())));
    // Removes one newline at most, so a text's own survives: "a\n" is enciphered with two and
    // comes back with one.
    if (text.ends_with('\n')) text.pop_back();
    return text;
}

std::string MyEncrypt::Md5Encrypt(std::string_view input) {
    return Md5Hex(input);
}

}  // namespace vuror
