/*
 * Drives battle speed, the frame rate cap, the server clock, date conversion and time-outs by
 * sending messages and stepping simulated frames. Speed changes reach the global time scale
 * through battle, UI and game messages, so most tests send one, let a frame deliver it and then
 * read the scale or clock. The managers under test are process-wide singletons created by the
 * fixture, on top of the scene and message bus that its base class builds. Game time follows the
 * scale and real time does not; many expectations rest on that difference.
 */
#include <cstdlib>
#include <ctime>

#include "core/settings/GlobalSettings.h"
#include "core/support/CoreTest.h"
#include "core/time/FPSManager.h"
#include "core/time/ServerTime.h"
#include "core/time/TimeUtils.h"
#include "core/time/TimeoutController.h"

namespace vuror {
namespace {

using testing::ElementsAre;

class TimeTest : public CoreTest {
protected:
    TimeTest() {
        // Maps levels 1 to 4 to the factors 1, 1.5, 2 and 3; `at` throws for a level outside that
        // range. The base fixture puts the links back afterwards, so this hook does not reach
        // other tests.
        CoreLinks::Instance().getSpeedFactor = [](int level) {
            return std::array{1.0f, 1.5f, 2.0f, 3.0f}.at(level - 1);
        };
        FPSManager::Instance().SingletonCreate();
        AppFacade::Instance().AddManager<ServerTime>();
    }

