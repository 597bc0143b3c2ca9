/*
 * Writes prefixed log lines and measures real time in two ways. Calls form a stack, so finishFunc
 * takes no name and must be paired with startFunc in reverse order. Timers are kept by name
 * instead and may overlap freely.
 */
#include "core/log/QmDebug.h"

#include <unordered_map>
#include <vector>

#include "core/log/ClientLogger.h"
#include "platform/base/Global.h"
#include "platform/base/Time.h"
#include "platform/base/Value.h"

namespace vuror {
namespace {

struct FuncCall {
    std::string func;
    double callTiming;
};

struct Timings {
    std::vector<FuncCall> funcStacks;
    std::unordered_map<std::string, double> timers;
};

}  // namespace

void QmDebug::log(std::string_view str) {
    ClientLogger::Info("{}{}", prefix, str);
}

void QmDebug::warn(std::string_view str) {
    ClientLogger::Warn("{}{}", prefix, str);
}

void QmDebug::error(std::string_view str) {
    ClientLogger::Error("{}{}", prefix, str);
}

void QmDebug::startFunc(std::string keyword) {
    Global<Timings>().funcStacks.push_back({std::move(keyword), Time::realNow()});
}

void QmDebug::finishFunc() {
    std::vector<FuncCall>& open = Global<Timings>().funcStacks;
    if (open.empty()) return;
    // The entry is moved out first because pop_back destroys it. If A starts and then B, the first
    // finish reports B and the second A, whose time includes B's.
    const FuncCall call = std::move(open.back());
    open.pop_back();
    log(FormatText("function call: {0,-50} takes time:{1,-10}", {call.func, Time::realNow() - call.callTiming}));
}

void QmDebug::resetTimer(const std::string& mark) {
    Global<Timings>().timers[mark] = Time::realNow();
}

double QmDebug::getInterval(const std::string& marker, bool clearTimer) {
    auto& timers = Global<Timings>().timers;
    const auto timer = timers.find(marker);
    if (timer == timers.end()) {
        ClientLogger::Error("未设置定时器:{0}", marker);
        // A timer read just after its reset can also give 0; isTimer tells the two cases apart.
        return 0;
    }
    const double interval = Time::realNow() - timer->second;
    // Erasing comes after the reading because it invalidates the iterator. A timer that is not
    // cleared keeps its start: reset at 10.0, it gives 2.5 at 12.5 and 4.0 at 14.0.
    if (clearTimer) timers.erase(timer);
    return interval;
}

double QmDebug::getInterval(int marker, bool clearTimer) {
    return getInterval(std::to_string(marker), clearTimer);
}

bool QmDebug::isTimer(const std::string& mark) {
    return Global<Timings>().timers.contains(mark);
}

}  // namespace vuror
