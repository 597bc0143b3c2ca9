/*
 * Holds a moment as one count of ticks from the start of year 1 and works out the date and time
 * fields from it on demand. Arithmetic ends in the constructor that checks the range, so a result
 * outside the years 1 to 9999 throws. Zone conversions clamp instead. A value does not record
 * whether it is local or universal time; the caller must know, since converting twice shifts it
 * twice.
 */
#include "platform/os/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/Time.h"

namespace vuror::platform {
namespace {

constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kTicksPerDay = kSecondsPerDay * DateTime::kTicksPerSecond;
constexpr int64_t kUnixEpochDay = DateTime::kUnixEpochTicks / kTicksPerDay;
constexpr int kLastYear = 9999;
/// 10000-01-01 00:00.
constexpr int64_t kEndTicks = 3'652'059 * kTicksPerDay;
constexpr int64_t kEndSeconds = kEndTicks / DateTime::kTicksPerSecond;

void RequireInRange(bool inRange) {
    if (!inRange) throw std::out_of_range("The date does not exist in the years 1 to 9999");
}

bool Within(int64_t value, int64_t lowest, int64_t highest) {
    return value >= lowest && value <= highest;
}

std::chrono::year_month_day DateOf(int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / kTicksPerDay - kUnixEpochDay));
}

// The offset is looked up for the given instant because daylight saving changes it within a year.
// If the lookup fails it is 0, and local time equals universal time.
int64_t ZoneOffsetAt(int64_t universalTicks) {
    const time_t seconds = universalTicks / DateTime::kTicksPerSecond - kUnixEpochDay * kSecondsPerDay;
    tm local{};
    return localtime_r(&seconds, &local) ? local.tm_gmtoff * DateTime::kTicksPerSecond : 0;
}

/// A zone's offset never takes a date out of the range.
DateTime Clamped(int64_t ticks) {
    return DateTime(std::clamp<int64_t>(ticks, 0, kEndTicks - 1));
}

}  // namespace

DateTime::DateTime(int64_t ticks) : ticks_(ticks) {
    RequireInRange(Within(ticks, 0, kEndTicks - 1));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    RequireInRange(Within(year, 1, kLastYear) && Within(month, 1, 12) && Within(day, 1, 31));
    RequireInRange(Within(hour, 0, 23) && Within(minute, 0, 59) && Within(second, 0, 59));
    const auto date = std::chrono::year(year) / month / day;
    // The ranges above let 31 April and 29 February 2023 through; `ok` knows the length of each
    // month in its year.
    RequireInRange(date.ok());
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + kUnixEpochDay;
    ticks_ = days * kTicksPerDay + (hour * 3600 + minute * 60 + second) * kTicksPerSecond;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::UtcNow() {
    return DateTime(kUnixEpochTicks).AddSeconds(Time::clock().unixNow());
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Checked before the multiplication, which a large input could overflow. The exact limits are
    // left to the constructor.
    RequireInRange(Within(seconds, -kEndSeconds, kEndSeconds));
    return FromUnixTicks(seconds * kTicksPerSecond);
}

DateTime DateTime::FromUnixTicks(int64_t ticks) {
    return DateTime(kUnixEpochTicks).AddTicks(ticks);
}

DateTime DateTime::ToLocal() const {
    return Clamped(ticks_ + ZoneOffsetAt(ticks_));
}

DateTime DateTime::ToUniversal() const {
    // The offset belongs to the instant we are looking for, so a first guess finds out which one applies.
    const int64_t guess = ticks_ - ZoneOffsetAt(ticks_);
    // Say the clocks go back from +2 to +1 hours at 01:00 universal time. Local 01:30 that day is
    // first looked up as if universal, which gives +1 and a guess of 00:30. At 00:30 the offset is
    // still +2, so the result is 23:30 of the day before.
    return Clamped(ticks_ - ZoneOffsetAt(guess));
}

int DateTime::year() const {
    return static_cast<int>(DateOf(ticks_).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(ticks_).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(ticks_).day()));
}

int DateTime::hour() const {
    return static_cast<int>(ticks_ / kTicksPerSecond / 3600 % 24);
}

int DateTime::minute() const {
    return static_cast<int>(ticks_ / kTicksPerSecond / 60 % 60);
}

int DateTime::second() const {
    return static_cast<int>(ticks_ / kTicksPerSecond % 60);
}

int DateTime::millisecond() const {
    // Multiplied before dividing, so that half a second gives 500 and not 0.
    return static_cast<int>(ticks_ % kTicksPerSecond * 1000 / kTicksPerSecond);
}

int DateTime::dayOfWeek() const {
    return static_cast<int>(std::chrono::weekday(DateOf(ticks_)).c_encoding());
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    RequireInRange(Within(ticks, -kEndTicks, kEndTicks));
    return DateTime(ticks_ + ticks);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN fails this comparison and is refused too, before the cast below, which is undefined for
    // it.
    RequireInRange(std::abs(seconds) <= static_cast<double>(kEndSeconds));
    double whole = 0;
    const double fraction = std::modf(seconds, &whole);
    // Whole seconds are scaled as integers, so rounding touches the fraction alone. Both parts
    // carry the same sign: -1.5 splits into -1 and -0.5.
    return AddTicks(static_cast<int64_t>(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond;
}

// Takes the pattern from the left. Where a token matches, its number is padded with zeros to the
// token's length; otherwise one character is copied. On 5 March at 09:07, "dd.MM HH:mm" gives
// "05.03 09:07". Case matters, and a lone "d" is copied as it stands.
std::string DateTime::Format(std::string_view pattern) const {
    struct Token {
        std::string_view letters;
        int (DateTime::*read)() const;
    };
    static constexpr Token kTokens[] = {
        {"yyyy", &DateTime::year}, {"MM", &DateTime::month},  {"dd", &DateTime::day},         {"HH", &DateTime::hour},
        {"mm", &DateTime::minute}, {"ss", &DateTime::second}, {"fff", &DateTime::millisecond}};
    std::string text;
    while (!pattern.empty()) {
        const Token* token = std::ranges::find_if(kTokens, [&](Token t) { return pattern.starts_with(t.letters); });
        if (token == std::end(kTokens)) {
            text += pattern.front();
            pattern.remove_prefix(1);
        } else {
            text += fmt::format("{:0{}}", (this->*token->read)(), token->letters.size());
            pattern.remove_prefix(token->letters.size());
        }
    }
    return text;
}

}  // namespace vuror::platform
