/*
 * Turns touches, joystick pushes and guide messages into target selections and walks of the
 * player's hero. A tap passes the lock and widget tests, then a ray pick decides between a unit
 * and a spot on the ground; joystick pushes skip the pick, and all walks meet in
 * `ClickMoveToPoint`. That method sends a walk-start message which this class hears itself, and
 * which switches the hero's AI off. Move-end messages are then gathered until enough units have
 * stopped, when the following ends and the AI comes back.
 */
#include "unit/control/ScreenController.h"

#include "battle/BattleManager.h"
#include "battle/BattlePresenter.h"
#include "battle/GameManager.h"
#include "battle/MapManager.h"
#include "core/message/MessageFacades.h"
#include "core/settings/GlobalSettings.h"
#include "platform/base/Time.h"
#include "platform/base/ValueConversion.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/os/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiObjects.h"
#include "platform/ui/events/InputCamera.h"
#include "scripting/ScriptFacades.h"
#include "unit/Entity.h"
#include "unit/PlayerControlMgr.h"
#include "unit/TeamManager.h"

namespace vuror {
namespace {

/// The joystick's corner of the screen, as shares of its size.
constexpr Vec2 kJoystickZone{0.3f, 0.4f};
constexpr float kHoldSeconds = 0.8f;
constexpr float kUiRayLength = 100;
constexpr float kWorldRayLength = 200;
constexpr float kPickRadius = 3;
constexpr float kJoystickReach = 10;
constexpr float kPathSampleRadius = 5;

// The player's control preferences.
constexpr int kTapToWalk = 0;
constexpr int kJoystickOnly = 1;

bool IsOnlyAuto() {
    return BattleManager::Instance().battleInfo.isOnlyAuto;
}

/// Nothing without a role.
std::optional<int> ControlPreference() {
    const ScriptTableRef role = LuaModelTools::Get_roleData_X();
    if (!role) return std::nullopt;
    return PrefsSettings::GetControlState(Util::LuaInt(Value(role)["id"]));
}

// A missing role counts as a preference for taps here, whereas `UpdateMoveTarget` refuses to walk
// over the ground without one.
bool PrefersTaps() {
    return ControlPreference().value_or(kTapToWalk) == kTapToWalk;
}

// A message without a parameter, or with one of another type, gives nothing, and the handlers then
// ignore it.
std::optional<Vec3> VectorOf(const MobaMessage& message) {
    return message.Param().isNull() ? std::nullopt : message.Param().TryAs<Vec3>();
}

void TellTeamMates(int code) {
    // The loop runs over a copy, so it does not depend on the live list staying unchanged while
    // messages go out.
    for (UnitHandle hero : CopyOf(MapManager::Instance().GetPlayers())) {
        if (hero && !hero->isPlayer()) EntityMessageManager::SendMsg(code, hero->unique_id);
    }
}

}  // namespace

void ScreenController::OnInit() {
    mScreenTarget = GameManager::GetScreenTarget();
    EnableControl(true);
}

void ScreenController::OnExit() {
    EndControl();
    ClearScreenTarget();
}

void ScreenController::EnableControl(bool enabled) {
    // `OnInit` and `OnStart` both enable the control; without the first test the second call would
    // add the listeners again. Disabling is let through in an automatic battle too.
    if (enabled == isActive || (enabled && IsOnlyAuto())) return;
    isActive = enabled;
    SetListening(enabled);
}

void ScreenController::EndControl() {
    mCoroutineManager.StopAllCoroutine();
    EnableControl(false);
    if (self) self->SetCanAIControl(true);
}

void ScreenController::SetListening(bool listening) {
    using Handler = void (ScreenController::*)(const MobaMessage&);
    // One table serves both adding and removing, so a handler entered here is also taken off
    // again. Removal must name the same object and method as the adding did.
    static constexpr std::pair<int, Handler> kHandlers[] = {
        {BattleMessageType::Battle_Action_MoveTarget, &ScreenController::OnGather},
        {BattleMessageType::Battle_Action_MoveTarget_Cancel, &ScreenController::OnGatherEnd},
        {BattleMessageType::Battle_Action_Joystick_TouchMove, &ScreenController::OnJoystickMove},
        {BattleMessageType::Battle_Action_Joystick_TouchUp, &ScreenController::OnJoystickUp},
        {EntityMessageType::Entity_Control_Move_Start, &ScreenController::OnWalkStart},
        {EntityMessageType::Entity_Move_End, &ScreenController::OnMoveEnd},
        {UIMessageType::UI_Guide_Click_Move, &ScreenController::OnGuideMove},
        {UIMessageType::UI_Guide_Click_Jijie, &ScreenController::OnGuideTap},
    };
    for (const auto& [code, method] : kHandlers) {
        if (listening) {
            MessageFacade::AddListener(code, {this, method});
        } else {
            MessageFacade::RemoveListener(code, {this, method});
        }
    }
    BattlePresenter::Instance().SetTouchUpListening({this, &ScreenController::UpdateTouchUp}, listening);
}

// ---- Touches

bool ScreenController::IsLocked() const {
    return self->IsLockCharaControl() || self->LockInputState();
}

void ScreenController::OnTouchDown(Vec3 point, int /*index*/) {
    if (IsLocked()) return;
    touchDownTimestamp = Time::realNow();
    touchDownUI = CheckTouchUI(point);

    const Vec2 share = Vec2(point) / Vec2(Screen::width(), Screen::height());
    // On a screen of 1920 by 1080 the zone reaches to x = 576 and y = 432. A touch that begins on
    // a widget does not start the joystick, even inside the zone.
    if (touchDownUI || share.x > kJoystickZone.x || share.y > kJoystickZone.y) return;
    UIMessageManager::SendMsg(UIMessageType::UI_JoystickView_TouchDown, point);
}

void ScreenController::OnTouchMove(Vec3 point, int /*index*/, float deltaTime) {
    if (IsLocked()) return;
    moveTimeInterval += deltaTime;
    // Both the summed frame time and the real time since the touch must reach 0.1 seconds. With
    // steps of 0.03 the first three calls are dropped and the fourth, at 0.12, can pass.
    if (moveTimeInterval < MoveTimeInterval || Time::realNow() - touchDownTimestamp < MoveTimeInterval) return;

    // The sum is not reset here, so once it passes 0.8 seconds each further call aims the walk
    // anew.
    if (moveTimeInterval >= kHoldSeconds && PrefersTaps()) ProcessPoint(point);
    UIMessageManager::SendMsg(UIMessageType::UI_JoystickView_TouchMove, point);
}

void ScreenController::OnTouchUp(Vec3 point, int /*index*/) {
    // Reset ahead of the lock test, so that a touch released under a lock does not leave its time
    // to the next one.
    moveTimeInterval = 0;
    if (IsLocked()) return;
    UIMessageManager::SendMsg(UIMessageType::UI_JoystickView_TouchUp, point);
    // A touch that began or ended on a widget belongs to the interface and must not walk the hero.
    if (!touchDownUI && !CheckTouchUI(point)) UpdateMoveTarget(point);
}

bool ScreenController::CheckTouchUI(Vec3 point) {
    const Handle<Camera> uiCamera = InputCamera::mainCamera();
    // Without an interface camera no touch counts as being on a widget.
    if (!uiCamera) return false;
    const LayerMask widgets = Layers::Mask({"PlayerUI", UiObjects::kLayerName});
    return Physics::CastRay(uiCamera->ScreenRay(point), kUiRayLength, widgets).has_value();
}

// ---- Picking

bool ScreenController::CheckTeamType(UnitHandle a, UnitHandle b) {
    return a && b && a->teamType() != b->teamType();
}

Handle<SceneObject> ScreenController::CheckBoss(const Ray& ray) {
    // Just the first capsule hit is looked at, so an ordinary unit standing in front of a boss
    // hides it. The unit is sought on the parent of the capsule's object.
    const std::optional<RayHit> hit = Physics::CastRay(ray, kWorldRayLength, Layers::Mask("UnitSelectObj"));
    const Handle<SceneObject> owner = hit ? hit->collider->object().parent() : nullptr;
    const Handle<Entity> unit = owner ? owner->GetComponent<Entity>() : nullptr;
    return unit && unit->isBoss() ? owner : nullptr;
}

ScreenController::Pick ScreenController::SearchByRadius(const Camera& camera, Vec3 point, LayerMask ground,
                                                        float radius, TeamType enemyTeam) {
    const Ray ray = camera.ScreenRay(point);
    // A boss wins before any distance is measured, even when the ray would miss the ground.
    if (const Handle<SceneObject> boss = CheckBoss(ray)) return {boss, std::nullopt};
    const std::optional<RayHit> hit = Physics::CastRay(ray, kWorldRayLength, ground);
    if (!hit) return {};

    Pick pick{nullptr, hit->point};
    float nearest = radius;
    for (TeamType team : {enemyTeam, TeamType::Neutral}) {
        for (UnitHandle unit : CopyOf(MapManager::Instance().GetMapEntity(team, TargetTag::All))) {
            // A null unit gets the full radius as its distance and so fails the test below. With
            // radius 3, units at 2.5 and then 1.2 leave the second one picked, and one at exactly
            // 3 is out. On a tie the first found stays, which puts enemies before neutrals.
            const float distance = unit ? Distance(unit->position(), hit->point) : radius;
            if (distance >= nearest) continue;
            nearest = distance;
            pick.object = unit->object();
        }
    }
    return pick;
}

// ---- Walking

void ScreenController::ProcessPoint(Vec3 point) {
    if (!IsLocked()) UpdateMoveTarget(point);
}

void ScreenController::UpdateMoveTarget(Vec3 point) {
    const Handle<Camera> mainCamera = Camera::Main();
    if (!mainCamera) return;
    const TeamType enemyTeam = TeamManager::GetEnemyTeam(self->teamType());
    const Pick pick = SearchByRadius(*mainCamera, point, Layers::Mask("Ground"), kPickRadius, enemyTeam);
    if (pick.object) return ClickMoveToObject(pick.object);

    const std::optional<int> preference = ControlPreference();
    // This test comes after the pick, so a player who prefers the joystick can still tap units,
    // but a tap on bare ground does nothing.
    if (!preference || preference == kJoystickOnly || !pick.groundPoint) return;
    // The zero vector is a mere payload: `OnGather` checks that a vector came and does not read
    // it.
    if (isJiJie) BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_MoveTarget, kZero);
    self->SetWaitCool(0, true);
    PlayerControlMgr::Instance().SetSelectedTarget(nullptr);
    ClickMoveToPoint(*pick.groundPoint, true, false);
}

