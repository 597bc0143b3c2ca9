/*
 * Checks the health bar that floats over a unit: its widths after a wound, its place on the
 * screen, and when it is shown. The fixture doubles as the battle presenter, so a test sets the
 * fog answer and screen scale that the bar asks for as plain fields. Most tests put a bar over a
 * spawned unit, wound the unit and read sprite widths or positions frame by frame. The last one
 * lets a script create the bars during a real battle start.
 */
#include "battle/BattlePresenter.h"
#include "platform/os/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Sprite.h"
#include "scripting/Util.h"
#include "ui/hud/HudTest.h"
#include "ui/hud/UIBloodBar.h"

namespace vuror {
namespace {

using testing::ElementsAre;

// Both sprites are 128 wide at full health, so a width is 128 * hp / max: the wolf's 500 of 1000
// gives 64. The left pivot keeps the left edge on the anchor while the bar shrinks, and depth 1
// draws the front over the trailing bar.
constexpr std::string_view kBar = R"({"name": "Bar", "components": [
    {"class": "UIBloodBar", "node": {"object": "Node"}, "mfrontBloodSprite": {"object": "Node/Front"},
     "mslideBloodSprite": {"object": "Node/Slide"}}],
  "children": [{"name": "Node", "children": [
    {"name": "Slide", "components": [{"class": "Sprite", "size": [128, 12], "pivot": "Left", "color": "#FFFFFF"}]},
    {"name": "Front", "components": [
        {"class": "Sprite", "size": [128, 12], "pivot": "Left", "color": "#FF0000", "depth": 1}]}]}]})";

class UIBloodBarTest : public HudTest, protected BattlePresenter {
protected:
    // The presenter goes in after the base set-up and comes out before the base tear-down, so no
    // pointer to the fixture outlives the test.
    void SetUp() override {
        HudTest::SetUp();
        Install(this);
        AddTemplate("hud_bar", std::string(kBar));
    }
    void TearDown() override {
        Install(nullptr);
        HudTest::TearDown();
    }
    // An empty fog means that the presenter gives no answer. Such calls are not recorded, so asked
    // counts only the tests made since a case set fog.
    std::optional<bool> IsMaskedByFog(int x, int y) override {
        if (fog) asked.emplace_back(x, y);
        return fog;
    }
    float HeadUpScreenScale() override { return screenScale; }

    // Runs one frame at the end, so the bar has been through its first frame when a test gets it.
    // Tests about that first frame build their bar by hand.
    Handle<UIBloodBar> BarOver(UnitHandle unit) {
        const Handle<UIBloodBar> bar = Add(kBar)->GetComponent<UIBloodBar>();
        bar->SetTargetUnit(unit);
        bar->SetHealthBarHeight(2);
        RunFrames();
        return bar;
    }
    // The health is written first, so whatever BeInjured sets off already reads the new value.
    static void Hit(UnitHandle unit, float hp) {
        unit->SetHp(hp);
        unit->BeInjured();
    }
    static int FrontWidth(const Handle<UIBloodBar>& bar) { return bar->mfrontBloodSprite->width(); }
    static int SlideWidth(const Handle<UIBloodBar>& bar) { return bar->mslideBloodSprite->width(); }

    std::optional<bool> fog;
    std::vector<std::pair<int, int>> asked;
    float screenScale = 1;
};

TEST_F(UIBloodBarTest, TheTrailingBarFallsAHundredHpAStepAfterAPause) {
    const UnitHandle wolf = SpawnMonster("wolf");
    const Handle<UIBloodBar> bar = BarOver(wolf);
    Hit(wolf, 500);
    EXPECT_EQ(FrontWidth(bar), 64);
    EXPECT_THAT(StepChanges([&] { return SlideWidth(bar); }, 14), testing::IsEmpty()) << "it waits 0.3 s";
    // 100 of 1000 hp is 12.8 of width, and the fraction is cut off: 115.2, 102.4, 89.6 and 76.8
    // become 115, 102, 89 and 76. The fifth step meets the front bar at 64.
    EXPECT_THAT(StepChanges([&] { return SlideWidth(bar); }, 20), ElementsAre(115, 102, 89, 76, 64));
}

