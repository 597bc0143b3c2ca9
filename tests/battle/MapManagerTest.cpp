/*
 * Checks the register of units: which lists a unit stands in, under which id it is found, and how
 * it leaves and returns. A unit goes one of two ways when it is done: into the pool, from which
 * its object comes back under a new id, or, if reusable, into parking, from which it is respawned
 * by its old id. The fixture starts an empty battle before each test, so the first own unit gets
 * id 3 and the first enemy 4. Bad requests must log an error and leave the lists as they were.
 */
#include "battle/FlowTest.h"
#include "battle/MapPoints.h"
#include "core/log/ClientLogger.h"
#include "unit/Monster.h"
#include "unit/PlayerControlMgr.h"

namespace vuror {
namespace {

class MapManagerTest : public FlowTest {
protected:
    MapManagerTest() { StartEmptyBattle(); }

    static SpawnAttributes Wolf(TeamType team) {
        SpawnAttributes wolf;
        wolf.npcId = "wolf";
        wolf.modelId = "figure_monster";
        wolf.team = team;
        return wolf;
    }

    static UnitHandle SpawnAs(std::string_view tag, const SpawnAttributes& attributes) {
        return map().SpawnHero(tag, attributes, kZero, kNoRotation, kOne);
    }
};

TEST_F(MapManagerTest, PooledUnitLeavesTheListsAtOnceAndComesBackUnderANewId) {
    // With no enemy spawned yet the answer is false, so an empty field does not count as beaten.
    // It turns true below, once an enemy has come and gone.
    EXPECT_FALSE(map().isEnemyAllDeath());
    const UnitHandle first = SpawnMonster();
    const Handle<SceneObject> object = first->object();
    EXPECT_EQ(object->name(), "figure_monster+BL_TEAM");
    map().AddToWave(first, 2);
    EXPECT_THAT(*map().GetWaveEntities(0), IsEmpty());

    // The delay of one second holds back the object only. The unit is off the enemy list at once,
    // while its id 4 can still be looked up until the time is over.
    map().DespawnUnit(first, 1);
    EXPECT_THAT(Enemies(), IsEmpty());
    EXPECT_TRUE(map().isEnemyAllDeath());
    EXPECT_EQ(map().GetUnit(4), first);
    Advance(1.1f);
    EXPECT_FALSE(object->activeSelf());

    const UnitHandle second = SpawnMonster();
    // The pool hands back the same object, but the unit in it takes the next enemy id, 7. The old
    // id and the place in wave 2 must not cling to it, and -1 stands for no wave.
    EXPECT_EQ(&second->object(), object.get());
    EXPECT_EQ(second->unique_id, 7);
    EXPECT_FALSE(map().GetUnit(4));
    EXPECT_EQ(map().GetWaveIndexForEntity(second), -1);
    // A handle kept from the first life must not remove the unit that now lives in the same
    // object.
    map().DespawnUnit(first);
    EXPECT_THAT(Enemies(), ElementsAre(second));
}

TEST_F(MapManagerTest, ReusableHeroIsListedUntilParkedAndRespawnsUnderItsNewTeamOnly) {
    const UnitHandle hero = SpawnHero("knight", kZero, {.tag = "Player", .reuse = true});
    const UnitHandle mate = SpawnHero();
    Kill(hero);
    PlayerControlMgr::Instance().ChangePlayer(mate);
    // The plain list keeps a dead hero until it is parked, and passing true leaves it out before
    // that.
    EXPECT_THAT(Heroes(), ElementsAre(hero, mate));
    EXPECT_THAT(*map().GetPlayers(true), ElementsAre(mate));
    Advance(kDeathSeconds);
    // As a reusable unit the hero is parked under its old id, which is the key for the respawn
    // below.
    EXPECT_EQ(map().GetRecycledUnit(3), hero);
    EXPECT_THAT(*map().GetMapEntity(TeamType::LM, TargetTag::Player), testing::Not(testing::Contains(hero)));

    // These attributes still carry the wolf's model, but the parked object is used as it is. Its
    // name therefore goes on with figure_actor and changes only in the team.
    SpawnAttributes turned = Wolf(TeamType::BL);
    turned.npcId = "knight";
    EXPECT_EQ(map().RespawnUnit(3, "Hero", turned, {4, 0, 0}, kNoRotation, UnitControlType::None), hero);
    EXPECT_TRUE(hero->isLive());
    EXPECT_THAT(hero->position(), IsAt(4, 0, 0));
    EXPECT_THAT(Heroes(), ElementsAre(mate));
    EXPECT_THAT(Enemies(), ElementsAre(hero));
    // The camps of skills are read from the name.
    EXPECT_EQ(hero->name(), "figure_actor+BL_TEAM");
    // The mate alone is left, so the count of the old team has to drop when the hero changes
    // sides.
    EXPECT_EQ(map().GetTargetCount(TeamType::LM, TargetTag::Hero), 1);
}

TEST_F(MapManagerTest, PlayerIsListedAsEveryKindOfHeroAndCountedAsOne) {
    // Before the first spawn there is no list at all, so the handle is null rather than the list
    // empty. The two questions about dead enemies also differ here: no heroes counts as all heroes
    // dead, no enemies does not.
    EXPECT_FALSE(map().GetPlayers());
    EXPECT_FALSE(map().isEnemyAllDeath());
    EXPECT_TRUE(map().isEnemyHerosDeath());
    const UnitHandle player = SpawnHero("knight", kZero, {.tag = "Player"});
    for (TargetTag tag : {TargetTag::Player, TargetTag::Hero, TargetTag::HeroAndMonster, TargetTag::All}) {
        EXPECT_THAT(*map().GetMapEntity(TeamType::LM, tag), ElementsAre(player));
    }
    EXPECT_FALSE(map().GetMapEntity(TeamType::LM, TargetTag::Monster));
    EXPECT_EQ(map().GetTargetCount(TeamType::LM, TargetTag::Hero), 1);
    // Registered again, it is still listed and counted once.
    map().AddToMapEntity(player);
    EXPECT_THAT(*map().GetMapEntity(TeamType::LM, TargetTag::Hero), ElementsAre(player));
    EXPECT_EQ(map().GetTargetCount(TeamType::LM, TargetTag::Hero), 1);

    // Only the lists of no team leave the dead out.
    const UnitHandle rival = SpawnHero("knight", kZero, {.team = TeamType::BL});
    const UnitHandle fallen = SpawnHero("knight", kZero, {.team = TeamType::BL});
    fallen->SetLive(false);
    EXPECT_THAT(*map().GetMapEntity(TeamType::BL, TargetTag::Hero, true), ElementsAre(rival, fallen));
    // The value 5 names no team, so the answer is drawn from both sides and holds the player and
    // the living rival.
    EXPECT_THAT(*map().GetMapEntity(TeamType{5}, TargetTag::Hero, true), ElementsAre(player, rival));
    EXPECT_EQ(Eval("#SF.CMapManager.GetPlayers(true)"), Value(2));
    EXPECT_EQ(Eval("#SF.CMapManager.GetMapEntity(1, 2, true)"), Value(2));
}

TEST_F(MapManagerTest, ForcedDespawnPoolsAReusableUnitAndAnIdIsParkedOnce) {
    const UnitHandle hero = SpawnHero("knight", kZero, {.reuse = true});
    EXPECT_TRUE(map().RecycleUnit(hero));
    EXPECT_FALSE(hero->object().activeSelf());
    EXPECT_THAT(Heroes(), IsEmpty());

    SpawnAttributes twin = Wolf(TeamType::LM);
    twin.npcId = "knight";
    twin.modelId = "figure_actor";
    // The twin takes the id of the hero parked above, which makes the two compete for one parking
    // place.
    twin.uniqueId = hero->unique_id;
    const UnitHandle other = map().SpawnUnit("Hero", twin, kZero, kNoRotation, kOne, UnitControlType::None, true);
    // The call returns true although the place is taken. The clash shows in the log, in the twin
    // staying active and in the first hero remaining the parked one.
    EXPECT_TRUE(map().RecycleUnit(other));
    EXPECT_EQ(TakeError(fmt::format("RecycleUnit: id already exists #{}", hero->unique_id)), 1);
    EXPECT_TRUE(other->object().activeSelf());
    EXPECT_EQ(map().GetRecycledUnit(hero->unique_id), hero);

    const UnitHandle mate = SpawnHero("knight", kZero, {.reuse = true});
    // One of these is parked already and the other still on the map. Both must end inactive and
    // not parked, although they are reusable.
    for (UnitHandle unit : {hero, mate}) {
        map().ForceDespawnUnit(unit);
        EXPECT_FALSE(map().GetRecycledUnit(unit->unique_id));
        EXPECT_FALSE(unit->object().activeSelf());
    }
    EXPECT_THAT(Heroes(), IsEmpty());
}

TEST_F(MapManagerTest, NamesCarryTheTeamAndEndInASerialNumber) {
    EXPECT_EQ(MapManager::GetName("ogre+LM_TEAM", TeamType::BL), "ogre+BL_TEAM");
    // The serial number is what follows the last underscore, here 12, and a name without one gives
    // -1.
    EXPECT_EQ(MapManager::GetSerialNo("boss_wave_12"), 12);
    EXPECT_EQ(MapManager::GetSerialNo("boss"), -1);
    // Once the battle has ended, the old team is cut off the name and no new one is put on.
    GameManager::EndGame();
    EXPECT_EQ(MapManager::GetName("ogre+LM_TEAM", TeamType::BL), "ogre");
}

TEST_F(MapManagerTest, BadRequestsAreLoggedAndRegisterNothing) {
    SpawnAttributes unknownModel = Wolf(TeamType::BL);
    unknownModel.modelId = "hp_ball";
    const std::tuple<std::string_view, SpawnAttributes, std::string_view> cases[] = {
        {"Monster", Wolf(TeamType::None), "参数错误"},
        {"Map", Wolf(TeamType::BL), "tag指定错误"},
        {"Item", unknownModel, " ++++ Load SkillObject Error : npc_id = wolf modelId = hp_ball"},
    };
    for (const auto& [tag, attributes, error] : cases) {
        EXPECT_FALSE(SpawnAs(tag, attributes));
        EXPECT_EQ(TakeError(error), 1) << error;
    }
    EXPECT_FALSE(map().RespawnUnit(3));
    EXPECT_EQ(TakeError("RespawnUnit: Entity not recycled #3"), 1);
    // Checked after all the refusals, so a unit registered by one of them would show here.
    EXPECT_THAT(map().GetAllMapEntity(), IsEmpty());

    // Only an empty effect id is not worth a word.
    EXPECT_FALSE(MapManager::SpawnEffect("", kZero, kNoRotation));
    EXPECT_FALSE(MapManager::SpawnEffect("null", kZero, kNoRotation));
    EXPECT_EQ(TakeError("Error resID=null"), 1);
}

TEST_F(MapManagerTest, UnitWithItsOwnIdAndNoTeamJoinsTheOwnSideWithoutMovingItsCounter) {
    SpawnAttributes stray = Wolf(TeamType::None);
    stray.uniqueId = 700;
    EXPECT_TRUE(SpawnAs("Monster", stray)->isLM());
    EXPECT_EQ(TakeError("未指定阵营!! 默认为lm，700 #wolf"), 1);
    // The own side's counter must still stand at its start: the next hero gets 3, not a number
    // that follows 700.
    EXPECT_EQ(SpawnHero()->unique_id, 3);
}

TEST_F(MapManagerTest, NeutralMonsterIsRevivedForAnotherTeamAfterASecond) {
    AddMonster("bear", "hp = 50");
    const UnitHandle beast = SpawnMonster("wolf", kZero, {.team = TeamType::Neutral});
    EXPECT_TRUE(map().ReliveNeutralMonster(beast, "bear", TeamType::LM));
    // The revival falls between 0.9 and 1.2 seconds. The 50 hit points afterwards come from the
    // bear's row, so the beast returns as a bear and not as a wolf.
    Advance(0.9f);
    EXPECT_FALSE(beast->isLive());
    Advance(0.3f);
    EXPECT_TRUE(beast->isLive() && beast->isLM() && beast.As<Monster>()->FromNeutralMonster());
    EXPECT_EQ(beast->hp(), 50);
}

TEST_F(MapManagerTest, UnknownSpawnPointsFallBackToTheSidesFirst) {
    // Warnings have to be let through for the checks on the log. A side without points of its own
    // quietly gets the own side's first point, while an unknown index such as 99 gets its side's
    // first point and a warning.
    ClientLogger::SetLevel(LogLevel::Warn);
    EXPECT_THAT(map().GetSpawnPos(TeamType::BL, 2)->position(), IsAt(10, 0, 3));
    EXPECT_THAT(map().GetSpawnPos(TeamType::Neutral, 2)->position(), IsAt(-10, 0, 0));
    EXPECT_FALSE(Logged("GetSpawnPos failed"));
    EXPECT_THAT(map().GetSpawnPos(TeamType::BL, 99)->position(), IsAt(10, 0, 0));
    EXPECT_TRUE(Logged("GetSpawnPos failed for BL 99"));
}

TEST_F(MapManagerTest, MapPointsGoByNameButVictoryPointsByPlace) {
    const Handle<SceneObject> object = Instantiate(TemplateFrom(R"({
        "components": [{"class": "MapPoints", "TXObjects": {"object": "3"},
                        "cameraPointsList": [{"object": "7"}, {"object": "seven"}],
                        "victoryPointsList": [{"object": "7"}, {"object": "3"}],
                        "mapInfos": [{"mapName": "hp_ball", "mapPosition": [1, 2, 3]}, {"mapName": "[]"}]}],
        "children": [{"name": "7"}, {"name": "3"}, {"name": "seven"}]})"));
    // Camera points are keyed by the number in their object's name, so the one called seven cannot
    // be entered and is reported.
    EXPECT_EQ(TakeError("seven"), 1);
    const Handle<MapPoints> points = MapPoints::Instance();
    EXPECT_EQ(points->GetCameraPos(7)->name(), "7");
    // Victory points are taken by their place in the list: index 1 is the second entry, the object
    // named 3.
    EXPECT_EQ(points->GetMapPoints(MapPointType::VictoryPoint, 1)->name(), "3");

    points->InitMapObject();
    const Handle<SceneObject> piece = Scene::Find("hp_ball(Clone)");
    // The entry gives no scale, and the piece must still come out at full size.
    EXPECT_THAT(piece->transform().localScale(), IsAt(1, 1, 1));
    Send(UIMessageType::Close_TX);
    EXPECT_FALSE(object->Find("3")->activeSelf());
    EXPECT_FALSE(object->Find("7")->activeSelf());

    Destroy(object);
    RunFrames(2);
    EXPECT_FALSE(MapPoints::Instance());
    // The piece of the map has to go together with the points that created it.
    EXPECT_FALSE(piece);
}

}  // namespace
}  // namespace vuror
