/*
 * Turns the point lists of a scene into tables by number and answers questions for spawn, guide
 * and other points from them. OnCreation builds the tables once through Index, so a point added to
 * a list afterwards is not found by its number. Lookups go through GetMapPoints, which gives null
 * for an unknown type, while GetSpawnPos falls back to a first point. Map pieces are made
 * separately by InitMapObject and destroyed with the component, which also ends its message
 * subscriptions.
 */
#include "battle/MapPoints.h"

#include "battle/BattlePresenter.h"
#include "core/log/ClientLogger.h"
#include "core/message/MessageFacades.h"
#include "core/util/CommonUtils.h"
#include "platform/render/Camera.h"
#include "resource/ResourceManager.h"

namespace vuror {
namespace {

std::string TeamName(TeamType team) {
    switch (team) {
        case TeamType::LM: return "LM";
        case TeamType::BL: return "BL";
        case TeamType::Neutral: return "Neutral";
        default: return std::to_string(static_cast<int>(team));
    }
}

// First in the order of the scene's list, not the lowest number: points named 7 and 3 give 7. Null
// for an empty table.
Handle<Transform> FirstOf(const PointTable& points) {
    return points.empty() ? nullptr : points.begin()->second;
}

}  // namespace

// The table array has 11 places, 0 to 10. Value 10 is answered, 11 is not, and a negative value
// becomes a huge index and is refused too.
const PointTable* MapPoints::GetMapPoints(MapPointType type) const {
    const auto index = static_cast<size_t>(type);
    return type != MapPointType::None && index < tables_.size() ? &tables_[index] : nullptr;
}

Handle<Transform> MapPoints::GetMapPoints(MapPointType type, int key) const {
    const PointTable* points = GetMapPoints(type);
    return points ? points->ValueOr(key) : nullptr;
}

// Teams other than BL and Neutral use the LM points.
Handle<Transform> MapPoints::GetSpawnPos(TeamType team, int key) const {
    const PointTable* points = GetMapPoints(MapPointType::LMSpawnPoint);
    if (team == TeamType::BL) points = GetMapPoints(MapPointType::BLSpawnPoint);
    if (team == TeamType::Neutral) {
        const PointTable* neutral = GetMapPoints(MapPointType::NESpawnPoint);
        // A scene without neutral points is normal: the first LM point is used, whatever the key,
        // and nothing is logged.
        if (neutral->empty()) return FirstOf(*points);
        points = neutral;
    }

    if (const Handle<Transform>* point = points->Find(key)) return *point;
    ClientLogger::Warn("GetSpawnPos failed for {} {}", TeamName(team), key);
    return FirstOf(*points);
}

Handle<Transform> MapPoints::GetGuidePoint(TeamType team, int key) const {
    // Each team but BL is answered from the LM points.
    return GetMapPoints(team == TeamType::BL ? MapPointType::BLGuidePoint : MapPointType::LMGuidePoint, key);
}

const PointTable* MapPoints::GetGuidePoints(TeamType team) const {
    return GetMapPoints(team == TeamType::LM ? MapPointType::LMGuidePoint : MapPointType::BLGuidePoint);
}

void MapPoints::InitMapObject() {
    mapObjs.clear();
    for (const MapInfo& info : mapInfos) {
        const AssetRef<Template> source = ResourceManager::LoadObject(info.mapName);
        if (!source) continue;
        const Handle<SceneObject> piece = Instantiate(source, info.mapPosition, FromEuler(info.mapRotation));
        // Only a scale that equals zero as a whole is replaced; one with a single zero axis is
        // used as it stands.
        piece->transform().SetLocalScale(info.mapScale == kZero ? kOne : info.mapScale);
        mapObjs.push_back(piece);
    }
}

void MapPoints::OpenTestCamera(bool open) {
    if (TestCamera) TestCamera->object().SetActive(open);
}

void MapPoints::OnCreation() {
    instance_ = this;
    UIMessageManager::AddListener(UIMessageType::Open_TX, {this, &MapPoints::OnSwitchTX});
    UIMessageManager::AddListener(UIMessageType::Close_TX, {this, &MapPoints::OnSwitchTX});
    BattlePresenter::Instance().InitNightExploration();

    using enum MapPointType;
    Index(CameraPoint, cameraPointsList);
    Index(LMSpawnPoint, lmSpawnPointsList);
    Index(BLSpawnPoint, blSpawnPointsList);
    Index(NESpawnPoint, neSpawnPointsList);
    Index(LMGuidePoint, lmGuidePointsList);
    Index(BLGuidePoint, blGuidePointsList);
    Index(CharacterPoint, characterPointsList);
    Index(LevelPoint, levelPointsList);
    Index(VictoryPoint, victoryPointsList);
    Index(JJCPoint, JJCPointsList);
}

// Files the points of one list under their numbers. Missing entries are skipped but still count as
// places, so victory points with a gap in the middle of three get the numbers 0 and 2.
void MapPoints::Index(MapPointType type, const PointList& points) {
    PointTable& table = tables_[static_cast<size_t>(type)];
    for (int place = 0; place < std::ssize(points); ++place) {
        const Handle<Transform> point = points[place];
        if (!point) continue;
        const std::optional<int> key = type == MapPointType::VictoryPoint ? place : ParseInt(point->name());
        // Add refuses a number that is taken. The first point keeps it, and the second is logged
        // like one whose name is no number.
        if (key && table.Add(*key, point)) continue;
        ClientLogger::Error("The map point \"{}\" needs a number of its own as its name", point->object().path());
    }
}

void MapPoints::OnFirstFrame() {
    // Camera points are markers only.
    for (Handle<Transform> point : cameraPointsList) {
        if (point) point->object().SetActive(false);
    }
}

void MapPoints::OnDestruction() {
    for (Handle<SceneObject> piece : mapObjs) Destroy(piece);
    mapObjs.clear();
    // The arena points are handed out as the list itself, so that one stays as it is.
    tables_ = {};
    for (PointList* points :
         {&cameraPointsList, &blSpawnPointsList, &lmSpawnPointsList, &neSpawnPointsList, &lmGuidePointsList,
          &blGuidePointsList, &characterPointsList, &levelPointsList, &victoryPointsList}) {
        points->clear();
    }
    UIMessageManager::RemoveListener(UIMessageType::Open_TX, {this, &MapPoints::OnSwitchTX});
    UIMessageManager::RemoveListener(UIMessageType::Close_TX, {this, &MapPoints::OnSwitchTX});
}

void MapPoints::OnSwitchTX(const MobaMessage& message) {
    // Both messages arrive here; the objects are shown for Open_TX and hidden for Close_TX.
    CommonUtils::SetActive(TXObjects, message.ID() == UIMessageType::Open_TX);
}

}  // namespace vuror
