/*
 * Converts between Unix seconds, ticks and dates; dates made from Unix time are local, and
 * `ConvertToTime` goes back through universal time.
 */
#include "core/time/TimeUtils.h"

#include <fmt/format.h>

#include "core/time/ServerTime.h"

namespace vuror {
namespace {

constexpr int64_t kUniversalMark = int64_t{1} << 62;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

std::string TwoDigits(int64_t number) {
    // Pads only below 10; a longer number is written in full, so 125 hours stay "125".
    return fmt::format("{}{}", number < 10 ? "0" : "", number);
}

}  // namespace

int64_t TimeUtils::BinaryStamp() {
    return DateTime::UtcNow().ticks() | kUniversalMark;
}

DateTime TimeUtils::ConvertToDate(int64_t unixTimeStamp) {
    return DateTime::FromUnixSeconds(unixTimeStamp).ToLocal();
}

DateTime TimeUtils::ConvertToDateInTicks(int64_t unixTimeStampInTicks) {
    return DateTime::FromUnixTicks(unixTimeStampInTicks).ToLocal();
}

int64_t TimeUtils::ConvertToTime(DateTime time) {
    // The division drops any part of a second.
    return (time.ToUniversal().ticks() - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond;
}

int64_t TimeUtils::ConvertToCurTime(float time) {
    const int64_t now = ServerTime::CurrentTime();
    const DateTime today = ConvertToDate(now);
    const int sinceMidnight = today.hour() * kSecondsPerHour + today.minute() * kSecondsPerMinute + today.second();
    // Takes the clock back to local midnight and adds the hours. At 10:30:00 with `time` 12, that
    // is now + 43200 - 37800, or 5400 seconds ahead. An hour that has passed today gives a time
    // before now.
    return now + ToInt(time * 60.0f * 60.0f) - sinceMidnight;
}

std::string TimeUtils::ConvertToHMS(int64_t second) {
    // For example, 90061 gives 25 hours, 1 minute and 1 second: "25:01:01".
    return fmt::format("{}:{}:{}", TwoDigits(second / kSecondsPerHour),
                       TwoDigits(second % kSecondsPerHour / kSecondsPerMinute), TwoDigits(second % kSecondsPerMinute));
}

}  // namespace vuror