void ScreenController::ClickMoveToObject(Handle<SceneObject> object) {
    if (IsOnlyAuto() || !object) return;
    const UnitHandle unit = object->GetComponentInParent<Entity>();
    // An enemy that can be attacked is just selected here, with no walk ordered. Anything else, a
    // dead unit included, clears the selection and becomes a place to walk to.
    if (unit && unit->isLive() && TeamManager::CanAttack(self, unit)) {
        return PlayerControlMgr::Instance().SetSelectedTarget(unit, true);
    }
    PlayerControlMgr::Instance().SetSelectedTarget(nullptr);
    ClickMoveToPoint(object->transform().position(), true, false);
}

void ScreenController::ClickMoveToPoint(Vec3 point, bool showClick, bool canCancelJijie) {
    if (IsOnlyAuto() || !self->CanMove()) return;
    // The marker must be moved before `DrawMouseClick`, which takes the place of the click effect
    // from it.
    if (mScreenTarget) mScreenTarget->SetPosition(point);
    self->MoveToPoint(point);
    if (showClick) DrawMouseClick(mScreenTarget, true, canCancelJijie);
    // `OnWalkStart` receives this and takes the hero from its AI; repeats during the same walk
    // change nothing.
    EntityMessageManager::SendMsg(EntityMessageType::Entity_Control_Move_Start, self->unique_id, point);
}

