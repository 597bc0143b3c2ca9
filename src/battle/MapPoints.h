#pragma once
// The numbered places of a scene, and the limits of its camera. Each battle or town scene carries one; its author
// fills the lists with objects that are named after their numbers.

#include <array>

#include "core/TeamType.h"
#include "core/message/MobaMessage.h"
#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Camera;
}

namespace vuror {

enum class MapPointType {
    None = 0,
    CameraPoint = 1,
    LMSpawnPoint = 2,
    BLSpawnPoint = 3,
    NESpawnPoint = 4,
    LMGuidePoint = 5,
    BLGuidePoint = 6,
    CharacterPoint = 7,
    LevelPoint = 8,
    VictoryPoint = 9,
    JJCPoint = 10,
};

/// A piece of the map that `InitMapObject` makes.
struct MapInfo {
    std::string mapName;
    Vec3 mapPosition;
    Vec3 mapRotation;
    /// Zero stands for 1.
    Vec3 mapScale;
};

/// "JJC" is the arena view.
struct CameraControlInfo {
    float xMax = 50;
    float xMin = -50;
    float zMax = 100;
    float zMin = -100;
    float xJJCMax = 150;
    float xJJCMin = 150;
    float yJJCMax = 3.6f;
    float yJJCMin = -2.8f;
    float springRange = 5;
    float springJJCRange = 5;
    float springJJCSpeed = 5;
    float springSpeed = 5;
    float fingerMoveScale = 2;
    float fingerJJCMoveScale = 2;
    bool CanSpring = true;
    bool CanJJCSpring = true;
};

/// Points by number, in the order in which the scene lists them.
using PointTable = OrderedMap<int, Handle<Transform>>;

class MapPoints : public Behaviour {
public:
    using PointList = std::vector<Handle<Transform>>;

    /// The one made last, for as long as it lives.
    static Handle<MapPoints> Instance() { return instance_; }

    /// Null for a value that is no kind of point.
    const PointTable* GetMapPoints(MapPointType type) const;
    Handle<Transform> GetMapPoints(MapPointType type, int key) const;
    Handle<Transform> GetCameraPos(int key) const { return GetMapPoints(MapPointType::CameraPoint, key); }
    /// An unknown key is logged and answered with the side's first point.
    Handle<Transform> GetSpawnPos(TeamType team, int key) const;
    Handle<Transform> GetGuidePoint(TeamType team, int key) const;
    const PointTable* GetGuidePoints(TeamType team) const;
    const PointList& GetSoulMatchPoint() const { return JJCPointsList; }
    const std::vector<Handle<SceneObject>>& GetMapMeshList() const { return mapMeshList; }
    Handle<SceneObject> GetChapterItemRoot() const { return _chapterItemsObject; }

    // The maximum comes first in each range.
    Vec2 GetXRange() const { return {_CameraControlInfo.xMax, _CameraControlInfo.xMin}; }
    Vec2 GetZRange() const { return {_CameraControlInfo.zMax, _CameraControlInfo.zMin}; }
    Vec2 GetJJCXRange() const { return {_CameraControlInfo.xJJCMax, _CameraControlInfo.xJJCMin}; }
    Vec2 GetJJCYRange() const { return {_CameraControlInfo.yJJCMax, _CameraControlInfo.yJJCMin}; }
    float GetSpringRange() const { return _CameraControlInfo.springRange; }
    float GetSpringSpeed() const { return _CameraControlInfo.springSpeed; }
    float GetFingerMoveScale() const { return _CameraControlInfo.fingerMoveScale; }
    bool GetCanSpring() const { return _CameraControlInfo.CanSpring; }
    float GetJJCSpringRange() const { return _CameraControlInfo.springJJCRange; }
    float GetJJCSpringSpeed() const { return _CameraControlInfo.springJJCSpeed; }
    float GetJJCFingerMoveScale() const { return _CameraControlInfo.fingerJJCMoveScale; }
    bool GetJJCCanSpring() const { return _CameraControlInfo.CanJJCSpring; }

    /// Makes the pieces of `mapInfos`, skipping those that do not load.
    void InitMapObject();
    void OpenTestCamera(bool open);

    // The scene editor's commands, which have nothing to do in the client.
    void FindMapPoints() {}
    void AddChild() {}
    void ShowPosition() {}
    void DrawSpawnPoint() {}
    void LoadMapObject() {}

    std::vector<MapInfo> mapInfos;
    CameraControlInfo _CameraControlInfo;  // NOLINT(bugprone-reserved-identifier): the scenes name the field so
    std::vector<Handle<SceneObject>> mapMeshList;
    PointList cameraPointsList;
    PointList blSpawnPointsList;
    PointList lmSpawnPointsList;
    PointList neSpawnPointsList;
    PointList lmGuidePointsList;
    PointList blGuidePointsList;
    PointList characterPointsList;
    PointList levelPointsList;
    PointList JJCPointsList;
    /// These are numbered by their places in the list, from 0.
    PointList victoryPointsList;
    /// The scene editor's display switches.
    bool isShowPosition = true;
    bool showEnabledOnly = true;
    Handle<Camera> TestCamera;
    /// Switched by the messages `Open_TX` and `Close_TX`.
    Handle<SceneObject> TXObjects;
    Handle<SceneObject> _chapterItemsObject;

private:
    void OnCreation() override;
    void OnFirstFrame() override;
    void OnDestruction() override;

    void Index(MapPointType type, const PointList& points);
    void OnSwitchTX(const MobaMessage& message);

    static inline Handle<MapPoints> instance_;

    /// By `MapPointType`.
    std::array<PointTable, static_cast<size_t>(MapPointType::JJCPoint) + 1> tables_;
    std::vector<Handle<SceneObject>> mapObjs;
};

}  // namespace vuror
