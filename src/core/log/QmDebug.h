// A developer's aids: log lines that stand out, timing of nested calls, and named timers. They count real time.
#pragma once

#include <string>
#include <string_view>

namespace vuror {

class QmDebug {
public:
    static constexpr std::string_view prefix = "qm:-----------------------------------------------------------------> ";

    static void log(std::string_view str);
    static void warn(std::string_view str);
    static void error(std::string_view str);

    static void startFunc(std::string keyword);
    /// Closes the newest open call and logs how long it took. With none open it does nothing.
    static void finishFunc();

    static void resetTimer(const std::string& mark);
    /// Seconds since the timer was reset. An unknown timer logs an error and gives 0.
    static double getInterval(const std::string& marker, bool clearTimer = false);
    static bool isTimer(const std::string& mark);

    // A number names the same timer as its decimal text.
    static void resetTimer(int mark) { resetTimer(std::to_string(mark)); }
    static double getInterval(int marker, bool clearTimer = false);
    static bool isTimer(int mark) { return isTimer(std::to_string(mark)); }
};

}  // namespace vuror
