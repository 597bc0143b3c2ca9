/*
 * Places a battle camera and keeps its root at a fixed offset from the followed hero. InitCamera
 * reads the scene's settings and limits, then SetCameraPosition places the root and derives that
 * offset; SetRoleObj chooses the transform to follow. From then on OnFrame handles touch and
 * either runs the free camera or steps the root toward the hero. Messages steer this through
 * shared state: stopUpdate halts the whole frame, mcameraOffset selects how the root follows, and
 * the lock suspends following. When the hero dies, control passes to another live one.
 */
#include "camera/battle/BattleCameraMgr.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/MapManager.h"
#include "battle/MapPoints.h"
#include "camera/CameraRoot.h"
#include "camera/CameraTypes.h"
#include "core/message/MessageFacades.h"
#include "core/settings/CameraParams.h"
#include "core/settings/GlobalSettings.h"
#include "core/util/MathUtils.h"
#include "core/util/StringUtils.h"
#include "data/DataTools.h"
#include "platform/base/Time.h"
#include "platform/base/ValueConversion.h"
#include "platform/os/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiObjects.h"
#include "resource/ResourceManager.h"
#include "scripting/Util.h"
#include "unit/Entity.h"
#include "unit/PlayerControlMgr.h"

namespace vuror {
namespace {

constexpr float kClipRatio = 0.5625f;
constexpr float kDefaultFov = 40;
constexpr float kScreenRayLength = 1000;
/// The height that `mfJudgmentValue` was tuned for.
constexpr float kReferenceScreenHeight = 800;
// Shares of the ground width that MeasureScreenWidth finds, not of pixels: at a width of 20 a
// melee hero gets an offset of 1.8 and a remote one 3.6.
constexpr float kMeleeOffsetShare = 0.09f;
constexpr float kRemoteOffsetShare = 0.18f;
constexpr int kMelee = 1;
constexpr int kRemote = 2;

bool IsLive(UnitHandle unit) {
    return unit && unit->isLive();
}

bool IsMeetingEnemy(BattleCameraMgr::eCameraOffset mode) {
    using Offset = BattleCameraMgr::eCameraOffset;
    return mode == Offset::MeetEnemyStart || mode == Offset::MeetEnemyEnd;
}

}  // namespace

// ---- Confinement and aspect

std::shared_ptr<IConfineCamera> SimpleConfiner::Create(Handle<Component> component) {
    const Handle<CameraParams> params = Cast<CameraParams>(component.get());
    if (!params) return nullptr;
    auto confiner = std::make_shared<SimpleConfiner>();
    confiner->rangeX = params->rangeX;
    confiner->rangeZ = params->rangeZ;
    return confiner;
}

void SimpleConfiner::ConfineCamera(Handle<Transform> cameraTrans) {
    if (!cameraTrans) return;
    Vec3 position = cameraTrans->position();
    // The upper limit is applied last, which keeps the result defined even for a reversed range,
    // where std::clamp would not be: with limits (5, 2) a position of 3 becomes 5, then 2.
    position.x = std::min(std::max(position.x, rangeX.x), rangeX.y);
    position.z = std::min(std::max(position.z, rangeZ.x), rangeZ.y);
    cameraTrans->SetPosition(position);
}

void CamRatio::SetupCamera(Handle<Camera> /*camera*/, float /*expectRatio*/) {}

void CamRatio::SetupCameras(const std::vector<Handle<Camera>>* cameras, float expectRatio) {
    if (!cameras) return;
    for (const Handle<Camera>& camera : *cameras) SetupCamera(camera, expectRatio);
}

void CamRatio::RestoreCamera(Handle<Camera> camera) {
    if (camera) camera->viewport = {0, 0, 1, 1};
}

// ---- Life

BattleCameraMgr::BattleCameraMgr() = default;

void BattleCameraMgr::OnCreation() {
    instance_ = this;
}

void BattleCameraMgr::OnEnabled() {
    SetListening(true);
}

void BattleCameraMgr::OnDisabled() {
    SetListening(false);
    // Count and flag are cleared together, since UnLock decides by both; a lock held at this
    // moment does not outlast the disabling.
    mnLockCount = 0;
    mbIsFirstTouch = true;
    mbLock = false;
    mbTouchLock = false;
    StopKeepRoleCenter();
    mcameraAction = eCameraAction::None;
}

void BattleCameraMgr::OnDestruction() {
    // The centring runs on the shared runner, which would go on polling.
    mtaskKeepCenter.Stop();
    mtaskKeepCenter = nullptr;
    // Another controller may already have registered itself in OnCreation, and its entry must not
    // be wiped by the one that goes.
    if (instance_.get() == this) instance_ = nullptr;
}

void BattleCameraMgr::SetListening(bool listening) {
    using Handler = void (BattleCameraMgr::*)(const MobaMessage&);
    using Battle = BattleMessageType;
    using Unit = EntityMessageType;
    // One table serves both adding and removing, so a message put in here is also taken out on
    // disabling. Several messages share OnStop and OnResume, which only set a flag: one resume
    // undoes any number of stops.
    static constexpr std::pair<int, Handler> kHandlers[] = {
        {Battle::Battle_Action_TheGoal, &BattleCameraMgr::OnGetMsg_Entity_Tag_Goal},
        {Battle::Battle_Action_AUTO, &BattleCameraMgr::OnIgnored},
        {Battle::Battle_Action_AUTO_Close, &BattleCameraMgr::OnIgnored},
        {Battle::Battle_Action_SetTarget, &BattleCameraMgr::OnSetTarget},
        {Unit::Entity_Move_End, &BattleCameraMgr::OnMoveEnd},
        {Unit::Entity_Move_Start, &BattleCameraMgr::OnMoveStart},
        {Battle::Battle_Action_BossCameraStart, &BattleCameraMgr::OnStop},
        {Battle::Battle_Action_BossCameraEnd, &BattleCameraMgr::OnResume},
        {Battle::Battle_Control_GameStop, &BattleCameraMgr::OnStop},
        {Battle::Battle_Control_GameExit, &BattleCameraMgr::OnStop},
        {Battle::Battle_Control_GameOver, &BattleCameraMgr::OnStop},
        {Battle::Battle_Control_GamePlay, &BattleCameraMgr::OnResume},
        {Battle::Battle_Control_GameResume, &BattleCameraMgr::OnResume},
        {Battle::Battle_Finish_Level_Start, &BattleCameraMgr::OnStop},
        {Unit::Entity_Death, &BattleCameraMgr::OnDeath},
    };
    for (const auto& [code, method] : kHandlers) {
        if (listening) {
            MessageFacade::AddListener(code, {this, method});
        } else {
            MessageFacade::RemoveListener(code, {this, method});
        }
    }
}

// ---- Placement

void BattleCameraMgr::InitCamera(const std::string& sceneId) {
    stopUpdate = false;
    // Assigned directly, because SetCameraOffsetMode would refuse to leave a meeting-enemy mode
    // left over from before.
    mcameraOffset = eCameraOffset::Wait;
    if (mcamera) mcameraTrans = mcamera->transform();
    muiCamera = CameraRoot::Instance() ? CameraRoot::GetCamera(CameraType::UI) : nullptr;
    mnLayerPlayerUI = Layers::Mask(UiObjects::kLayerName);
    // The ground mask must be set before SetCameraPosition below, whose width measurement casts
    // rays against it.
    mnLayerGround = Layers::Mask("Ground");

    if (GlobalSettings::isEnableCameraClip()) CamRatio::SetupCamera(mcamera, kClipRatio);
    const Handle<SceneObject> spawnPoint = Scene::FindWithTag("SpawnPoint");
    const Handle<CameraParams> params = spawnPoint ? spawnPoint->GetComponent<CameraParams>() : nullptr;
    malwaysFocusRole = false;
    float fieldOfView = kDefaultFov;
    // The parameters are optional. Without them the role focus is off and the default field of
    // view applies, but misCameraFree keeps the value it had.
    if (params) {
        malwaysFocusRole = params->alwaysFocusRole;
        misCameraFree = params->isFree;
        fieldOfView = params->cameraFov;
    }
    // Without parameters this yields no confiner, so mcameraConfiner can be null after a
    // successful set up.
    mcameraConfiner = SimpleConfiner::Create(params);
    if (mcamera) mcamera->fieldOfView = fieldOfView;

    SetCameraBounds();
    SetCameraPosition(sceneId);
}

void BattleCameraMgr::SetCameraBounds() {
    CopyBounds();
}

void BattleCameraMgr::CopyBounds() {
    // The registry may still call its map set up once the scene's points are gone: the last limits stay then.
    const Handle<MapPoints> points = MapPoints::Instance();
    if (points) {
        // The map points give each range highest first, the reverse of SimpleConfiner's order: an
        // x range of (15, -18) means a maximum of 15 and a minimum of -18.
        mfMaxX = points->GetXRange().x;
        mfMinX = points->GetXRange().y;
        mfMaxZ = points->GetZRange().x;
        mfMinZ = points->GetZRange().y;
        springRange = points->GetSpringRange();
        springSpeed = points->GetSpringSpeed();
        fingerMoveScale = points->GetFingerMoveScale();
        CanSpring = points->GetCanSpring();
    }
    // Runs without points too, so the drag helper is handed the limits last known.
    InitCameraBounds();
}

void BattleCameraMgr::InitCameraBounds() {
    mmove.SetBoundaryValue(mfMaxZ, mfMinZ, mfMaxX, mfMinX, false);
    // Resets the remembered hero position to a limit of the map: the lowest x for left to right,
    // the highest otherwise.
    mpriorFrameRolePos = mbIsLeftToRight ? Vec3(mfMinX, 0, 0) : Vec3(mfMaxX, 0, 0);
}

void BattleCameraMgr::SetCameraPosition(const std::string& /*sceneId*/) {
    const BattleInfo& info = BattleManager::Instance().battleInfo;
    const Value round(BattleSceneDataTool::GetMonsterPack(info.sceneId, info.roundIndex));
    const Handle<MapPoints> points = MapPoints::Instance();
    // The round's record picks the camera point by index. It may be missing, and the steps below
    // then leave the root where it is.
    mConfigCameraTrans = points ? points->GetCameraPos(Util::LuaInt(round["camera_pos"])) : nullptr;

    const StringUtils::Ints keys = StringUtils::GetStringToInt(Util::LuaString(round["hero_1"]));
    const Handle<Transform> spawn =
        keys && !keys->empty() ? MapManager::Instance().GetSpawnPos(TeamType::LM, keys->front()) : nullptr;
    // The offset that following keeps: a camera point at (0, 12, -10) and a spawn at (0, 0, 2)
    // give (0, 12, -12). If either is missing, the earlier offset stays.
    if (spawn && mConfigCameraTrans) mvectorHero = mConfigCameraTrans->position() - spawn->position();

    if (mConfigCameraTrans && mcameraRoot) {
        mcameraRoot->SetPosition(mConfigCameraTrans->position());
        mcameraRoot->SetRotation(mConfigCameraTrans->rotation());
    }
    mmove.Init(mcameraRoot, mcamera);
    manimationCurveForShake = Curve();
    manimationCurveForZoom = Curve();
    SetMoveState(eMoveState::Right);
    mbBattleEndLock = false;
    const auto height = static_cast<float>(Screen::height());
    mfJudgmentValue *= height / kReferenceScreenHeight;
    // While this holds, AdjustCameraPosition starts no centring, so the placement made here is not
    // glided away from.
    misFirstFocusRole = true;
    mhasInited = true;
    mfScreenY = 0.3f * height;
    // Comes after the root is placed, because the width is measured with rays from the camera's
    // present position.
    MeasureScreenWidth();
    dropValue = defaultDropValue;
}

std::optional<Vec3> BattleCameraMgr::ScreenPos2WorldPos(Vec3 screenPoint) const {
    if (!mcamera) return std::nullopt;
    // The answer is empty when the ray meets no ground within its length, so callers must allow
    // for a miss.
    const std::optional<RayHit> hit =
        Physics::CastRay(mcamera->ScreenRay(screenPoint), kScreenRayLength, mnLayerGround);
    return hit ? std::optional(hit->point) : std::nullopt;
}

void BattleCameraMgr::MeasureScreenWidth() {
    const int w = Screen::width();
    const int h = Screen::height();
    const auto firstHit = [this, h](int x) -> std::optional<Vec3> {
        // A ray through the middle row can miss the ground, so other rows are tried in turn: for a
        // height of 800 these are rows 400, 200 and 100.
        for (int share : {2, 4, 8}) {
            const int row = h / share;
            const Vec3 point(static_cast<float>(x), static_cast<float>(row), 0);
            if (std::optional<Vec3> hit = ScreenPos2WorldPos(point)) return hit;
        }
        return std::nullopt;
    };
    const std::optional<Vec3> centre = firstHit(w / 2);
    const std::optional<Vec3> edge = firstHit(w);
    // Half the view is measured and doubled, along x only: a centre at x 2 and an edge at x 12
    // give 20. If either point is missing, the former width stays.
    if (centre && edge) mfScreenWidth = 2 * std::abs(centre->x - edge->x);
}

// ---- The followed hero

void BattleCameraMgr::SetRoleObj(UnitHandle role, bool moveCameraImmediately) {
    // A locked camera ignores a change of hero altogether; the request is not kept for later.
    if (mbLock || !role) return;
    RecalcParams(role);
    // Must follow RecalcParams if the limit is to stand: both write mpriorFrameRolePos, and the
    // last one wins.
    InitCameraBounds();
    CalcDistanceAndAngle();
    AdjustCameraPosition(moveCameraImmediately);
}

void BattleCameraMgr::RecalcParams(UnitHandle role) {
    if (!role) return;
    mroleObj = role->transform();
    const Vec3 position = mroleObj->position();
    mCenterPoint = position;
    mfRefHeight = position.y + gameoverTargetHeightOffset;
    // A unit tagged Home needs no sideways offset. An attack type that is neither remote nor melee
    // leaves the previous offset in place.
    if (role->tag() == "Home") {
        mfHeroBestOffset = 0;
    } else if (role->atk_type == kRemote) {
        mfHeroBestOffset = mfScreenWidth * kRemoteOffsetShare;
    } else if (role->atk_type == kMelee) {
        mfHeroBestOffset = mfScreenWidth * kMeleeOffsetShare;
    }
    mfMaxDistanceBetweenRoleAndTarget = mfScreenWidth * 0.5f;
    mpriorFrameRolePos = position;
    mactiveMoveState = eMoveState::Wait;
    mwaitBeforeKeepAside = 0;
    mcameraTargetPosition = kZero;
}

void BattleCameraMgr::AdjustCameraPosition(bool moveCameraImmediately) {
    SetMoveState(mbIsLeftToRight ? eMoveState::Right : eMoveState::Left);
    if (!misFirstFocusRole) {
        // With a target the two configured durations apply and moveCameraImmediately is ignored;
        // without one it chooses a transition time of 0 or 2.
        if (mtargetUnit) {
            MakeMainRoleCenter(initTransDur, initCenterDur);
        } else {
            MakeMainRoleCenter(moveCameraImmediately ? 0 : 2, 1);
        }
    }
    mbBattleEndLock = false;
    // The first call only marks the battle as begun. Later calls also reset the lock count, which
    // extra UnLock calls can have driven below zero.
    if (mbIsInitBattle) {
        mnLockCount = 0;
        mbLock = false;
    } else {
        mbIsInitBattle = true;
    }
}

Vec3 BattleCameraMgr::CalcCameraRootPosOutter(Vec3 targetPos, float dropValueOutter) const {
    // The drop value scales the whole offset, height included: (0, 12, -12) at 1.03 becomes (0,
    // 12.36, -12.36), so a larger value moves the camera farther out on the same line.
    return targetPos + (mbIsOpposite ? mvectorHeroOpposite : mvectorHero) * dropValueOutter;
}

Vec3 BattleCameraMgr::CalcDoublePos(float scale) {
    // With no hero the last lead point is returned again, not zero.
    if (!mroleObj) return doubleVector;
    doubleVector = mroleObj->position() + mroleObj->forward() * (GlobalSettings::doubleDis() * scale);
    return doubleVector;
}

bool BattleCameraMgr::Move(Transform& node, Vec3 goal, float speed, bool isLocal) {
    const Vec3 position = isLocal ? node.localPosition() : node.position();
    const Vec3 offset = goal - position;
    const float distance = Length(offset);
    const float step = Time::delta() * speed;
    // Arrival is judged by the unscaled step and puts the node exactly on the goal. It also covers
    // a distance of zero, which would otherwise be a divisor below.
    const bool arrives = distance <= step;
    Vec3 moved = goal;
    if (!arrives) {
        // The speed falls with the remaining distance, within the two configured scales. With a
        // step of 0.24, a distance of 3 and a doubleDis of 6, the scale is 0.5 if the limits allow
        // it, and the node moves 0.12.
        const float scale =
            std::clamp(distance / GlobalSettings::doubleDis(), GlobalSettings::minScale(), GlobalSettings::maxScale());
        moved = position + offset / distance * (step * scale);
    }
    if (isLocal) {
        node.SetLocalPosition(moved);
    } else {
        node.SetPosition(moved);
    }
    return arrives;
}

// ---- The frame

void BattleCameraMgr::OnFrame() {
    if (stopUpdate) return;
    // Reads the limits again on every such frame, so changes in the map points reach the drag
    // helper without a new InitCamera.
    if (MapManager::Instance().IsInitMap()) CopyBounds();
    CheckTouchUI();
    // The free camera takes over the rest of the frame and is decided before the lock is looked
    // at, so a lock does not hold it back here.
    if (misCameraFree) return UpdateFreeCamera();
    // Touch has been checked by now; a lock, the end of the battle or a missing hero stops only
    // the following.
    if (!mroleObj || mbLock || mbBattleEndLock) return;
    mwaitBeforeKeepAside -= Time::delta();
    CheckMainRoleMoving();
    UpdateCamera();
    MoveCameraRoot();
}

void BattleCameraMgr::MoveCameraRoot() {
    if (!mroleObj || misCameraFree || !mcameraRoot) return;
    const Vec3 goal = CalcCameraRootPos(mroleObj->position());
    // When the hero sets off the root waits. lastRolePoint is not updated in this mode, so the
    // distance adds up over frames until it exceeds doubleDis; the mode then becomes None and
    // following begins on the next frame.
    if (mcameraOffset == eCameraOffset::Move) {
        if (MathUtils::DistanceIgnoreY(lastRolePoint, goal) > GlobalSettings::doubleDis()) {
            mcameraOffset = eCameraOffset::None;
        }
        return;
    }
    lastRolePoint = goal;
    const bool waiting = mcameraOffset == eCameraOffset::Wait;
    // The camera aims ahead of the hero, twice as far while waiting as otherwise: with a doubleDis
    // of 2, that is 4 units against 2.
    mCenterPoint = CalcCameraRootPos(CalcDoublePos(waiting ? 2 : 1));
    // The goal is computed from world positions but applied as a local one, so the root's parent
    // must add no offset, rotation or scale of its own.
    Move(*mcameraRoot, mCenterPoint,
         waiting ? GlobalSettings::CAmFOLLOW_DOUBLE_SPD() : CameraConfig::CAmFOLLOW_SPD_REBORN, true);
}

void BattleCameraMgr::SetCameraOffsetMode(eCameraOffset mode) {
    // Once an enemy is being met, only the other meeting mode can replace the current one:
    // MeetEnemyStart gives way to MeetEnemyEnd but not to Move. ResetCameraOffsetMode is the way
    // back.
    if (IsMeetingEnemy(mode) || !IsMeetingEnemy(mcameraOffset)) mcameraOffset = mode;
}

// ---- Lock

void BattleCameraMgr::Lock() {
    // Counted before the early return, so that nested locks each need their own UnLock.
    ++mnLockCount;
    if (mbLock) return;
    mbLock = true;
    // Only the first lock gets here: it ends a running drag and the centring, which would
    // otherwise go on moving a locked camera.
    mmove.Stop();
    StopKeepRoleCenter();
    mcameraAction = eCameraAction::None;
    mcurOperatePhase = eOperatePhase::None;
}

void BattleCameraMgr::UnLock() {
    --mnLockCount;
    // After two Lock calls the first UnLock leaves a count of 1 and changes nothing; the second
    // brings it to 0 and releases the camera.
    if (mnLockCount > 0 || !mbLock) return;
    mbLock = false;
    StopKeepRoleCenter();
    mcameraAction = eCameraAction::None;
    mnLockCount = 0;
}

void BattleCameraMgr::ResetCamera() {
    // Releases the camera whatever the number of locks held. Unlike UnLock, it leaves the centring
    // and the current action alone.
    mnLockCount = 0;
    mbIsFirstTouch = true;
    mbLock = false;
    mbTouchLock = false;
}

// ---- Messages

bool BattleCameraMgr::IsAboutPlayer(const MobaMessage& message) const {
    const UnitHandle player = MapManager::Instance().GetPlayer();
    // With no player the message counts as someone else's, so the mode stays.
    return player && player->unique_id == message.UnitID();
}

void BattleCameraMgr::OnMoveStart(const MobaMessage& message) {
    if (IsAboutPlayer(message) && !IsMeetingEnemy(mcameraOffset)) mcameraOffset = eCameraOffset::Move;
}

void BattleCameraMgr::OnMoveEnd(const MobaMessage& message) {
    // Waiting gives MoveCameraRoot its longer lead and its own follow speed. A meeting with an
    // enemy is not interrupted by the hero's steps.
    if (IsAboutPlayer(message) && !IsMeetingEnemy(mcameraOffset)) mcameraOffset = eCameraOffset::Wait;
}

void BattleCameraMgr::OnSetTarget(const MobaMessage& message) {
    const std::optional<double> id =
        message.Param().isNumber() ? std::optional(message.Param().number()) : std::nullopt;
    // A payload that is not a number is ignored, and the former target stays.
    if (!id) return;
    const UnitHandle unit = MapManager::Instance().GetUnit(static_cast<int>(*id));
    if (!unit) return;
    mtargetUnit = unit;
    mtargetTrans = unit->transform();
    // Applies the new target at once instead of on the next frame, and without the checks that
    // OnFrame makes first.
    UpdateCamera();
}

void BattleCameraMgr::OnGetMsg_Entity_Tag_Goal(const MobaMessage& message) {
    const UnitHandle unit = message.Param().TryAs<UnitHandle>().value_or(nullptr);
    // A payload of another type ends up as no unit. A repeated message for the marked unit changes
    // nothing.
    if (!unit || unit == lastTarget) return;
    // The halo goes with its unit when that is destroyed; a new one is made then.
    if (!targetHalo) {
        const AssetRef<Template> halo = ResourceManager::LoadObject("boss_halo");
        // lastTarget is still unchanged here, so the next message for the same unit tries to load
        // the halo again.
        if (!halo) return;
        targetHalo = Instantiate(halo);
    }
    targetHalo->SetActive(true);
    targetHalo->transform().SetParent(unit->transform());
    // Set after the parent, because the position is meant relative to the new unit; the halo then
    // moves along with it.
    targetHalo->transform().SetLocalPosition({0, GlobalSettings::sceneGroundHeight(), 0});
    lastTarget = unit;
}

void BattleCameraMgr::OnDeath(const MobaMessage& message) {
    const UnitHandle unit = MapManager::Instance().GetUnit(message.UnitID());
    if (!unit) return;
    if (unit == lastTarget) {
        if (targetHalo) targetHalo->SetActive(false);
        // A unit that comes back under the same id must be able to carry the halo again.
        lastTarget = nullptr;
    }
    // Covers a team without a live player: the death of its centre hero then moves the focus as
    // the player's own death does.
    const bool ledTheTeam =
        unit->isLM() && !IsLive(MapManager::Instance().GetPlayer()) && unit->pos == HeroCombatType::Center;
    if (unit->isPlayer() || ledTheTeam) SwitchCameraFocus();
}

void BattleCameraMgr::SwitchCameraFocus() {
    const UnitListRef heroes = MapManager::Instance().GetPlayers();
    if (!heroes) return;
    // The registry's own list is sorted; the choice is made before the change of player calls back into it.
    std::stable_sort(heroes->begin(), heroes->end(),
                     [](UnitHandle a, UnitHandle b) { return (a ? a->QueueIndex : 0) > (b ? b->QueueIndex : 0); });
    // The highest QueueIndex that is alive wins: with 3 dead and 2 and 1 alive, 2 is chosen. Empty
    // entries sort as 0 and are passed over here.
    const auto next = std::find_if(heroes->begin(), heroes->end(), IsLive);
    // With nobody left alive the player stays as it is, and the camera keeps its hero.
    if (next == heroes->end()) return;
    // Copied out of the list first, as the iterator would not survive a change to the list during
    // the call.
    const UnitHandle hero = *next;
    PlayerControlMgr::Instance().ChangePlayer(hero, false);
}

}  // namespace vuror