TEST_F(UIBloodBarTest, ABigUnitFallsAFractionOfItsHealthAndASecondHitGoesOnAtOnce) {
    AddMonster("giant", "hp = 100000");
    const UnitHandle giant = SpawnMonster("giant");
    const Handle<UIBloodBar> bar = BarOver(giant);
    Hit(giant, 50000);
    StepChanges([&] { return SlideWidth(bar); }, 16);
    // 500 is 0.5 % of the giant's 100000. At the wolf's 100 hp a step the lost 50000 would take
    // 500 steps, at this speed 100.
    EXPECT_EQ(bar->mnFalloffSpeed, 500);
    const int sliding = SlideWidth(bar);
    Hit(giant, 40000);
    // Three frames are far fewer than the 14 that a first wound waits above, so a change within
    // them shows that the pause did not start again.
    EXPECT_LT(StepChanges([&] { return SlideWidth(bar); }, 3).front(), sliding) << "no second pause";
}

TEST_F(UIBloodBarTest, AUnitWithoutHealthShowsAnEmptyBar) {
    const UnitHandle wolf = SpawnMonster("wolf");
    const Handle<UIBloodBar> bar = BarOver(wolf);
    // With a maximum of 0 the share of health would be 0 / 0, so the expected width of 0 has to
    // hold without a usable quotient.
    wolf->ChangeFinalProperty(AttrType::HpMax, 0);
    Hit(wolf, 0);
    EXPECT_EQ(FrontWidth(bar), 0);
    // Gives the trailing bar time to run as well, which must not bring the front back.
    Advance(1);
    EXPECT_EQ(FrontWidth(bar), 0);
}

TEST_F(UIBloodBarTest, ANewUnitTakesTheBarFromTheOld) {
    const UnitHandle first = SpawnMonster("wolf", {-2, 0, 0});
    const UnitHandle second = SpawnMonster("wolf", {2, 0, 0});
    const Handle<UIBloodBar> bar = BarOver(first);
    bar->SetTargetUnit(second);
    // Were the bar still bound to the first wolf, 100 of 1000 hp would cut it to 12; it has to
    // stay at 128.
    Hit(first, 100);
    EXPECT_EQ(FrontWidth(bar), 128);
    Hit(second, 250);
    EXPECT_EQ(FrontWidth(bar), 32);
}

TEST_F(UIBloodBarTest, AHiddenMonsterOrBossBarShowsAtItsFirstWoundOnlyWhenThePlayerAsks) {
    // The stub says yes to role 7 alone, so the argument is tested too. It is called with a dot: a
    // colon call would pass the table as role and get false.
    Do("ShowBlood = false; PrefsSettings = {isShowBlood = function(role) return role == 7 and ShowBlood end}");
    // A hero's hidden bar shows only by the show message, never by a wound.
    const struct {
        const char* tag;
        bool isHero;
        bool shows;
    } kinds[] = {{"Monster", false, true}, {"Boss", false, true}, {"Hero", true, false}, {"Player", true, false}};
    for (const auto& kind : kinds) {
        // Set back on each turn, since the turn before left it true and the first hit must find it
        // false.
        Do("ShowBlood = false");
        const SpawnOptions options{.tag = kind.tag};
        const UnitHandle unit =
            kind.isHero ? SpawnHero("knight", kZero, options) : SpawnMonster("wolf", kZero, options);
        const Handle<UIBloodBar> bar = BarOver(unit);
        bar->node->SetActive(false);
        Hit(unit, 90);
        EXPECT_FALSE(bar->node->activeSelf()) << kind.tag << ": the player did not ask";
        Do("ShowBlood = true");
        Hit(unit, 80);
        EXPECT_EQ(bar->node->activeSelf(), kind.shows) << kind.tag;
    }
}

