/*
 * Drives the battle clock, the sweep countdown, the guide point's XML and the guide object through
 * their own members, and checks what each shows or keeps. The clock tests share a fixture that
 * builds the clock with its label two objects below it; the other tests build what they need in
 * place. Script tables defined with Do take the scripts' part, and Eval reads back what was
 * recorded there. A script table has to be defined before the frames or calls that reach it.
 */
#include "core/settings/GlobalSettings.h"
#include "core/time/ServerTime.h"
#include "core/xml/XMLParser.h"
#include "platform/ui/Label.h"
#include "ui/hud/BattleWidgets.h"
#include "ui/hud/GuideObject.h"
#include "ui/hud/HudTest.h"

namespace vuror {
namespace {

using testing::ElementsAre;

class BattleClockTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The table has to exist before InitSettings runs, because the colour test expects the
        // clock to turn red at these 30 seconds.
        Do("BattleSetting = {warningPlayerTime = 30}");
        GlobalSettings::Instance()->InitSettings();
        TakeError("The script global");
        // A limit of 90 seconds, which the clock shows as 01:30 before anything is counted.
        battleInfo().times = 90;
        clock = Add(R"({"name": "Clock", "components": [
            {"class": "UISystemButtonUpdateView", "LabelTopTimer": {"object": "Frame/Time"}}],
          "children": [{"name": "Frame", "children": [{"name": "Time", "components": [{"class": "Label"}]}]}]})")
                    ->GetComponent<UISystemButtonUpdateView>();
        clock->SetCombatDuration(0);
        RunFrames();
    }
    std::string shown() const { return clock->LabelTopTimer->text(); }
    bool isRed() const { return clock->LabelTopTimer->color() == Color{1, 0, 0, 1}; }
    /// Frames until the clock shows another text.
    int FramesToNextSecond() {
        // The cap of 100 frames ends the loop when the clock stands still, so a caller gets 100
        // back and a failed expectation instead of a hang.
        const std::string before = shown();
        int frames = 0;
        while (shown() == before && frames < 100) {
            RunFrames();
            ++frames;
        }
        return frames;
    }

    Handle<UISystemButtonUpdateView> clock;
};

TEST_F(BattleClockTest, TheClockCountsDownTheLimitAndTurnsRedAtTheWarning) {
    EXPECT_EQ(shown(), "01:30");
    EXPECT_FALSE(isRed());
    // At 8 frames a second a counted second fills 8 frames, and one more frame passes before the
    // text changes, hence the 9 expected below.
    Time::SetTargetFrameRate(8);
    clock->StartCountDown();
    EXPECT_EQ(FramesToNextSecond(), 9) << "each counted second takes a second and a frame";
    while (shown() != "00:31") RunFrames();
    EXPECT_FALSE(isRed());
    FramesToNextSecond();
    EXPECT_EQ(shown(), "00:30");
    EXPECT_TRUE(isRed());
    // With 30 of the 90 seconds left, 60 have been fought, and the server time has to agree with
    // the label.
    EXPECT_EQ(ServerTime::GetCombatTime(), 60);

    Time::SetScale(0);
    // At 8 frames a second 40 frames would be about five seconds, enough to change the text if the
    // scale of 0 were ignored.
    RunFrames(40);
    EXPECT_EQ(shown(), "00:30") << "a pause stops it";

    clock->ShowTopTimer(false);
    // The switch acts on the label's parent, Frame, and not on the label itself.
    EXPECT_FALSE(clock->LabelTopTimer->object().parent()->activeSelf());
    clock->ShowTopTimer(true);
    EXPECT_TRUE(clock->LabelTopTimer->object().parent()->activeSelf());
}

TEST_F(BattleClockTest, PastTheLimitItRunsNegativeOutsideTheFirstChaptersGuide) {
    for (const auto& [isGuiding, text] : {std::pair{false, "-01:-05"}, {true, "00:00"}}) {
        Do(fmt::format("IsGuiding = {}", isGuiding));
        clock->ResetStartTime();
        // Timers adds one to the 154 set here, so 90 - 155 leaves -65 seconds. Minutes and seconds
        // each carry the sign, which gives -01:-05; while guiding, the same value shows as 00:00.
        clock->starttime = 90 + 64;
        // One second is already gathered, so a single call to Timers counts it without running
        // frames.
        clock->timesss = 1;
        clock->Timers();
        EXPECT_EQ(shown(), text);
    }
}

TEST_F(BattleClockTest, EveryCountedSecondAsksTheGuideWhateverIsLeft) {
    Do(R"(Asked = 0
        GuideManager.isGuidingInFubenFirstChapter = function() Asked = Asked + 1; return true end)");
    // The first pair still has 89 seconds left after the count, the second is 5 past the limit.
    // The guide is asked in both, although its answer changes only the second text.
    for (const auto& [counted, text] : {std::pair{0, "01:29"}, {90 + 4, "00:00"}}) {
        clock->starttime = counted;
        clock->timesss = 1;
        clock->Timers();
        EXPECT_EQ(shown(), text);
    }
    EXPECT_EQ(Eval("Asked"), Value(2));
    RunFrames(3);
    EXPECT_EQ(Eval("Asked"), Value(2)) << "a stopped clock asks nothing";
}

