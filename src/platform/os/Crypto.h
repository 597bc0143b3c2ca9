#pragma once

// The digest and the cipher that our file and wire formats are defined with. Both are too weak to guard anything new.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vuror::platform {

/// The input is not hexadecimal, not whole blocks, or was enciphered with another key.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class LetterCase { Lower, Upper };

std::string ToHex(std::string_view bytes, LetterCase letters = LetterCase::Lower);
/// Takes either case and ignores a last odd character. Throws CryptoError.
std::string FromHex(std::string_view text);

/// The 16 bytes of the digest.
std::string Md5(std::string_view bytes);
/// 32 lower-case digits.
std::string Md5Hex(std::string_view bytes);
/// Reads the file piece by piece. Throws FileError.
std::string Md5HexOfFile(const std::filesystem::path& path);

/// DES in CBC mode with PKCS#7 padding; `key` and `iv` have 8 bytes each. Both throw CryptoError.
std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string DesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

}  // namespace vuror::platform