    void Deliver(int id, Value payload = {}) {
        // The message is only queued by the send; the frame after it delivers it, so callers can
        // check the effect at once.
        BattleMessageManager::SendMsg(id, std::move(payload));
        RunFrames();
    }
};

/// Puts the process into a zone with summer time, for as long as it lives.
class CentralEuropeanTime {
public:
    CentralEuropeanTime() {
        // The old value is copied before `setenv`, which may invalidate the pointer that `getenv`
        // returned.
        if (const char* zone = std::getenv("TZ")) before_ = zone;
        // A POSIX rule spelled out in full, so no zone database is needed: one hour ahead of UTC,
        // two from the last Sunday in March to the last Sunday in October.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    ~CentralEuropeanTime() {
        before_ ? setenv("TZ", before_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    // Empty if the variable was not set at all, in which case the destructor removes it instead of
    // setting it to an empty text.
    std::optional<std::string> before_;
};

TEST_F(TimeTest, APauseHoldsDelayedMessagesAndAResumeRestoresTheSpeed) {
    FPSManager::SetTimeScaleByIndex(3);
    EXPECT_EQ(Time::scale(), 2);
    Deliver(BattleMessageType::Battle_GamePause);
    EXPECT_EQ(Time::scale(), 0);

    const auto& heard = Listen(UIMessageType::UI_Null);
    UIMessageManager::SendMsg(UIMessageType::UI_Null, "late", 0.5f);
    UIMessageManager::SendMsg(UIMessageType::UI_Null, "now");
    // Two real seconds pass at scale 0. The message without a delay arrives, while the one with
    // half a second waits for game time that does not move.
    Advance(2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Param(), Value("now"));

    Deliver(BattleMessageType::Battle_GameResume);
    EXPECT_EQ(Time::scale(), 2);
    // At scale 2 the half second of game time takes a quarter of a real second: seven frames are
    // too few and the eighth delivers the message.
    RunFrames(7);
    EXPECT_EQ(heard.size(), 1u);
    RunFrames();
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(TimeTest, EachBattleStartsAtTheDefaultLevelAndItsCleanUpLeavesOneSetOfHandlers) {
    FPSManager::SetTimeScale(BattleSpeedLevel::Level3);
    // The fixture has already created the manager once. After a second create and one destroy, a
    // set of handlers must still answer the battle start, which sets the default 1.5 in place of
    // 3.
    FPSManager::Instance().SingletonCreate();
    FPSManager::Instance().SingletonDestroy();
    Deliver(BattleMessageType::Battle_GameStart);
    EXPECT_EQ(Time::scale(), 1.5f);

    // Now no handler is left, so the pause goes unheard and the scale stays at 1.5.
    FPSManager::Instance().SingletonDestroy();
    Deliver(BattleMessageType::Battle_GamePause);
    EXPECT_EQ(Time::scale(), 1.5f);
}

TEST_F(TimeTest, LeavingAPausedBattleInAnyWayLetsTimeRun) {
    // The battle's own messages go back to its speed; starting the game over goes back to 1.
    const std::pair<int, float> cases[] = {
        {BattleMessageType::Battle_GameOver, 3},    {BattleMessageType::Battle_GameExit, 3},
        {BattleMessageType::Battle_GameRestart, 3}, {GameMessageType::Game_Restart, 1},
        {GameMessageType::Game_Reload, 1},
    };
    for (const auto& [id, scale] : cases) {
        // Set anew for each case, because the restart and reload cases leave the scale at 1.
        FPSManager::SetTimeScale(BattleSpeedLevel::Level3);
        Deliver(BattleMessageType::Battle_GamePause);
        Deliver(id);
        EXPECT_EQ(Time::scale(), scale) << id;
    }
}

TEST_F(TimeTest, StartingOverLeavesTheBattlesSpeedBehind) {
    for (int id : {GameMessageType::Game_Restart, GameMessageType::Game_Reload}) {
        FPSManager::SetTimeScale(BattleSpeedLevel::Level3);
        Deliver(id);
        EXPECT_EQ(Time::scale(), 1) << id;
    }
}

TEST_F(TimeTest, TheFrameRateChangesOnlyWhenTheSettingsAllowIt) {
    // Refused while the setting is off: the rate stays at 30. Once allowed, asking for the current
    // 30 logs nothing, and 60 changes the rate and is logged.
    FPSManager::SetTargetFPS(60);
    EXPECT_EQ(Time::targetFrameRate(), 30);
    GlobalSettings::Instance()->gameSetting.setApplicationRate = true;
    FPSManager::SetTargetFPS(30);
    EXPECT_FALSE(Logged("SetTargetFPS"));
    FPSManager::SetTargetFPS(60);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_TRUE(Logged("SetTargetFPS : 60"));
}

TEST_F(TimeTest, TheServerClockRunsOnRealTimeOnceSetAndSurvivesItsManager) {
    Advance(2);
    EXPECT_EQ(ServerTime::CurrentTime(), 0);
    Time::SetScale(0);
    // The fraction is dropped on arrival: 100 plus 2.5 seconds reads 102, where 100.9 would have
    // reached 103. Scale 0 proves that the clock does not use game time.
    Deliver(BattleMessageType::UpdateServerTime, 100.9);
    EXPECT_EQ(ServerTime::CurrentTime(), 100);
    Advance(2.5f);
    EXPECT_EQ(ServerTime::CurrentTime(), 102);

    // Without its manager the clock no longer advances but keeps its last reading.
    AppFacade::Instance().RemoveManager<ServerTime>();
    Advance(5);
    EXPECT_EQ(ServerTime::CurrentTime(), 102);
}

TEST_F(TimeTest, ABadServerTimeIsLoggedAndLeavesTheClock) {
    ServerTime::UpdateServerTime(100);
    // Nothing, text, a number too large and NaN each cost one error. The four delivery frames
    // together stay under a second, so the clock still reads 100.
    for (const Value& payload : {Value(), Value("noon"), Value(1e30), Value(std::nan(""))}) {
        Deliver(BattleMessageType::UpdateServerTime, payload);
        EXPECT_EQ(TakeError(""), 1) << payload.ToText();
        EXPECT_EQ(ServerTime::CurrentTime(), 100);
    }
}

TEST_F(TimeTest, AServerTimeOutsideTheCalendarIsKeptWhileTheTicksHoldIt) {
    // Only a date of it fails.
    for (const int64_t seconds : {int64_t{300'000'000'000}, int64_t{-300'000'000'000}}) {
        Deliver(BattleMessageType::UpdateServerTime, static_cast<double>(seconds));
        EXPECT_NEAR(ServerTime::CurrentTime(), seconds, 1);
        EXPECT_THROW(ServerTime::CurrentDateTime(), std::out_of_range);
        EXPECT_THROW(TimeUtils::ConvertToDate(seconds), std::out_of_range);
    }
    Deliver(BattleMessageType::UpdateServerTime, 1e12);
    EXPECT_EQ(TakeError(""), 1);
    EXPECT_NEAR(ServerTime::CurrentTime(), -300'000'000'000, 1);
}

TEST_F(TimeTest, LocalDatesFollowSummerTimeInBothDirections) {
    const CentralEuropeanTime zone;
    // 12:20 UTC in winter and 11:20 UTC in summer, chosen so that both read 13:20 local time.
    constexpr int64_t kWinter = 1'704'111'600;
    constexpr int64_t kSummer = 1'719'832'800;
    EXPECT_EQ(TimeUtils::ConvertToDate(kWinter).Format(), "2024-01-01 13:20:00");
    EXPECT_EQ(TimeUtils::ConvertToDate(kSummer).Format(), "2024-07-01 13:20:00");
    for (int64_t time : {kWinter, kSummer}) EXPECT_EQ(TimeUtils::ConvertToTime(TimeUtils::ConvertToDate(time)), time);
    EXPECT_THROW(TimeUtils::ConvertToDate(int64_t{1} << 60), std::out_of_range);

    ServerTime::UpdateServerTime(kSummer);
    // The argument is an hour of the server's current local day: 13:20 less 30000 seconds (8 h 20
    // min) is 05:00.
    EXPECT_EQ(TimeUtils::ConvertToCurTime(5), kSummer - 30000);
    EXPECT_EQ(TimeUtils::ConvertToHMS(3661), "01:01:01");
    // Hours are not carried into days.
    EXPECT_EQ(TimeUtils::ConvertToHMS(360000), "100:00:00");
}

TEST_F(TimeTest, ATimeOutCallsOnlyItsLatestCallbackWhichMayArmAnother) {
    std::vector<std::string> calls;
    const auto controller = Make<TimeoutController>();
    // Replaced by the next call. It would have been due at 5, well within the 7.1 seconds that
    // follow, so its absence shows that it was dropped.
    controller->StartTimeOut(5, [&] { calls.push_back("replaced"); });
    controller->StartTimeOut(2, [&] {
        calls.push_back("first");
        // Armed from inside the running callback, so the controller must not clear its new
        // time-out once that callback returns.
        controller->StartTimeOut(1, [&] { calls.push_back("armed"); });
    });
    // A delay of zero neither fires nor disturbs the time-out that is already running.
    controller->StartTimeOut(0, [&] { calls.push_back("ignored"); });
    Advance(2.1f);
    EXPECT_THAT(calls, ElementsAre("first"));
    Advance(5);

    controller->StartTimeOut(1, [&] { calls.push_back("stopped"); });
    controller->StopTimeOut();
    Advance(2);
    EXPECT_THAT(calls, ElementsAre("first", "armed"));
}

}  // namespace
}  // namespace vuror