void ScreenController::DrawMouseClick(Handle<Transform> target, bool isGround, bool canCancelJijie) {
    if (!target) return;
    // The old mark goes first, even when the tests below keep a new one from being drawn.
    ClearTarget();
    if (!isGround || canCancelJijie || !PrefersTaps()) return;
    const Vec3 place = target->position() + kUp * GlobalSettings::sceneGroundHeight();
    targetIcon = MapManager::SpawnEffect("mouseclick", place, kNoRotation);
}

void ScreenController::ClearTargetIcon(Handle<Transform> mark) {
    if (mark) MapManager::Instance().DespawnEffect(mark);
}

bool ScreenController::onSearchPath(Vec3 point) const {
    const Handle<NavAgent> agent = gameObject()->GetComponent<NavAgent>();
    if (!agent) return false;
    if (agent->FindPath(point).isComplete()) return true;
    // The point itself may be off the walkable ground, so a second try takes a walkable spot
    // within 5 units of it. The answer is a plain yes or no; the caller does not learn which spot
    // served.
    const std::optional<Vec3> nearby = Navigation::Sample(point, kPathSampleRadius, Navigation::Area("Walkable"));
    return nearby && agent->FindPath(*nearby).isComplete();
}

// ---- Messages

void ScreenController::OnJoystickMove(const MobaMessage& message) {
    const std::optional<Vec3> push = VectorOf(message);
    if (!push) return;
    // The push is flat on the screen, so its y becomes z on the ground. Normalizing drops its
    // strength: a slight push walks like a full one.
    Vec3 direction = Normalized(Vec3(push->x, 0, push->y));
    const Handle<Transform> camera = BattlePresenter::Instance().BattleCamera();
    // The camera looks down on the field, and its whole rotation would aim a push under the ground, short and askew:
    // only its heading turns the push, so that the hero walks along the ground the way the push points on the screen.
    const Vec3 right = camera ? Normalized(Flat(camera->DirectionToWorld(kRight))) : kRight;
    // A quarter turn of `right` on the ground. For a camera whose right is (0, 0, -1) it gives (1,
    // 0, 0), so an upward push walks along x.
    const Vec3 ahead(-right.z, 0, right.x);
    if (right != kZero) direction = right * direction.x + ahead * direction.z;
    const Vec3 far = self->position() + direction * kJoystickReach;
    // Aiming 10 units ahead gives the hero a long run between messages; when no path leads there,
    // the aim falls back to 1 unit in the same direction.
    ClickMoveToPoint(onSearchPath(far) ? far : self->position() + direction, false, false);
}

