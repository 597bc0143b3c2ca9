/*
 * Both codes come from Draw, which picks every character independently, so characters may repeat.
 */
#include "core/util/GetRandomStr.h"

#include <string_view>

#include "platform/base/Random.h"

namespace vuror {
namespace {

std::string Draw(std::string_view alphabet, size_t length) {
    std::string code(length, ' ');
    // Range leaves out its upper end for integers, so the index stays inside the alphabet.
    for (char& c : code) c = alphabet[Random::Cosmetic().Range(0, static_cast<int>(alphabet.size()))];
    return code;
}

}  // namespace

std::string GetRandomStr::CreateCheckCode() {
    return Draw("ABCDEFGHJKLMNOPQRSTUVWXYZ123456789", 5);
}

std::string GetRandomStr::CreateCheckNumber() {
    return Draw("123456789", 9);
}

}  // namespace vuror
