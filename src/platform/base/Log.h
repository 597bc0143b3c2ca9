#pragma once
// The engine's log. Any thread may write to it.

#include <fmt/format.h>
#include <functional>
#include <string_view>

#include "platform/base/Platform.h"

namespace vuror::platform {

enum class LogKind { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogKind, std::string_view)>;

    static void Write(LogKind kind, std::string_view line);
    static void Info(std::string_view line) { Write(LogKind::Info, line); }
    static void Warning(std::string_view line) { Write(LogKind::Warning, line); }
    static void Error(std::string_view line) { Write(LogKind::Error, line); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        Info(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                        const Rest&... rest) {
        Warning(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
        Error(fmt::format(format, first, rest...));
    }

    /// Sends the lines to `sink`, one at a time, in place of standard error. Returns the sink it replaces.
    static Sink SetSink(Sink sink);
};

}  // namespace vuror::platform