TEST_F(HudTest, ASweepCountsDownItsFloorsAndEndsOnce) {
    Do(R"(Sweep = {}
        DaYanTaViewCtrl = {UpdataCen = function() Sweep[#Sweep + 1] = "floor" end,
                           EndSaoDang = function() Sweep[#Sweep + 1] = "end" end})");
    const Handle<UIDaoJiShiItem> item = Add(R"({"name": "Sweep", "components": [
        {"class": "UIDaoJiShiItem", "TimeLabel": {"object": "Time"}}],
        "children": [{"name": "Time", "components": [{"class": "Label"}]}]})")
                                            ->GetComponent<UIDaoJiShiItem>();
    item->SetAllTime(3600);
    // 3600 - 100 leaves 3500 seconds, which is 58 minutes and 20 seconds.
    item->UpdetaTime(100);
    EXPECT_EQ(item->TimeLabel->text(), "00:58:20");
    // A floor takes 180 seconds here: 180 gives floor 1 and 360 gives floor 2. Reaching the first
    // one tells the scripts nothing.
    item->UpdetaTime(180);
    EXPECT_EQ(item->ceng, 1);
    EXPECT_EQ(Eval("table.concat(Sweep, ' ')"), Value(""));
    item->UpdetaTime(360);
    EXPECT_EQ(item->ceng, 2);
    item->UpdetaTime(3601);
    EXPECT_EQ(item->AllTime, 0);
    EXPECT_EQ(Eval("table.concat(Sweep, ' ')"), Value("floor end"));

    // Each frame counts from the start on the server's clock, once both the start and the length are set.
    item->Setdayanta_startsweeptime(ServerTime::CurrentTime() - 100);
    RunFrames();
    EXPECT_EQ(item->TimeLabel->text(), "00:54:00");
    item->SetAllTime(200);
    RunFrames();
    EXPECT_EQ(item->TimeLabel->text(), "00:01:40");
    // One second beyond the length of 200 ends the sweep. The second frame would add another end
    // to the list if the ending were repeated.
    item->Setdayanta_startsweeptime(ServerTime::CurrentTime() - 201);
    RunFrames(2);
    EXPECT_EQ(item->AllTime, 0);
    EXPECT_EQ(item->dayanta_startsweeptime, 0);
    EXPECT_EQ(Eval("table.concat(Sweep, ' ')"), Value("floor end floor end")) << "floor 0 differs from the last floor";
}

TEST(GuidePoint, AnIdIsEscapedAndReadBack) {
    // The second id holds characters that XML reserves; a raw < or & would not parse back to the
    // same id.
    for (const std::string id : {"A1", "a<b&\"c\""}) {
        GuidePoint point{.guide_id = id};
        GuidePoint read;
        read.FromXML(*XMLParser::Parse(point.ToXML()));
        EXPECT_EQ(read.guide_id, id);
    }
    GuidePoint kept{.guide_id = "A1"};
    kept.FromXML(*XMLParser::Parse("<other>B2</other>"));
    EXPECT_EQ(kept.guide_id, "A1") << "a node without the element";
    EXPECT_EQ(GuidePoint{.guide_id = "A1"}.ToXML(), "<guideId>A1</guideId>\n");
    EXPECT_EQ(GuidePoint{.guide_id = "<x>"}.ToXML(), "<guideId>&lt;x&gt;</guideId>\n");
}

TEST_F(HudTest, OnlyTheFirstGuideObjectIsTheInstanceAndOnlyItClearsIt) {
    const Handle<GuideObject> first = Make<GuideObject>("First");
    const Handle<GuideObject> second = Make<GuideObject>("Second");
    EXPECT_EQ(GuideObject::Instance, first);
    DestroyImmediate(&second->object());
    EXPECT_EQ(GuideObject::Instance, first);

    const auto a = std::make_shared<GuidePoint>(GuidePoint{.guide_id = "A"});
    // Equal in content to the first point but another object, so the checks below can tell a match
    // by id from a match by identity.
    const auto twin = std::make_shared<GuidePoint>(GuidePoint{.guide_id = "A"});
    first->AddPoint(a);
    first->Save(a);
    first->Save(twin);
    EXPECT_EQ(first->dicGuidePoints.at("A"), a);
    // The entry under the id goes although the twin was never stored, while the list keeps its
    // point because it compares the objects.
    first->RemovePoint(twin);
    EXPECT_EQ(first->GuidePointsCount(), 1);
    EXPECT_TRUE(first->dicGuidePoints.empty());
    first->AddPoint(a);
    first->RemovePoint(a);
    EXPECT_EQ(first->GuidePointsCount(), 1) << "a point added twice is removed once";
    EXPECT_EQ(first->GetPoint(0), a);

    DestroyImmediate(&first->object());
    EXPECT_FALSE(GuideObject::Instance);
}

}  // namespace
}  // namespace vuror
