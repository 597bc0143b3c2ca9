// The game's log: a minimum level and an optional frame prefix in front of the engine's log. Any thread may write; the
// tag table belongs to the main thread and takes no part in writing.
//
// Prefer the formatting forms, `ClientLogger::Info("hp {}", hp)`: a line that is filtered out is never formatted.
#pragma once

#include <fmt/format.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuror {

class ListView;

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3 };

struct TagInfo {
    std::string Color;
    bool Enable = false;
};

class ClientLogger {
public:
    static LogLevel Level();
    static void SetLevel(LogLevel level);
    static bool IsFrameCountShown();
    static void SetFrameCountShown(bool shown);

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warn(std::string_view message) { Write(LogLevel::Warn, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        WriteFormatted(LogLevel::Info, format, fmt::make_format_args(first, rest...));
    }
    template <class First, class... Rest>
    static void Warn(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        WriteFormatted(LogLevel::Warn, format, fmt::make_format_args(first, rest...));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
        WriteFormatted(LogLevel::Error, format, fmt::make_format_args(first, rest...));
    }

    static std::string MessageWithFrameCount(std::string_view msg);

    static void SetTagInfo(const std::string& tag, const std::string& color, bool enabled);
    static std::optional<TagInfo> GetTagInfo(std::string_view tag);
    /// In the order in which they were first set.
    static std::vector<std::string> Tags();
    /// The same as the scripts see them: a view of the table, which shows the tags set later.
    static ListView TagsView();
    /// Empties the tag table.
    static void Clear();

private:
    static void Write(LogLevel level, std::string_view message);
    static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments);
};

}  // namespace vuror
