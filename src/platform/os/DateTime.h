#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace vuror::platform {

/// A date and a time of day in the years 1 to 9999, counted in 100 ns ticks from 0001-01-01 00:00. It carries no time
/// zone: the caller knows whether it holds a local or a universal time. Leaving the range throws std::out_of_range.
class DateTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    /// 1970-01-01 00:00.
    static constexpr int64_t kUnixEpochTicks = 62'135'596'800 * kTicksPerSecond;

    DateTime() = default;
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Now();
    static DateTime UtcNow();
    /// Universal times.
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixTicks(int64_t ticks);

    /// Shifted by the offset that the device's time zone had at that instant.
    DateTime ToLocal() const;
    DateTime ToUniversal() const;

    int64_t ticks() const { return ticks_; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    /// Sunday is 0.
    int dayOfWeek() const;

    DateTime AddTicks(int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;

    /// Replaces yyyy, MM, dd, HH, mm, ss and fff in the pattern and keeps the rest.
    std::string Format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks_ = 0;
};

}  // namespace vuror::platform