void ScreenController::OnJoystickUp(const MobaMessage& /*message*/) {
    self->StopMove();
}

void ScreenController::OnGather(const MobaMessage& message) {
    if (VectorOf(message)) TellTeamMates(EntityMessageType::Entity_Control_Follow_Start);
}

void ScreenController::OnGatherEnd(const MobaMessage& message) {
    if (VectorOf(message)) TellTeamMates(EntityMessageType::Entity_Control_Follow_End);
}

void ScreenController::OnWalkStart(const MobaMessage& message) {
    // Other units send this message too, and the flag lets the AI be switched off once per walk.
    if (message.UnitID() != self->unique_id || isMoveControlStart) return;
    isMoveControlStart = true;
    self->SetCanAIControl(false);
}

void ScreenController::OnMoveEnd(const MobaMessage& message) {
    const UnitHandle unit = MapManager::Instance().GetUnit(message.UnitID());
    if (!unit || unit->isBL()) return;
    // A set counts a unit once however often it stops: with three heroes, stops from 1, 2 and 2
    // make two, and the gathering goes on until a third id arrives. Without a hero list the first
    // stop ends it.
    heroMoveEndDic.insert(message.UnitID());
    const UnitListRef heroes = MapManager::Instance().GetPlayers();
    if (heroes && heroMoveEndDic.size() < heroes->size()) return;

    BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_MoveTarget_Cancel, kZero);
    heroMoveEndDic.clear();
    // The AI is given back only if a walk had taken it, and the exchange clears the flag so that
    // the next walk can take it again.
    if (std::exchange(isMoveControlStart, false)) self->SetCanAIControl(true);
}

void ScreenController::OnGuideMove(const MobaMessage& message) {
    const std::optional<Vec3> point = VectorOf(message);
    if (!point) return;
    // `ClickMoveToPoint` gives up when the hero cannot move, so the interruption has to come
    // first.
    self->InterruptAction(SkillInterruptType::Force);
    // The hero's own height replaces that of the message; only x and z are taken from the guide.
    ClickMoveToPoint({point->x, self->position().y, point->z}, true, false);
}

void ScreenController::OnGuideTap(const MobaMessage& message) {
    // Goes the way of a finger's tap, pick and lock test included, but without the widget test.
    if (const std::optional<Vec3> point = VectorOf(message)) ProcessPoint(*point);
}

}  // namespace vuror
