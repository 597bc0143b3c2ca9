/*
 * Drops lines below the minimum level, puts the frame number in front if asked, and hands the rest
 * to the engine's log. Both the plain and the formatting calls end in Write. The tag table is only
 * stored and listed here; it does not decide what is written.
 */
#include "core/log/ClientLogger.h"

#include <atomic>

#include "core/util/ListView.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Time.h"

namespace vuror {
namespace {

// Writers on other threads read these two, so they are only touched through atomic references.
LogLevel minimumLevel = LogLevel::Debug;
bool showsFrameCount = false;
OrderedMap<std::string, TagInfo> tags;
const ResetWithProcess kReset{minimumLevel, showsFrameCount, tags};

// Holds no copy: each call reads the live table. There is no bounds check, so an index has to be
// below size() at the moment of the call.
class TagNames final : public ListView::Source {
public:
    size_t size() const override { return tags.size(); }
    Value at(size_t index) const override { return (tags.begin() + static_cast<ptrdiff_t>(index))->first; }
};

LogKind KindOf(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return LogKind::Error;
        case LogLevel::Warn: return LogKind::Warning;
        // Debug lands here together with Info, so the engine's log shows both as the same kind.
        default: return LogKind::Info;
    }
}

}  // namespace

LogLevel ClientLogger::Level() {
    // Relaxed order is enough because the level guards no other data; a thread that still sees the
    // old value merely filters by it a little longer.
    return std::atomic_ref(minimumLevel).load(std::memory_order_relaxed);
}

void ClientLogger::SetLevel(LogLevel level) {
    std::atomic_ref(minimumLevel).store(level, std::memory_order_relaxed);
}

bool ClientLogger::IsFrameCountShown() {
    return std::atomic_ref(showsFrameCount).load(std::memory_order_relaxed);
}

void ClientLogger::SetFrameCountShown(bool shown) {
    std::atomic_ref(showsFrameCount).store(shown, std::memory_order_relaxed);
}

std::string ClientLogger::MessageWithFrameCount(std::string_view msg) {
    // In frame 120 the message "hp 5" becomes "#120 hp 5".
    return IsFrameCountShown() ? fmt::format("#{} {}", Time::frame(), msg) : std::string(msg);
}

void ClientLogger::SetTagInfo(const std::string& tag, const std::string& color, bool enabled) {
    tags.Set(tag, {color, enabled});
}

std::optional<TagInfo> ClientLogger::GetTagInfo(std::string_view tag) {
    const TagInfo* info = tags.Find(tag);
    return info ? std::optional(*info) : std::nullopt;
}

std::vector<std::string> ClientLogger::Tags() {
    return tags.keys();
}

ListView ClientLogger::TagsView() {
    return ListView(std::make_shared<TagNames>());
}

void ClientLogger::Clear() {
    tags.clear();
}

void ClientLogger::Write(LogLevel level, std::string_view message) {
    // With the minimum at Warn (2), an Info line (1) is dropped, while Warn and Error (3) pass.
    if (Level() <= level) Log::Write(KindOf(level), MessageWithFrameCount(message));
}

void ClientLogger::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    // The level is tested before vformat to spare the formatting of a dropped line. Write tests it
    // again because plain messages go there directly.
    if (Level() <= level) Write(level, fmt::vformat(format, arguments));
}

}  // namespace vuror
