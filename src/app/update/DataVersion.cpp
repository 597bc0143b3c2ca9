/*
 * Splits version texts and compares them by their third part, then turns the gap between two
 * versions into a list of folder names. The prefix of those names comes from the newer version
 * alone.
 */
#include "app/update/DataVersion.h"

#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace vuror {
namespace {

constexpr int64_t kWidestGap = 10'000;
/// Of a version in an error text.
constexpr size_t kShownLength = 40;

std::vector<std::string> PartsOf(std::string_view version) {
    // Without a "_" the search gives npos and the whole text is kept. "1.2.7_b.3" gives "1", "2"
    // and "7".
    return Split(version.substr(0, version.find('_')), ".");
}

}  // namespace

int DataVersion::GetDataVersionNo(std::string_view version) {
    const std::vector<std::string> parts = PartsOf(version);
    if (parts.size() < 3) return -1;
    const std::optional<int> number = ParseInt(parts[2]);
    if (!number) throw MalformedUpdate(fmt::format("\"{}\" is no data version", EscapedForLog(version, kShownLength)));
    return *number;
}

std::string DataVersion::GetDataVersionPrefix(std::string_view version) {
    const std::vector<std::string> parts = PartsOf(version);
    return parts.size() < 3 ? "" : parts[0] + "." + parts[1] + ".";
}

bool DataVersion::CheckVersionUpdate(std::string_view older, std::string_view newer) {
    const int from = GetDataVersionNo(older);
    const int to = GetDataVersionNo(newer);
    Log::Info("CheckVersionUpdate : {}>{}", to, from);
    return from < to;
}

std::vector<std::string> DataVersion::GetUpdateList(std::string_view newer, std::string_view older) {
    const int64_t from = GetDataVersionNo(older);
    const int64_t to = GetDataVersionNo(newer);
    if (to - from > kWidestGap) throw MalformedUpdate(fmt::format("{} data versions lie ahead", to - from));
    std::vector<std::string> folders;
    // From "1.0.3" to "1.0.5" this gives "1.0.4" and "1.0.5"; equal or falling numbers give an
    // empty list. An older text that is too short counts as -1, so the list starts at 0.
    for (int64_t number = from + 1; number <= to; ++number) {
        folders.push_back(GetDataVersionPrefix(newer) + std::to_string(number));
    }
    return folders;
}

}  // namespace vuror
