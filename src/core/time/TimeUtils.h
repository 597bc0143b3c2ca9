// Conversions between Unix time, the server clock and local dates. A date outside the years 1 to 9999 throws
// std::out_of_range.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Platform.h"
#include "platform/os/DateTime.h"

namespace vuror {

class TimeUtils {
public:
    /// The ticks of the present universal time, with bit 62 set to mark them as universal.
    static int64_t BinaryStamp();
    static DateTime ConvertToDate(int64_t unixTimeStamp);
    static DateTime ConvertToDateInTicks(int64_t unixTimeStampInTicks);
    /// The inverse of ConvertToDate.
    static int64_t ConvertToTime(DateTime time);
    /// The Unix time of `time` hours after today's local midnight, by the server clock.
    static int64_t ConvertToCurTime(float time);
    /// "01:01:01"; the hours go on past 24.
    static std::string ConvertToHMS(int64_t second);
};

}  // namespace vuror
