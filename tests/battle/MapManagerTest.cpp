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
    EXPECT_FALSE(map().isEnemyAllDeath());
    const UnitHandle first = SpawnMonster();
    const Handle<SceneObject> object = first->object();
    EXPECT_EQ(object->name(), "figure_monster+BL_TEAM");
    map().AddToWave(first, 2);
    EXPECT_THAT(*map().GetWaveEntities(0), IsEmpty());

    map().DespawnUnit(first, 1);
    EXPECT_THAT(Enemies(), IsEmpty());
    EXPECT_TRUE(map().isEnemyAllDeath());
    EXPECT_EQ(map().GetUnit(4), first);
    Advance(1.1f);
    EXPECT_FALSE(object->activeSelf());

    const UnitHandle second = SpawnMonster();
    EXPECT_EQ(&second->object(), object.get());
    EXPECT_EQ(second->unique_id, 7);
    EXPECT_FALSE(map().GetUnit(4));
    EXPECT_EQ(map().GetWaveIndexForEntity(second), -1);
    map().DespawnUnit(first);
    EXPECT_THAT(Enemies(), ElementsAre(second));
}

TEST_F(MapManagerTest, ReusableHeroIsListedUntilParkedAndRespawnsUnderItsNewTeamOnly) {
    const UnitHandle hero = SpawnHero("knight", kZero, {.tag = "Player", .reuse = true});
    const UnitHandle mate = SpawnHero();
    Kill(hero);
    PlayerControlMgr::Instance().ChangePlayer(mate);
    EXPECT_THAT(Heroes(), ElementsAre(hero, mate));
    EXPECT_THAT(*map().GetPlayers(true), ElementsAre(mate));
    Advance(kDeathSeconds);
    EXPECT_EQ(map().GetRecycledUnit(3), hero);
    EXPECT_THAT(*map().GetMapEntity(TeamType::LM, TargetTag::Player), testing::Not(testing::Contains(hero)));

    SpawnAttributes turned = Wolf(TeamType::BL);
    turned.npcId = "knight";
    EXPECT_EQ(map().RespawnUnit(3, "Hero", turned, {4, 0, 0}, kNoRotation, UnitControlType::None), hero);
    EXPECT_TRUE(hero->isLive());
    EXPECT_THAT(hero->position(), IsAt(4, 0, 0));
    EXPECT_THAT(Heroes(), ElementsAre(mate));
    EXPECT_THAT(Enemies(), ElementsAre(hero));
    EXPECT_EQ(map().GetTargetCount(TeamType::LM, TargetTag::Hero), 1);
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
    EXPECT_THAT(map().GetAllMapEntity(), IsEmpty());
}

TEST_F(MapManagerTest, UnitWithItsOwnIdAndNoTeamJoinsTheOwnSideWithoutMovingItsCounter) {
    SpawnAttributes stray = Wolf(TeamType::None);
    stray.uniqueId = 700;
    EXPECT_TRUE(SpawnAs("Monster", stray)->isLM());
    EXPECT_EQ(TakeError("未指定阵营!! 默认为lm，700 #wolf"), 1);
    EXPECT_EQ(SpawnHero()->unique_id, 3);
}

TEST_F(MapManagerTest, NeutralMonsterIsRevivedForAnotherTeamAfterASecond) {
    AddMonster("bear", "hp = 50");
    const UnitHandle beast = SpawnMonster("wolf", kZero, {.team = TeamType::Neutral});
    EXPECT_TRUE(map().ReliveNeutralMonster(beast, "bear", TeamType::LM));
    Advance(0.9f);
    EXPECT_FALSE(beast->isLive());
    Advance(0.3f);
    EXPECT_TRUE(beast->isLive() && beast->isLM() && beast.As<Monster>()->FromNeutralMonster());
    EXPECT_EQ(beast->hp(), 50);
}

TEST_F(MapManagerTest, UnknownSpawnPointsFallBackToTheSidesFirst) {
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
    EXPECT_EQ(TakeError("seven"), 1);
    const Handle<MapPoints> points = MapPoints::Instance();
    EXPECT_EQ(points->GetCameraPos(7)->name(), "7");
    EXPECT_EQ(points->GetMapPoints(MapPointType::VictoryPoint, 1)->name(), "3");

    points->InitMapObject();
    const Handle<SceneObject> piece = Scene::Find("hp_ball(Clone)");
    EXPECT_THAT(piece->transform().localScale(), IsAt(1, 1, 1));
    Send(UIMessageType::Close_TX);
    EXPECT_FALSE(object->Find("3")->activeSelf());
    EXPECT_FALSE(object->Find("7")->activeSelf());

    Destroy(object);
    RunFrames(2);
    EXPECT_FALSE(MapPoints::Instance());
    EXPECT_FALSE(piece);
}

}  // namespace
}  // namespace vuror
