/*
 * Checks what the spawner does before and during a battle: filling the pool, loading resources,
 * placing both sides, arming units and seating followers. Rows for scenes, heroes and monsters are
 * set first, because the battle reads them when it starts. Tests that run several cases send a
 * restart after each one, so that the next begins with a new battle. Units added later by message
 * are used to look at spawning apart from the opening waves.
 */
#include "battle/FlowTest.h"
#include "battle/MapPoints.h"
#include "data/Model_configData.h"
#include "resource/ResourceManager.h"

namespace vuror {
namespace {

using SpawnerTest = FlowTest;

TEST_F(SpawnerTest, PoolIsFilledForTheBusiestRoundOfTheGroup) {
    // Builds a row with a single wave of this many wolves, so the three rounds below need 2, 3 and
    // 4 of them.
    const auto wolves = [](int count) {
        std::string entries;
        for (int i = 0; i < count; ++i) entries += "{'wolf', 2, 1},";
        return "monster_2 = {{" + entries + "}}";
    };
    const std::tuple<std::string_view, std::string_view, std::string_view, int> cases[] = {
        {"", "roundCount = 2", "", 3},
        {"", "roundCount = 0", "", 2},
        {"", "roundIndex = 1, roundCount = 3", "", 4},
        {"battle_round_count = 2", "roundCount = 3", "", 3},
        {"battle_round_count = 1", "roundCount = 3", "", 4},
        {"", "", "battleconfigId = 100100", 0},
    };
    // The pool follows the largest round, not the sum: two rounds of 2 and 3 wolves need 3, and
    // starting at index 1 brings in the round of 4. A count of 0 still covers one round. The
    // scene's count of 2 overrides the 3 of the battle, but its count of 1 does not.
    for (const auto& [scene, info, description, expected] : cases) {
        SetScene(scene, {wolves(2), wolves(3), wolves(4)});
        StartBattle(info, description);
        EXPECT_EQ(map().GetPrefabPoolPreloadCount(TeamType::BL, ResourceManager::LoadObject("figure_monster")),
                  expected)
            << scene << info << description;
        Send(Msg::Battle_Control_GameRestart);
    }
}

TEST_F(SpawnerTest, MissingRoundRowOrModelIsLoggedAndTheBattleStillStarts) {
    AddHero("ghost", "model_name = 'none'");
    StartBattle("roundCount = 2", "selfHeros = Team('knight', 'ghost')");
    // Two rounds are asked for and one row exists, so the second is looked up in vain.
    EXPECT_EQ(TakeError("battle_round 表里没有这个id: 101"), 1);
    EXPECT_EQ(TakeError("LoadEntityVo failed where resId= none_actor"), 1);
    EXPECT_GT(TakeError("none_actor"), 0);
    // The knight spawns although the ghost beside it has no model.
    EXPECT_THAT(Heroes(), SizeIs(1));
}

TEST_F(SpawnerTest, ModelLoadsTheSoundsAndEffectsWhoseBundleCarriesItsName) {
    StartBattle();
    // Nothing of these is packed, so each one that is loaded is reported as missing.
    Model_configData::Instance().ReadAsset("game_res", R"({
        "roar": {"type": 4, "bundle": "sound/orc_king"},
        "dust": {"type": 2, "bundle": "fx/orc_king_dust"},
        "skin": {"type": 1, "bundle": "orc_king"},
        "old": {"type": 2, "bundle": "fx/orc_monster_king"},
        "axe": {"type": 2, "bundle": "fx/axe"}})");
    // The suffix that ends the id goes wherever it stands in it, and only that one; an id without one is its own name.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"orc_monster_king_monster", {"roar", "dust"}},
        {"orc_monster_king_actor", {"old"}},
        {"axe", {"axe"}},
    };
    // The first id ends in _monster and loses that text in both places, leaving orc_king, which is
    // found in two bundles. The second loses only _actor, so it matches the bundle of
    // orc_monster_king. The skin is passed over despite its bundle because of its type.
    for (const auto& [model, loaded] : cases) {
        const Handle<GameSpawner> spawner = GameManager::GetSpawner();
        spawner->StartRoutine(spawner->PreLoadCharacterResources(model));
        RunFrames(2);
        for (const std::string& id : loaded) EXPECT_EQ(TakeError("Error resVo id=" + id), 1) << model;
        // The expected reports were taken out just before, so one that is left means that a
        // resource was loaded which does not belong to the model.
        EXPECT_EQ(TakeError("Error resVo id="), 0) << model;
        // The loader's own reports of the missing bundles.
        for (const std::string& id : loaded) TakeError(id);
        TakeError("Cannot open the bundle");
    }
}

