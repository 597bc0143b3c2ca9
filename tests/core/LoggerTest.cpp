/*
 * Checks level filtering, line prefixes, tags and timers of the logging classes. An argument type
 * that counts how often it is formatted shows that suppressed lines cost no formatting. Errors
 * written on purpose are collected with TakeError, and the timing test moves a controlled clock,
 * so its durations are exact.
 */
#include "core/log/ClientLogger.h"
#include "core/log/LoggerTags.h"
#include "core/log/QmDebug.h"
#include "core/support/CoreTest.h"

namespace vuror {
namespace {

// Holds a pointer so that copies made on the way to the formatter still raise the test's own
// counter.
struct CountsFormatting {
    int* count;
};

}  // namespace
}  // namespace vuror

// A specialization of fmt's template cannot be declared inside vuror, so the namespaces are closed
// around it. It must also come before the first log call that formats the type.
template <>
struct fmt::formatter<vuror::CountsFormatting> : fmt::formatter<int> {
    auto format(vuror::CountsFormatting counter, format_context& context) const {
        return fmt::formatter<int>::format(++*counter.count, context);
    }
};

namespace vuror {
namespace {

using testing::ElementsAre;
using LoggerTest = CoreTest;

TEST_F(LoggerTest, LinesBelowTheLevelAreNeitherWrittenNorFormatted) {
    // Pairs a level with how many of the three lines pass. Level 4 lies above Error and silences
    // even that, so four errors remain to be taken at the end.
    const std::pair<LogLevel, int> cases[] = {
        {LogLevel::Debug, 3}, {LogLevel::Info, 3}, {LogLevel::Warn, 2}, {LogLevel::Error, 1}, {LogLevel{4}, 0}};
    for (const auto& [level, expected] : cases) {
        ClientLogger::SetLevel(level);
        const size_t before = logLines().size();
        int formatted = 0;
        ClientLogger::Info("info {}", CountsFormatting{&formatted});
        ClientLogger::Warn("warning {}", CountsFormatting{&formatted});
        ClientLogger::Error("error {}", CountsFormatting{&formatted});
        EXPECT_EQ(formatted, expected);
        EXPECT_EQ(logLines().size() - before, static_cast<size_t>(expected));
    }
    EXPECT_EQ(TakeError("error"), 4);
}

TEST_F(LoggerTest, TheFrameNumberComesBeforeTheDebugPrefix) {
    RunFrames(120);
    ClientLogger::SetFrameCountShown(true);
    QmDebug::log("abc {0}");
    // The braces come out unchanged, because the text is not treated as a format string.
    EXPECT_EQ(logLines().back(), "#120 qm:" + std::string(65, '-') + "> abc {0}");
}

TEST_F(LoggerTest, TagsComeFromContentAndCanBeReadBack) {
    const auto source = TemplateFrom(R"({"components": [{"class": "LoggerTags", "Tags": [
        {"Tag": "A", "Enable": false, "Color": "red"}, {"Tag": "A", "Enable": true, "Color": "blue"}]}]})");
    const auto tags = Instantiate(source->root())->GetComponent<LoggerTags>();
    // Of two entries with the same tag the later one wins.
    EXPECT_EQ(ClientLogger::GetTagInfo("A")->Color, "blue");
    EXPECT_FALSE(ClientLogger::GetTagInfo("B"));

    Scene::Replace("Next", nullptr);
    ClientLogger::SetTagInfo("B", "green", true);
    // Brings the logger's state back into the component: the first entry turns from red to blue
    // and "B" is appended as the third.
    tags->Refresh();
    ASSERT_EQ(tags->Tags->size(), 3u);
    EXPECT_EQ(tags->Tags->front().Color, "blue");
    EXPECT_EQ(tags->Tags->back().Tag, "B");

    tags->Tags.reset();
    // Clearing must cope with a missing list, and the logger's own tags stay.
    tags->Clear();
    EXPECT_THAT(ClientLogger::Tags(), ElementsAre("A", "B"));
}

TEST_F(LoggerTest, TimersAndNestedCallsMeasureRealTime) {
    QmDebug::resetTimer(5);
    QmDebug::startFunc("outer");
    clock->Advance(1);
    QmDebug::startFunc("inner");
    clock->Advance(0.5);
    // Calls close from the innermost outwards: "inner" took 0.5 and "outer" 1 + 0.5. The third
    // finish has no open call left and must be tolerated.
    for (int i = 0; i < 3; ++i) QmDebug::finishFunc();
    EXPECT_TRUE(Logged(fmt::format("function call: {:50} takes time:0.5       ", "inner")));
    EXPECT_TRUE(Logged(fmt::format("function call: {:50} takes time:1.5       ", "outer")));

    // The text "5" and the number 5 name the same timer. Passing true also removes it, so the next
    // read gives 0 and logs an error.
    EXPECT_EQ(QmDebug::getInterval("5", true), 1.5);
    EXPECT_EQ(QmDebug::getInterval(5), 0);
    EXPECT_EQ(TakeError("未设置定时器:5"), 1);
}

}  // namespace
}  // namespace vuror
