#include "AppTest.h"
#include "app/UiReport.h"
#include "platform/base/Text.h"
#include "platform/input/Input.h"
#include "platform/os/Screen.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/InputCamera.h"

namespace vuror {
namespace {

using testing::Contains;
using testing::IsEmpty;

class UiReportTest : public AppTest {
protected:
    /// The lines that the report writes after the frames that have run.
    std::vector<std::string> Report() {
        const size_t first = harness.lines().size();
        report.Write();
        std::vector<std::string> texts;
        for (const auto& line : harness.lines(first)) texts.push_back(line.text);
        return texts;
    }

    /// The window pixel of the report's line for the object whose path ends with `path`.
    static std::optional<UiReport::Point> PointOf(const std::vector<std::string>& lines, std::string_view path) {
        for (const std::string& line : lines) {
            const std::vector<std::string> words = Split(line, " ");
            if (words.size() == 5 && words[1] == "clickable:" && words[4].ends_with("/" + std::string(path))) {
                return UiReport::Point(*ParseInt(words[2]), *ParseInt(words[3]));
            }
        }
        return std::nullopt;
    }

    /// Presses and lifts the mouse at a window pixel.
    void Click(UiReport::Point pixel) {
        const Vec2 point(pixel.x, Screen::height() - 1 - pixel.y);
        Input::InjectPointerDown(point);
        harness.RunFrames();
        Input::InjectPointerUp(point);
        harness.RunFrames();
    }

    UiReport report;
};

TEST_F(UiReportTest, TellsWhichViewsAreOpenAndWhereAClickReachesEachButton) {
    StartToLogin();
    ASSERT_TRUE(harness.RunUntil([] { return !!Scene::Find("LoginView/Enter"); }));
    harness.RunFrames();
    const std::vector<std::string> login = Report();
    EXPECT_THAT(login, Contains(R"(ui views: ["LoginView"])"));
    const std::optional<UiReport::Point> enter = PointOf(login, "LoginView/Enter");
    ASSERT_TRUE(enter);
    EXPECT_THAT(Report(), IsEmpty()) << "nothing has changed";

    // While the channel's login runs, the button is disabled.
    const Handle<Button> button = Scene::Find("LoginView/Enter")->GetComponent<Button>();
    button->SetEnabled(false);
    EXPECT_THAT(Report(), IsEmpty());
    button->SetEnabled(true);
    EXPECT_EQ(PointOf(Report(), "LoginView/Enter"), enter);

    Click(*enter);
    ASSERT_TRUE(harness.RunUntil([] { return !!Scene::Find("TopView/Fight"); }));
    harness.RunFrames();
    const std::vector<std::string> town = Report();
    EXPECT_THAT(town, Contains(R"(ui views: ["TopView"])"));
    const std::optional<UiReport::Point> fight = PointOf(town, "TopView/Fight");
    ASSERT_TRUE(fight);

    // The stage list covers the town's buttons, which are not reported again until they can be reached.
    Click(*fight);
    ASSERT_TRUE(harness.RunUntil([] { return !!Scene::Find("StageView/Back"); }));
    harness.RunFrames();
    const std::vector<std::string> stages = Report();
    EXPECT_THAT(stages, Contains(R"(ui views: ["TopView","StageView"])"));
    EXPECT_FALSE(PointOf(stages, "TopView/Fight"));
    const std::optional<UiReport::Point> back = PointOf(stages, "StageView/Back");
    ASSERT_TRUE(back);
    Click(*back);
    harness.RunFrames();
    EXPECT_EQ(PointOf(Report(), "TopView/Fight"), fight);
}

}  // namespace
}  // namespace vuror