TEST_F(SpawnerTest, CompanionsJoinOncePerDescriptionUntilTheLevelIsPassed) {
    SetScene("juqinghuoban_id = 'knight,knight'");
    StartBattle();
    Send(Msg::Battle_Control_GameRestart);
    // Starting through the scripts keeps the description of the battle before. Its line-up has the
    // two companions already, and joining again would make five heroes instead of three.
    Do("SF.CGameManager.StartGame()");
    Advance(2);
    ASSERT_THAT(*battleInfo().selfHeros, SizeIs(3));
    EXPECT_THAT(Heroes(), SizeIs(3));
    EXPECT_EQ(battleInfo().selfHeros->back().queueIndex, 2);

    Send(Msg::Battle_Control_GameRestart);
    // Once the level is passed a new description gets no companions, which leaves the leader
    // alone.
    Do("IsLevelPassed = true");
    StartBattle();
    EXPECT_THAT(Heroes(), SizeIs(1));
}

TEST_F(SpawnerTest, SpawningEndsAtTheLastPointAndSkipsEntriesOfAnotherKind) {
    // Two hero points serve three knights, so the third is left out. Of the wolves, kind 7 is
    // skipped, kind 1 becomes a boss and kind 2 a monster.
    SetScene("", {"hero_1 = '1,2', monster_2 = {{{'wolf', 7, 1}, {'wolf', 1, 2}, {'wolf', 2, 3}}}"});
    StartBattle("", kThreeKnights);
    Advance(0.2f);
    EXPECT_THAT(Heroes(), SizeIs(2));
    ASSERT_THAT(Enemies(), SizeIs(2));
    EXPECT_TRUE(Enemies()[0]->isBoss() && Enemies()[1]->isMonster());
    // The tolerance allows for a small movement since the spawn.
    EXPECT_THAT(Enemies()[1]->position(), IsAt(10, 0, -3, 0.2f));

    Send(Msg::Battle_Add_One_Monster, "wolf");
    // A monster added by message has no point in its request and is placed at the one used last,
    // point 3 of the enemy side.
    EXPECT_THAT(Enemies().back()->spwan_pos, IsAt(10, 0, -3));
    Send(Msg::Battle_Add_One_Hero, "knight");
    EXPECT_THAT(Heroes().back()->spwan_pos, IsAt(-10, 0, -6));
    EXPECT_FALSE(Heroes().back()->NeedRecycle);
}

// A reload of the client takes the scene away a moment before the battle's managers.
TEST_F(SpawnerTest, ABattleWhoseSceneHasGoneSpawnsNothingAndSaysNothing) {
    StartBattle("", kThreeKnights);
    Advance(0.2f);
    const size_t enemies = Enemies().size();
    Send(Msg::Battle_Add_One_Monster, "wolf");
    // This proves that the message does add a wolf, so that its having no effect below can be put
    // down to the missing scene.
    ASSERT_EQ(Enemies().size(), enemies + 1);

    // The removal has to be immediate, so that the points are gone before the next message is
    // handled.
    DestroyImmediate(&Scene::FindFirst<MapPoints>()->object());
    Send(Msg::Battle_Add_One_Monster, "wolf");
    EXPECT_EQ(Enemies().size(), enemies + 1);
}

TEST_F(SpawnerTest, WeaponsHangOnTheirBonesAndAPooledUnitGetsOnlyOneSet) {
    AddTemplate("sword_iron");
    AddTemplate("glow");
    AddMonster("armed", "wuqi = '5'");
    Do("DivineDataTool = {DivineModel = function() return {'sword_iron'} end,"
       "                  DivineBattleEffect = function() return {'glow'} end}");
    SetScene("", {"monster_2 = {{{'armed', 2, 1}}}"});
    StartBattle();
    const Handle<SceneObject> object = Enemies().front()->object();
    // Sending the armed wolf to the pool and asking for another makes the spawner arm the same
    // object twice.
    map().DespawnUnit(Enemies().front());
    Send(Msg::Battle_Add_One_Monster, "armed");

    // The checks below mean something only if the pool has returned the same object, hence the
    // assertion.
    ASSERT_EQ(&Enemies().front()->object(), object.get());
    EXPECT_EQ(object->Find("Model/sword_wuqi")->transform().childCount(), 1);
    EXPECT_TRUE(object->Find("Model/sword_wuqi/sword_iron(Clone)/glow(Clone)"));
}

