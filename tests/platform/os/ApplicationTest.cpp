#include "platform/os/Application.h"

#include <cstdlib>
#include <thread>

#include "platform/os/DateTime.h"
#include "platform/os/Files.h"
#include "platform/os/MainThreadQueue.h"
#include "support/PlatformTest.h"

namespace vuror {
namespace {

using testing::ElementsAre;

// Sets an environment variable and on destruction restores its former value, or removes it if
// there was none. The name is kept as a pointer, so it has to outlive the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        // Copied into a string, because the text getenv points to may change with the setenv
        // below.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
        // Makes the C library read TZ again; both the change and its reversal need it.
        tzset();
    }
    ~ScopedVariable() {
        old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_);
        tzset();
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

using ApplicationTest = PlatformTest;

TEST_F(ApplicationTest, OpensWebAndStoreAddressesButNothingLocal) {
    std::vector<std::string> opened;
    Application::SetAddressOpener([&](const std::string& address) { opened.push_back(address); });
    for (const char* address : {"https://example.test/a", "market://details?id=1"}) Application::OpenAddress(address);
    for (const char* address :
         {"", "/bin/sh", "FILE:///etc/passwd", "--help:x", "a/b:c", " file:/x", "c:\\x", "run.sh"}) {
        EXPECT_FALSE(Application::OpenAddress(address)) << address;
        EXPECT_EQ(TakeError("Refused"), 1);
    }
    EXPECT_THAT(opened, ElementsAre("https://example.test/a", "market://details?id=1"));
}

TEST_F(ApplicationTest, TheDesktopOpenerGetsTheAddressAsOneArgument) {
    // The script writes its argument count and first argument to a file beside itself. An address
    // split at the space would give a count above 1.
    const auto opener = WriteTempFile("xdg-open", "#!/bin/sh\nprintf '%s|%s' $# \"$1\" > \"$0.got\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // With the temporary folder as the whole of PATH, no installed opener can be found instead.
    const ScopedVariable path("PATH", tempDir());
    ASSERT_TRUE(Application::OpenAddress("https://example.test/a b;$(c)"));

    const auto got = [&] { return TryReadWholeFile(tempDir() / "xdg-open.got").value_or(""); };
    // The script runs in a process of its own, so its file is waited for, up to ten seconds.
    for (int i = 0; i < 1000 && got().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(got(), "1|https://example.test/a b;$(c)");
}

TEST_F(ApplicationTest, QueuedActionsRunInOrderInTheNextFrameDespiteAFailure) {
    std::vector<int> ran;
    std::thread([&] {
        MainThreadQueue::Post([&] { ran.push_back(1); });
        MainThreadQueue::Post([] { throw std::runtime_error("broken action"); });
        // The thread is joined before a frame runs, so all three actions are already queued in a
        // known order.
        MainThreadQueue::Post([&] { ran.push_back(2); });
    }).join();
    // Posts in each frame. What frame one posts runs in frame two, and what frame two posts is
    // still waiting at the end, so 3 appears once.
    FrameLoop::AddStep(Stage::UiEvents, [&] { MainThreadQueue::Post([&] { ran.push_back(3); }); });
    RunFrames();
    EXPECT_THAT(ran, ElementsAre(1, 2));
    RunFrames();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
    EXPECT_EQ(TakeError("broken action"), 1);
}

using DateTimeTest = PlatformTest;

TEST_F(DateTimeTest, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime().Format(), "0001-01-01 00:00:00");
    // 719,162 days of 864,000,000,000 ticks, a tick being 100 nanoseconds.
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2024, 2, 28, 23, 59, 59).AddSeconds(1.25).Format("yyyyMMddHHmmss.fff"), "20240229000000.250");
    // Counted from Sunday as 0, so this is a Thursday.
    EXPECT_EQ(DateTime(2024, 2, 29).dayOfWeek(), 4);

    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 31, 23, 59, 59).AddSeconds(1), std::out_of_range);
    EXPECT_THROW(DateTime().AddTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), std::out_of_range);
    EXPECT_THROW(DateTime().AddSeconds(NAN), std::out_of_range);
}

TEST_F(DateTimeTest, LocalTimeUsesTheOffsetOfThatInstant) {
    // One hour ahead of universal time, two in summer. Summer time starts on 31 March 2024 at 1:00
    // universal time, so 0:30 becomes 1:30 but 1:30 becomes 3:30.
    const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    const std::pair<DateTime, int> cases[] = {
        {{2024, 3, 31, 0, 30}, 1}, {{2024, 3, 31, 1, 30}, 3}, {{2024, 7, 1, 12}, 14}};
    for (const auto& [universal, localHour] : cases) {
        EXPECT_EQ(universal.ToLocal().hour(), localHour);
        EXPECT_EQ(universal.ToLocal().ToUniversal(), universal);
    }
}

TEST_F(DateTimeTest, NowFollowsTheInjectedClock) {
    const DateTime before = DateTime::Now();
    clock->Advance(90.5);
    EXPECT_DOUBLE_EQ(DateTime::Now().SecondsSince(before), 90.5);
}

}  // namespace
}  // namespace vuror
