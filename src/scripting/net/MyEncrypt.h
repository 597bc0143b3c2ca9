// The cipher of the scripts' local files: DES-CBC under the package's cipher key, written as upper-case hexadecimal.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/Platform.h"

namespace vuror {

class MyEncrypt {
public:
    /// The two halves of the cipher key. Never log them.
    static Bytes EncryptKey();
    static Bytes EncryptIV();

    static std::string Encrypt(std::string_view PlainText);
    /// Throws CryptoError for a damaged text or another key.
    static std::string Decrypt(std::string_view CypherText);

    /// 32 lower-case digits.
    static std::string Md5Encrypt(std::string_view input);
};

}  // namespace vuror