TEST_F(UIBloodBarTest, FogHidesTheDirectSpritesFromTheBarsFirstFrameAndThenEveryFifteenth) {
    const Handle<UIBloodBar> bar = Add(R"({"name": "Bar", "components": [{"class": "UIBloodBar"}],
        "children": [{"name": "Mark", "components": [{"class": "Sprite"}]},
                     {"name": "Deep", "children": [{"name": "Sprite", "components": [{"class": "Sprite"}]}]}]})")
                                       ->GetComponent<UIBloodBar>();
    // Set before the bar gets its unit, so the first test for fog already has an answer to find.
    fog = true;
    // Given its unit and height in the middle of a frame, as the scripts do.
    bar->SetTargetUnit(SpawnMonster("wolf", {3, 0, 2}));
    bar->SetHealthBarHeight(2);
    RunFrames();
    EXPECT_FALSE(Get<Sprite>("Bar/Mark")->enabled()) << "tested in its first frame";
    EXPECT_TRUE(bar->IsHiddenByFog());
    EXPECT_TRUE(Get<Sprite>("Bar/Deep/Sprite")->enabled());
    const Vec2 anchor(battleCamera->WorldToScreen({3, 2, 2}));
    // An assertion, because the next line reads asked[0].
    ASSERT_EQ(asked.size(), 1u) << "one test a frame";
    EXPECT_EQ(asked[0], std::pair(ToInt(anchor.x), ToInt(anchor.y))) << "at the bar's own height";
    fog = false;
    // The first test fell in frame 1. Frames 2 to 15 keep its answer, frame 16 asks again, and
    // after 14 more quiet frames the third test comes in frame 31.
    RunFrames(14);
    EXPECT_FALSE(Get<Sprite>("Bar/Mark")->enabled()) << "the answer is kept between tests";
    RunFrames();
    EXPECT_TRUE(Get<Sprite>("Bar/Mark")->enabled());
    EXPECT_FALSE(bar->IsHiddenByFog());
    fog = true;
    RunFrames(14);
    EXPECT_TRUE(Get<Sprite>("Bar/Mark")->enabled());
    RunFrames();
    EXPECT_FALSE(Get<Sprite>("Bar/Mark")->enabled()) << "on the period";
    EXPECT_EQ(asked.size(), 3u);
}

TEST_F(UIBloodBarTest, ANewBarStandsOverItsUnitBeforeItIsShown) {
    constexpr std::string_view kMarked = R"({"name": "Bar", "components": [{"class": "UIBloodBar"}],
        "children": [{"name": "Back", "components": [{"class": "Sprite"}]},
                     {"name": "Crown", "components": [{"class": "Sprite", "enabled": false}]}]})";
    const Handle<UIBloodBar> bar = Add(kMarked)->GetComponent<UIBloodBar>();
    const Handle<Sprite> back = Get<Sprite>("Bar/Back");
    // Given its unit and height in the middle of a frame, as the scripts do: over the unit at once, and drawn from the
    // late part of its first frame on.
    bar->SetTargetUnit(SpawnMonster("wolf", {3, 0, 2}));
    bar->SetHealthBarHeight(2);
    // Not drawn until the bar's first frame has run, although it already stands in the right
    // place.
    EXPECT_FALSE(back->enabled());
    const Vec2 anchor = OverField({3, 2, 2});
    EXPECT_THAT(PositionOf("Bar"), IsAt(anchor.x, anchor.y, 0, 0.01f));
    RunFrames();
    EXPECT_TRUE(back->enabled());
    // Showing the bar must give the sprites back the state they had, not simply enable them all.
    EXPECT_FALSE(Get<Sprite>("Bar/Crown")->enabled()) << "what the template leaves undrawn stays so";

    // A bar that the scripts give no unit stands where they put it, as it was made.
    const Handle<UIBloodBar> alone = Add(kMarked)->GetComponent<UIBloodBar>();
    // The first bar is still there under the name Bar; the new name makes the path below find this
    // one.
    alone->object().SetName("Alone");
    RunFrames(2);
    EXPECT_TRUE(Get<Sprite>("Alone/Back")->enabled());
}

TEST_F(UIBloodBarTest, TheBarStandsAboveTheMovingUnit) {
    const UnitHandle wolf = SpawnMonster("wolf", {-4, 0, 0});
    BarOver(wolf);
    for (const Vec3& place : {Vec3(-4, 0, 0), Vec3(4, 0, 3)}) {
        wolf->transform().SetPosition(place);
        const Image picture = Draw();
        // The red front bar starts at the anchor, 2 units over the unit's feet.
        const Vec2 anchor = OverField(place + Vec3(0, 2, 0));
        // The bar is 12 high and centred on the anchor, so it reaches 6 up and down: 20 to the
        // right is inside it, 20 further up is clear of it.
        EXPECT_THAT(ColorAt(picture, anchor + Vec2(20, 0)), LooksLike(kRed)) << place.x;
        EXPECT_THAT(ColorAt(picture, anchor + Vec2(20, 20)), testing::Not(LooksLike(kRed))) << place.x;
    }
}

