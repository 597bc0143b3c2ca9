/*
 * Describes the battle's types to the type registry, pairing each registered name with a C++ type,
 * its base where it has one, and pointers to its members. It also gives HeroDataTool a callback
 * that reads the line-ups out of BattleManager's record, so the data code can ask for them without
 * knowing the battle code. RegisterBattleTypes is the entry point and runs the helpers above it.
 */
#include "battle/BattleTypes.h"

#include "battle/BattleFacades.h"
#include "battle/BattleManager.h"
#include "battle/DamageManager.h"
#include "battle/GameManager.h"
#include "battle/MapPoints.h"
#include "battle/spawn/GuideSpawner.h"
#include "data/DataTools.h"
#include "platform/base/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

// Copies just the two ids of each hero on the chosen side, so the result stays valid after the
// record is reset. An absent line-up and an empty one both give an empty list.
std::vector<HeroDataTool::LineUpHero> LineUpOf(bool enemy) {
    const BattleInfo& info = BattleManager::Instance().battleInfo;
    const LineUp& records = enemy ? info.enemyHeros : info.selfHeros;
    if (!records) return {};
    std::vector<HeroDataTool::LineUpHero> heroes;
    for (const EntityVo& record : *records) heroes.push_back({record.hero_id, record.npc_id});
    return heroes;
}

// The strings are the names that users of the registry see. Renaming a C++ member leaves the
// registered name alone until its string is changed too.
void RegisterMapRecords(TypeRegistry& types) {
    types.Class<MapInfo>("MapInfo")
        .Field("mapName", &MapInfo::mapName)
        .Field("mapPosition", &MapInfo::mapPosition)
        .Field("mapRotation", &MapInfo::mapRotation)
        .Field("mapScale", &MapInfo::mapScale);
    // The limits with JJC in their names are a second set beside the plain ones: x has both, z
    // only plain ones and y only JJC ones.
    types.Class<CameraControlInfo>("CameraControlInfo")
        .Field("xMax", &CameraControlInfo::xMax)
        .Field("xMin", &CameraControlInfo::xMin)
        .Field("zMax", &CameraControlInfo::zMax)
        .Field("zMin", &CameraControlInfo::zMin)
        .Field("xJJCMax", &CameraControlInfo::xJJCMax)
        .Field("xJJCMin", &CameraControlInfo::xJJCMin)
        .Field("yJJCMax", &CameraControlInfo::yJJCMax)
        .Field("yJJCMin", &CameraControlInfo::yJJCMin)
        .Field("springRange", &CameraControlInfo::springRange)
        .Field("springJJCRange", &CameraControlInfo::springJJCRange)
        .Field("springJJCSpeed", &CameraControlInfo::springJJCSpeed)
        .Field("springSpeed", &CameraControlInfo::springSpeed)
        .Field("fingerMoveScale", &CameraControlInfo::fingerMoveScale)
        .Field("fingerJJCMoveScale", &CameraControlInfo::fingerJJCMoveScale)
        .Field("CanSpring", &CameraControlInfo::CanSpring)
        .Field("CanJJCSpring", &CameraControlInfo::CanJJCSpring);
}

// The second template argument names the base class, here Behaviour; the two map records above
// have none.
void RegisterMapPoints(TypeRegistry& types) {
    types.Class<MapPoints, Behaviour>("MapPoints")
        .Field("mapInfos", &MapPoints::mapInfos)
        .Field("_CameraControlInfo", &MapPoints::_CameraControlInfo)
        .Field("mapMeshList", &MapPoints::mapMeshList)
        .Field("cameraPointsList", &MapPoints::cameraPointsList)
        .Field("blSpawnPointsList", &MapPoints::blSpawnPointsList)
        .Field("lmSpawnPointsList", &MapPoints::lmSpawnPointsList)
        .Field("neSpawnPointsList", &MapPoints::neSpawnPointsList)
        .Field("lmGuidePointsList", &MapPoints::lmGuidePointsList)
        .Field("blGuidePointsList", &MapPoints::blGuidePointsList)
        .Field("characterPointsList", &MapPoints::characterPointsList)
        .Field("levelPointsList", &MapPoints::levelPointsList)
        .Field("JJCPointsList", &MapPoints::JJCPointsList)
        .Field("victoryPointsList", &MapPoints::victoryPointsList)
        .Field("isShowPosition", &MapPoints::isShowPosition)
        .Field("showEnabledOnly", &MapPoints::showEnabledOnly)
        .Field("TestCamera", &MapPoints::TestCamera)
        .Field("TXObjects", &MapPoints::TXObjects)
        .Field("_chapterItemsObject", &MapPoints::_chapterItemsObject);
}

}  // namespace

void RegisterBattleTypes(TypeRegistry& types) {
    // Hands over the function, not a list. LineUpOf reads the record at each call, so a battle
    // described later is seen without registering again.
    HeroDataTool::SetLineUpSource(&LineUpOf);
    RegisterMapRecords(types);
    RegisterMapPoints(types);
    types.Class<GameManager, Behaviour>("GameManager").Field("monsterStopWaitTime", &GameManager::monsterStopWaitTime);
    types.Class<DamageManager, Manager>("DamageManager");
    // GameSpawner goes in just ahead of GuideSpawner, which names it as its base. GameManager adds
    // one or the other as a component, depending on isGuide.
    types.Class<GameSpawner, Behaviour>("GameSpawner");
    types.Class<GuideSpawner, GameSpawner>("GuideSpawner");
    types.Class<MonsterForBossWave>("MonsterForBossWave")
        .Property("boss", &MonsterForBossWave::boss)
        .Property("waveInfo", &MonsterForBossWave::waveInfo);
    RegisterBattleFacades(types);
}

}  // namespace vuror
