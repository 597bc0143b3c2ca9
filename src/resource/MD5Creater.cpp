/*
 * Cuts a file's upper-case hex digest into pairs and joins them with dashes, so that "D41D8C"
 * becomes "D4-1D-8C".
 */
#include "resource/MD5Creater.h"

#include "platform/base/Text.h"
#include "platform/os/Crypto.h"

namespace vuror {

std::string MD5Creater::GenerateMd5Code(const std::string& filePathName) {
    const std::string digits = ToUpper(Md5HexOfFile(filePathName));
    std::vector<std::string> bytes;
    for (size_t i = 0; i < digits.size(); i += 2) bytes.push_back(digits.substr(i, 2));
    return Join(bytes, "-");
}

}  // namespace vuror