TEST_F(UIBloodBarTest, WhileTheBattleDrawsSmallerTheScreenPointIsScaledUp) {
    const UnitHandle wolf = SpawnMonster("wolf", {2, 0, 1});
    BarOver(wolf);
    // Changed after the bar's first frame, so a scale remembered from then would fail.
    screenScale = 2;
    RunFrames();
    const Vec2 pixels(battleCamera->WorldToScreen({2, 2, 1}));
    // Scaled first, then measured from the screen's centre. On a screen 1000 wide, a point at 300
    // becomes 600 and lies 100 pixels right of the middle.
    const Vec2 expected = (pixels * 2.0f - Vec2{Screen::width(), Screen::height()} * 0.5f) / root->pixelsPerUnit();
    EXPECT_THAT(PositionOf("Bar"), IsAt(expected.x, expected.y, 0, 0.01f));
}

TEST_F(UIBloodBarTest, TheScriptsSetTheBarsAlphaTrailingColourAndSizeByKind) {
    const UnitHandle wolf = SpawnMonster("wolf");
    const UnitHandle knight = SpawnHero("knight");
    const Handle<UIBloodBar> bar = BarOver(wolf);
    bar->mslideBloodSprite->SetAlpha(0.5f);
    bar->SetBarAlpha(0.25f);
    // The given alpha of 1 is not taken over: the trailing bar keeps the 0.5 set above, just as
    // SetBarAlpha left it alone.
    bar->SetSlideBarColor({0, 1, 0, 1});
    EXPECT_EQ(bar->mfrontBloodSprite->color().a, 0.25f);
    EXPECT_EQ(bar->mslideBloodSprite->color(), Color(0, 1, 0, 0.5f));

    // The fraction is there to show that the width is cut to 100, not rounded to 101.
    bar->moriginWidth = 100.7f;
    for (const auto& [unit, height] : {std::pair{wolf, 6}, {knight, 16}}) {
        bar->SetDimensionsType(unit);
        for (const Handle<Sprite>& sprite : {bar->mfrontBloodSprite, bar->mslideBloodSprite}) {
            EXPECT_EQ(sprite->width(), 100);
            EXPECT_EQ(sprite->height(), height);
        }
    }
    // No unit changes nothing. The knight came last in the loop, so 16 is the height to keep; a
    // fall back to the monster's 6 would show.
    bar->SetDimensionsType(nullptr);
    EXPECT_EQ(bar->mfrontBloodSprite->height(), 16);
}

TEST_F(UIBloodBarTest, AUnitStartedTwiceBeforePlayKeepsOneBar) {
    // The script function below reads HudRoot as a global, so it must be set before the battle
    // starts.
    Util::SetVariable("_G", "HudRoot", &root->transform());
    Do(R"(
        CharacterViewCtrl, made = {bars = {}}, 0
        function CharacterViewCtrl.CreateHudBar(unit)
            local bar = CharacterViewCtrl.bars[unit.unique_id]
            if bar and not IsNull(bar) then return bar end
            local object = Engine.SceneObject.Instantiate(VurorUdidaz.Resource.ResourceManager.LoadObject("hud_bar"), HudRoot)
            bar = object:GetComponent("UIBloodBar")
            bar:SetTargetUnit(unit)
            CharacterViewCtrl.bars[unit.unique_id], made = bar, made + 1
            return bar
        end)");
    SetScene("", {"monster_2 = {{{'wolf', 2, 1}}}"});
    StartBattle("isShowHudBar = true", "selfHeros = Team('knight')");
    RunFrames(5);
    // One bar for the knight and one for the wolf. A repeated call for a unit returns the stored
    // bar before made is raised, and the component count confirms that no extra object was made.
    EXPECT_EQ(Eval("made"), Value(2));
    EXPECT_EQ(root->object().GetComponentsInChildren<UIBloodBar>().size(), 2u);
    for (const UnitHandle& unit : {map().GetPlayers()->front(), map().GetUnit(4)}) {
        ASSERT_TRUE(unit);
        EXPECT_TRUE(unit->mHpBar());
    }
}

}  // namespace
}  // namespace vuror