TEST_F(SpawnerTest, WeaponEffectsAreAskedForWhenTheScriptsGiveAnyTableOfModels) {
    AddMonster("armed", "wuqi = '5'");
    SetScene("", {"monster_2 = {{{'armed', 2, 1}}}"});
    // An empty table is still an answer, so the effects are asked for once, while nil stops before
    // that. No weapon is hung in either case.
    for (const auto& [models, asked] : {std::pair("{}", 1), {"nil", 0}}) {
        Do(
            fmt::format("asked = 0; DivineDataTool = {{DivineModel = function() return {} end,"
                        "  DivineBattleEffect = function() asked = asked + 1 end}}",
                        models));
        StartBattle();
        EXPECT_EQ(Eval("asked"), Value(asked)) << models;
        EXPECT_THAT(Enemies().front()->Weapons, IsEmpty());
        Send(Msg::Battle_Control_GameRestart);
    }
}

TEST_F(SpawnerTest, OnlyBallsThatNobodyTookGoAtTheRoundStart) {
    const UnitHandle hero = SpawnHero();
    const auto drop = [&] {
        // The ball is not returned by the call, so it is picked up as the newest root of the
        // scene.
        GameManager::GetSpawner()->Create_Sp_Mp_Boll(hero);
        return Scene::Roots().back();
    };
    const Handle<SceneObject> taken = drop();
    const Handle<SceneObject> left = drop();
    // This message names the ball that was taken, and the start of the round must then leave it
    // alone.
    Send(Msg::Battle_Action_AttractHpMp, taken);
    Send(Msg::Battle_Action_RoundStart);
    EXPECT_TRUE(taken);
    EXPECT_FALSE(left);
}

TEST_F(SpawnerTest, FollowersAreSeatedByRole) {
    const UnitHandle centre = SpawnHero("knight", kZero, {.tag = "Player"});
    const UnitList followers{SpawnHero(), SpawnHero(), SpawnHero(), SpawnHero()};
    // The place of a letter is the number of its role, with a blank for 0: Z is 1, F is 2, M is 3
    // and S is 4.
    constexpr std::string_view kRoles = " ZFMS";

    // Seats 0 to 3 for each group of followers; a dash is an empty one.
    for (std::string_view seats : {"Z---", "ZZZZ", "-F--", "ZF--", "ZFZ-", "ZFZZ", "-FF-", "ZFF-", "ZFFZ",
                                   "FFF-", "FFFZ", "FFFF", "S-F-", "SZF-", "MZFZ", "MFF-", "SFFZ", "SSF-",
                                   "MMFZ", "SM--", "SMZZ", "SSMF", "SSSM", "MSM-", "MSSM", "MMMZ", "MSMM"}) {
        // The followers are handed over in alphabetical order and not in the order of their seats.
        // For SZF- the group is F, S, Z, so a seating that merely kept the order given would fail.
        std::string group(seats);
        std::erase(group, '-');
        std::ranges::sort(group);
        const auto heroes = std::make_shared<UnitList>(1, centre);
        for (size_t i = 0; i < group.size(); ++i) {
            followers[i]->pos = static_cast<HeroCombatType>(kRoles.find(group[i]));
            heroes->push_back(followers[i]);
        }
        GameSpawner::ResetSeat(heroes);

        // If two followers shared a seat, one letter would overwrite the other and the texts would
        // differ. An index past the four seats makes at throw.
        std::string taken = "----";
        for (size_t i = 0; i < group.size(); ++i) taken.at(followers[i]->QueueIndex) = group[i];
        EXPECT_EQ(taken, seats);
    }
}

TEST_F(SpawnerTest, TeamTakesItsSeatsInLineUpOrderOnceItHasSpawned) {
    for (const auto& [id, role] : {std::pair("melee", 3), {"fz", 1}, {"fs", 2}, {"strong", 4}}) {
        AddHero(id, fmt::format("pos = {}", role));
    }
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {"'melee', 'fz', 'fs', 'fz'", {0, 1, 2, 3}},
        {"'strong', 'strong', 'fs'", {0, 1, 2}},
        {"'fs'", {1}},
    };
    // The seats follow the same rule as above: the roles 3, 1, 2, 1 match MZFZ, and a lone fs sits
    // on seat 1 as in -F--. Of two followers with the same role, the earlier in the line-up takes
    // the lower seat.
    for (const auto& [followers, seats] : cases) {
        StartBattle("", fmt::format("selfHeros = Team('knight', {})", followers));
        // Heroes returns a copy, which needs a name here because the span below only points into
        // it. The first entry is the leader, who has no follower's seat and is skipped.
        const UnitList heroes = Heroes();
        std::vector<int> taken;
        for (UnitHandle hero : std::span(heroes).subspan(1)) taken.push_back(hero->QueueIndex);
        EXPECT_THAT(taken, testing::ElementsAreArray(seats)) << followers;
        Send(Msg::Battle_Control_GameRestart);
    }
}

}  // namespace
}  // namespace vuror
