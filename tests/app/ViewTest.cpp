/*
 * Drives the view manager from Lua and checks the steps, panel depths and visible views that
 * result. The fixture runs the app up to the login screen, swaps that screen's cached template for
 * a small one and defines script helpers. A call to a view's module then adds a word to the shared
 * notes table and may run a hook. Reading the notes clears them, so a check covers only the steps
 * since the last reading. Later tests put the message box, the update screen and the anchor camera
 * through the same started app.
 */
#include "AppTest.h"
#include "app/view/CheckVersionView.h"
#include "app/view/MyAnchorCamera.h"
#include "app/view/PopView.h"
#include "app/view/View.h"
#include "app/view/ViewManager.h"
#include "app/view/ViewRoot.h"
#include "core/message/MessageIds.h"
#include "platform/base/Json.h"
#include "platform/scene/ObjectReader.h"
#include "platform/ui/Panel.h"
#include "platform/ui/tween/Tweens.h"
#include "resource/AssetLoader.h"
#include "resource/ResourceTable.h"

namespace vuror {
namespace {

using testing::ElementsAre;

/// Scripted views on one template with three panels, whose steps and messages are noted in the scripts.
class ViewTest : public AppTest {
protected:
    void SetUp() override {
        StartToLogin();
        ViewManager::CloseAll();
        harness.RunFrames(2);
        // The login screen's row serves the test's template.
        const ResourceRow& row = *ResourceTable::Find("loginview");
        // The cached template is dropped before the new one goes in under the same name and
        // bundle, so that loading "loginview" yields the test's object.
        AssetLoader::Instance().ClearCacheObject("loginview", row.bundle);
        // Two panels share depth 5 and an inactive one has 9, which shows how equal and unequal
        // depths are carried over. The tween starts disabled, so a close that waits for it stays
        // pending until a test plays it.
        AssetLoader::Instance().AddCacheObject({"loginview", row.bundle, "", row.type, true},
                                               ReadTemplate("View", ParseJson(R"({
            "components": [{"class": "Panel", "depth": 5}, {"class": "TweenManager", "tweenScale": {"object": ""}},
                           {"class": "ScaleTween", "enabled": false, "duration": 0.2}],
            "children": [{"name": "Same", "components": [{"class": "Panel", "depth": 5}]},
                         {"name": "Front", "active": false, "components": [{"class": "Panel", "depth": 9}]}]})"),
                                                            nullptr));
        // The metatable answers to whatever step name is asked for, so no view needs a module of
        // its own. Notes shorten RegisterUpdateHandler to "Register" and CancelUpdateHandler to
        // "Cancel" and append the arguments, while hooks are keyed by the full step name. A note
        // is written before its hook runs, so a hook that fails or closes views still leaves its
        // step on record. The helper open() makes a fresh configuration per call but keeps an
        // existing module, and reads the global onOpened at that moment.
        Do(R"(
            notes, hooks = {}, {}
            local function notingModule(name)
                return setmetatable({}, {__index = function(_, step)
                    return function(...)
                        notes[#notes + 1] = name .. "." .. (step:gsub("UpdateHandler", "")) .. table.concat({...})
                        local hook = hooks[name .. "." .. step]
                        if hook then hook() end
                    end
                end})
            end
            local panels = ScriptFramework.LuaHelper.GetPanelManager()
            function open(name, settings, ...)
                _G[name] = _G[name] or notingModule(name)
                local cfg = VurorUdidaz.Framework.WindowCfg.New()
                cfg.url, cfg.viewName, cfg.useLua, cfg.layerType = "loginview", name, true, 2
                for key, value in pairs(settings or {}) do cfg[key] = value end
                panels:CreatePanel(name, cfg, onOpened, ...)
            end
            function close(name) panels:ClosePanel(name) end
            ViewHelper = {OpenView = function(name) open(name) end}
        )");
    }

