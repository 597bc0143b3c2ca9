/*
 * Passes each log line to the installed sink, or to standard error when there is none, with one
 * mutex guarding both writing and swapping sinks.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace vuror::platform {
namespace {

struct Output {
    // Recursive because the sink runs under the lock and may itself write to the log.
    std::recursive_mutex mutex;
    Log::Sink sink;
};

Output& TheOutput() {
    // Never deleted, so logging still works during static destruction.
    static auto* output = new Output;
    return *output;
}

}  // namespace

void Log::Write(LogKind kind, std::string_view line) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    if (output.sink) return output.sink(kind, line);

    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    const std::string text = fmt::format("{}{}\n", kPrefixes[static_cast<int>(kind)], line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

Log::Sink Log::SetSink(Sink sink) {
    const std::scoped_lock lock(TheOutput().mutex);
    return std::exchange(TheOutput().sink, std::move(sink));
}

}  // namespace vuror::platform