    // Joins the notes with spaces and empties the table, so a second call in a row yields an empty
    // string.
    static std::string TakeNotes() {
        const std::string notes = Eval("table.concat(notes, ' ')").text();
        Do("notes = {}");
        return notes;
    }
    static Handle<SceneObject> Loaded(std::string_view name) { return ViewRoot::Instance->root->Find(name); }
    // Inactive panels are included because the template's "Front" child is switched off and would
    // otherwise be missing from the result.
    static std::vector<int> Depths(std::string_view name) {
        std::vector<int> depths;
        for (auto panel : Loaded(name)->GetComponentsInChildren<Panel>(Search::IncludeInactive))
            depths.push_back(panel->depth());
        return depths;
    }
    static std::string InSight() { return ViewManager::GetOpenViewListString(); }
};

TEST_F(ViewTest, FullScreenViewStacksAboveHidesAndRestores) {
    // The notes are read at once, but the callback's result only after a frame has run.
    Do("onOpened = function(object, params) reported = object.name .. params[1] end; open('A', {queueType = 4000}, 7)");
    EXPECT_EQ(TakeNotes(), "A.Init7 A.Register7 A.Update7 A.HandleAfterOpenView");
    EXPECT_THAT(Depths("A"), ElementsAre(201, 201, 204));
    EXPECT_EQ(Loaded("A")->GetComponent<Panel>()->startingQueue, 4001);
    harness.RunFrames();
    EXPECT_EQ(Eval("reported"), "A7");

    // Opening a view that is already open only updates it: "A.Update8" is followed directly by
    // Bar's Init, with no second Init or Register for A.
    Do("onOpened = nil; open('A', nil, 8); open('Bar', {IsStatic = true, layerType = 1}); open('B', {IsFullUI = "
       "true})");
    // A is cancelled between B's Init and B's Register, so the covered view stops its updates
    // before the full-screen one starts its own.
    EXPECT_THAT(TakeNotes(), testing::AllOf(testing::StartsWith("A.Update8 Bar.Init"),
                                            testing::HasSubstr("B.Init A.Cancel B.Register")));
    // Template depths 5, 5 and 9 become 200, 200 and 203, and B begins at 204, one above A's
    // highest panel.
    EXPECT_THAT(Depths("A"), ElementsAre(200, 200, 203));
    EXPECT_THAT(Depths("B"), ElementsAre(204, 204, 207));
    EXPECT_EQ(InSight(), R"(["Bar","B"])");

    // A comes back with Register and Update alone. Its Init is not repeated, since its object was
    // hidden and not destroyed.
    Do("close('B')");
    EXPECT_EQ(TakeNotes(), "B.HandleBeforeCloseView B.Cancel A.Register A.Update");
    EXPECT_EQ(InSight(), R"(["A","Bar"])");
}

TEST_F(ViewTest, RestoringStopsAtTheNearestFullScreenView) {
    Do("open('A'); open('B', {IsFullUI = true}); open('Shy', {showWhenBack = false}); open('Bar', {IsStatic = true}); "
       "open('C', {IsPop = true})");
    // C is the one pop view here, so the answer is true for other names, even an unknown one, and
    // false for C itself.
    EXPECT_TRUE(ViewManager::HasPopView("B") && ViewManager::HasPopView("Absent") && !ViewManager::HasPopView("C"));
    // A static view that was hidden by other means is not the restoring's to show.
    Loaded("Bar")->SetActive(false);
    // D hides the rest and its closing restores from the top down to B, the nearest full-screen
    // view. A stays hidden beneath B, Shy because of showWhenBack, and Bar because D was not what
    // hid it.
    Do("open('D', {IsFullUI = true}); close('D')");
    EXPECT_THAT(TakeNotes(), testing::EndsWith("D.Cancel B.Register B.Update C.Register C.Update"));
    EXPECT_EQ(InSight(), R"(["B","C"])");
}

TEST_F(ViewTest, DelayedDestroyIsCalledOffByReopening) {
    Do("open('A', {isDestroy = true, isUnloadDelay = true}); close('A')");
    const Handle<SceneObject> object = Loaded("A");
    // The second close starts the countdown anew. The object outlives 420 frames after the first
    // close and 420 more after the second, and is gone by 480 after the second.
    harness.RunFrames(14 * 30);
    Do("open('A'); close('A')");
    harness.RunFrames(14 * 30);
    EXPECT_TRUE(object);
    harness.RunFrames(2 * 30);
    EXPECT_FALSE(object);
    EXPECT_THAT(TakeNotes(), testing::EndsWith("A.Destroy"));
}

TEST_F(ViewTest, WaitingCloseEndsWithItsTweenOrByForce) {
    // With nothing playing, the waiting close does not finish by itself, so the object is still
    // active ten frames later. Playing the tween of 0.2 seconds to its end completes it.
    Do("open('A', {isWaitingBeforeCloseView = true}); close('A')");
    harness.RunFrames(10);
    EXPECT_TRUE(Loaded("A")->activeSelf());
    Loaded("A")->GetComponent<ScaleTween>()->PlayForward();
    harness.RunFrames(10);
    EXPECT_FALSE(Loaded("A")->activeSelf());

    Do("open('A')");
    // CloseAll destroys the object at once, with no frame in between, whereas the close above left
    // it loaded but inactive.
    ViewManager::CloseAll();
    EXPECT_FALSE(Loaded("A"));
}

TEST_F(ViewTest, SceneChangeRemembersOnlyOnTheWayHome) {
    // Of these four, Bar survives the change as a static view and A is the one remembered: B opts
    // out by NoReOpen and C by rememberWhenSceneChanged.
    Do("open('Bar', {IsStatic = true}); open('A'); open('B', {NoReOpen = true}); open('C', {rememberWhenSceneChanged = "
       "false})");
    ViewManager::CloseAllWithoutStatic(SceneIndex::Home);
    EXPECT_EQ(InSight(), R"(["Bar"])");
    ViewManager::RebuildUI();
    EXPECT_EQ(InSight(), R"(["Bar","A"])");
    // A is open again at this point, so its absence after the second rebuild is due to the target
    // being Map and not Home.
    ViewManager::CloseAllWithoutStatic(SceneIndex::Map);
    ViewManager::RebuildUI();
    EXPECT_EQ(InSight(), R"(["Bar"])");
}

TEST_F(ViewTest, LostOrMissingObjectLoadsAfresh) {
    Do("open('A')");
    // Destroys the object behind the manager's back. The view is still filed as open, so the next
    // open has to notice the dead handle and load again.
    DestroyImmediate(Loaded("A"));
    Do("open('A'); open('B', {url = 'Prefab/UI/None', loadBundle = false})");
    EXPECT_EQ(InSight(), R"(["A"])");
    EXPECT_EQ(TakeError("The view B has no template"), 1);

    // A restart takes the root away while the battle may still ask for its views.
    const Handle<ViewRoot> root = std::exchange(ViewRoot::Instance, nullptr);
    // Opening without a root must neither crash nor leave an entry behind. The root is put back
    // before the checks because Loaded() reads through it.
    Do("open('C')");
    ViewRoot::Instance = root;
    EXPECT_EQ(InSight(), R"(["A"])");
    EXPECT_FALSE(Loaded("C"));
}

TEST_F(ViewTest, AnyStepMayCloseEverythingOrFail) {
    // Seven steps times two actions. The first action closes the view from within its own step,
    // the second raises a script error there.
    for (const std::string step : {"Init", "RegisterUpdateHandler", "Update", "HandleAfterOpenView",
                                   "HandleBeforeCloseView", "CancelUpdateHandler", "Destroy"}) {
        for (const std::string action : {"close('A'); ScriptFramework.CViewManager.CloseAll()", "error('boom')"}) {
            // Assigning a whole new table drops the previous round's hook, so one step misbehaves
            // at a time.
            Do("hooks = {['A." + step + "'] = function() " + action + " end}");
            // Under lies beneath a full-screen view, so closing A also goes through the restoring
            // of a hidden view.
            Do("open('Under'); open('A', {IsFullUI = true, isDestroy = true}); close('A')");
            ViewManager::CloseAll();
            EXPECT_EQ(ViewRoot::Instance->root->transform().childCount(), 0) << step << action;
            EXPECT_EQ(TakeError("boom") > 0, action == "error('boom')") << step;
        }
    }
}

TEST_F(ViewTest, TheOpenSequenceGoesOnAfterAStepClosedTheViewUntilItsObjectIsGone) {
    Do(R"(for _, name in ipairs{'UI_AfterCloseView', 'UI_AfterOpenView'} do
              ScriptFramework.CUIMessageManager.AddListener(UIMessageType[name], function(message)
                  notes[#notes + 1] = name .. message.Param
              end)
          end
          for _, view in ipairs{'A', 'B'} do
              hooks[view .. '.RegisterUpdateHandler'] = function() close(view) end
          end)");
    // Both views are closed from inside their own Register step. A's object merely becomes
    // inactive, so Update and HandleAfterOpenView still follow and both messages are sent. B's
    // object is destroyed by the close, so its sequence stops there and no UI_AfterOpenView comes.
    const std::pair<const char*, const char*> cases[] = {
        {"open('A')",
         "A.Init A.Register A.HandleBeforeCloseView A.Cancel A.Update A.HandleAfterOpenView "
         "UI_AfterCloseViewA UI_AfterOpenViewA"},
        {"open('B', {isDestroy = true})",
         "B.Init B.Register B.HandleBeforeCloseView B.Cancel B.Destroy UI_AfterCloseViewB"},
    };
    for (const auto& [open, expected] : cases) {
        Do(open);
        // The messages arrive behind all the steps, so frames must run before the notes are taken.
        harness.RunFrames(2);
        EXPECT_EQ(TakeNotes(), expected) << open;
        EXPECT_EQ(InSight(), "[]");
    }
}

TEST_F(ViewTest, CloseAllAlsoClosesWhatARestoredViewOpens) {
    Do("open('A', {IsFullUI = true}); open('B', {IsFullUI = true})");
    // The hook is set after A has opened, so it fires only when closing B restores A. Bar thus
    // appears while CloseAll is already at work and has to be closed as well.
    Do("hooks['A.RegisterUpdateHandler'] = function() open('Bar') end");
    ViewManager::CloseAll();
    EXPECT_THAT(TakeNotes(), testing::EndsWith("Bar.Destroy"));
    EXPECT_FALSE(Loaded("Bar"));
}

TEST_F(ViewTest, NilStandsForAnEmptyNameOrVersion) {
    EXPECT_EQ(Eval("VurorUdidaz.Framework.AppInitManager.GetDataVersionNo(nil)").As<int>(), -1);
    // The third dotted part counts, without what follows the underscore: '2.1.15_7' gives 15.
    EXPECT_EQ(Eval("VurorUdidaz.Framework.AppInitManager.GetDataVersionNo('2.1.15_7')").As<int>(), 15);
    EXPECT_EQ(Eval("VurorUdidaz.Framework.Main.CheckDebugSkill('hero', 's1', nil)"), false);
}

TEST_F(ViewTest, MessageBoxIsReplacedNotQueuedAndComesBackWithItsButtons) {
    std::string pressed;
    PopView::Instance()->ShowOneButton("first", "ok", [&] { pressed += "first"; });
    // The second call takes the first box's place, so "first" is never reported. One button has no
    // callback, and pressing it must be harmless.
    PopView::Instance()->ShowTwoButton("second", "no", "yes", nullptr, [&] { pressed += "yes"; });
    Do("open('Cover', {IsFullUI = true}); close('Cover')");
    EXPECT_EQ(BoxMessage(), "second");
    EXPECT_FALSE(Scene::Find("PopView/Center"));
    Tap("PopView/Right");
    Tap("PopView/Left");
    EXPECT_EQ(pressed, "yes");
    EXPECT_FALSE(Loaded("PopView"));
}

TEST_F(ViewTest, UpdateScreenFillsItsBarAndSwitchesUnitsAtAThousandKilobytes) {
    // 1,023,999 / 1024 is 999.999, still below a thousand and merely rounded up to 1000.00. At
    // 1,024,000 the quotient is exactly 1000, so it is divided once more: 1000 / 1024 = 0.98.
    EXPECT_EQ(CheckVersionView::SizeText(1'023'999), "1000.00KB");
    EXPECT_EQ(CheckVersionView::SizeText(1'024'000), "0.98MB");
    const Handle<CheckVersionView> screen = CheckVersionView::Instance();
    screen->OpenView();
    screen->SetState(GameMessageType::StartGameInit, {});
    harness.RunFrames(9);
    EXPECT_EQ(TextOf("CheckVersionView/Foot/Progress/Percent"), "10.00%");
    screen->SetState(GameMessageType::StartExtract, {});
    // A progress of 1.5 is capped, so the label stops at 100 percent.
    screen->SetState(GameMessageType::UpdateExtract, 1.5);
    harness.RunFrames();
    EXPECT_EQ(TextOf("CheckVersionView/Foot/Progress/Percent"), "100.00%");
}

TEST_F(ViewTest, AnchorCameraFitsTheScreenByItsMode) {
    const Handle<MyAnchorCamera> anchor = ViewRoot::Instance->uiCamera->object().GetComponent<MyAnchorCamera>();
    anchor->suitableUI_height = 720;
    // The expected scale is a ratio to the reference size. None uses the height, 1080 / 720 = 1.5,
    // and Width the width, 640 / 1280 = 0.5. Auto picks the width for 1024 by 768, 1024 / 1280 =
    // 0.8, but the height for 1270 by 900, 900 / 720 = 1.25, so it does not simply take the
    // smaller ratio. A reference width of zero leaves the height: 1440 / 720 = 2.
    const std::tuple<AnchorModel, float, int, int, float> cases[] = {{AnchorModel::None, 1280, 2340, 1080, 1.5f},
                                                                     {AnchorModel::Auto, 1280, 1024, 768, 0.8f},
                                                                     {AnchorModel::Auto, 1280, 1270, 900, 1.25f},
                                                                     {AnchorModel::Width, 1280, 640, 900, 0.5f},
                                                                     {AnchorModel::Auto, 0, 500, 1440, 2}};
    for (const auto& [model, referenceWidth, width, height, scale] : cases) {
        anchor->Model = model;
        anchor->suitableUI_width = referenceWidth;
        Screen::SetResolution(width, height, false);
        harness.RunFrames();
        // A point 100 units right of the UI root must land 100 times the scale right of the
        // screen's centre: 1170 + 150 = 1320 for the first case.
        const Vec3 onScreen = anchor->mCamera->WorldToScreen(anchor->ui_root()->transform().PointToWorld({100, 0, 0}));
        EXPECT_NEAR(onScreen.x, width / 2.0f + 100 * scale, 0.01f) << width;
    }
}

TEST_F(ViewTest, ScriptsFileOnlyAScriptedViewUnderAFreeName) {
    const auto make = [](const std::string& name, bool useLua) {
        const auto cfg = std::make_shared<WindowCfg>();
        cfg->url = "loginview";
        cfg->viewName = name;
        cfg->useLua = useLua;
        cfg->layerType = ViewLayer::LowLayer;
        return ToValue(ViewRef(std::make_shared<View>(cfg)));
    };
    // Hands the three C++ views to Lua as globals, so that the script below can file them itself.
    Eval("function(...) scripted, compiled, late = ... end")
        .function()
        ->
        operator()({make("Scripted", true), make("Compiled", false), make("Late", true)});
    Do(R"(
        local panels = ScriptFramework.LuaHelper.GetPanelManager()
        panels:AddToPanelManager("Alias", scripted)
        panels:AddToPanelManager("Other", compiled)
        panels:AddToPanelManager("Alias", late)
        open("Alias")
        open("Other")
    )");
    // Views are listed by their own viewName, which tells what was filed. "Alias" still leads to
    // Scripted, so Late did not replace it, and "Other" is a newly made view, so Compiled was
    // turned away.
    EXPECT_EQ(InSight(), R"(["Scripted","Other"])");
}

}  // namespace
}  // namespace vuror
