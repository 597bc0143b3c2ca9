/*
 * Runs a hero through its life cycle: adds its components, listens to messages from start until
 * stop or exit, and counts the time between voice lines. A message about this hero starts the
 * step-back check, a timed entry that moves the hero out when its target is too close. The
 * celebrity message ends that check and takes the hero out of the fight. The round-end message may
 * refill its health.
 */
#include "unit/Hero.h"

#include "battle/BattleManager.h"
#include "battle/GameManager.h"
#include "core/message/MessageFacades.h"
#include "core/util/MathUtils.h"
#include "data/Model_configData.h"
#include "platform/packages/TickedQueue.h"
#include "skill/HeroAttackController.h"
#include "unit/DataManager.h"

namespace vuror {
namespace {

constexpr std::string_view kStepBackQueue = "StepBack";
constexpr std::string_view kVoiceIntervalFactor = "223";

}  // namespace

Hero::Hero() = default;
Hero::~Hero() = default;

void Hero::OnCreate() {
    // Added before the base OnCreate, so that both components are already in place while it runs.
    data_ = FacadeUnitComponentManager().AddUnitComponent<HeroDataManager>();
    atkController_ = FacadeUnitComponentManager().AddUnitComponent<HeroAttackController>();
    MovingEntity::OnCreate();
    ChangeLayer("Unit");
    voiceCdTime = ParseFloat(Model_configData::GetFactor(kVoiceIntervalFactor).value_or(""));
}

void Hero::OnInit() {
    MovingEntity::OnInit();
    SetControllerType(isPlayer() ? CharacterControllerType::SCREEN_CONTROL : CharacterControllerType::None);
}

void Hero::OnStart() {
    MovingEntity::OnStart();
    RegisterMsgHandler();
}

void Hero::OnStop() {
    MovingEntity::OnStop();
    UnRegisterMsgHandler();
}

void Hero::OnUpdate(float deltaTime) {
    MovingEntity::OnUpdate(deltaTime);
    if (!voiceCdTime || !isPlayer() || GameManager::isGameOver()) return;
    // Time counts only while this is the player's hero and the game is not over. At the limit it
    // restarts from 0, so with an interval of 10 a count of 10.3 drops the extra 0.3.
    voiceCdAddTime += deltaTime;
    if (voiceCdAddTime < *voiceCdTime) return;
    voiceCdAddTime = 0;
    GameMessageManager::SendMsg(GameMessageType::PlayBattleVoice, npc_id);
}

void Hero::OnExit() {
    MovingEntity::OnExit();
    UnRegisterMsgHandler();
    RemoveStepBackCheck();
}

void Hero::AddStepBackCheck() {
    const bool isRanged = pos == HeroCombatType::Combat_LongDistanceFZ || pos == HeroCombatType::Combat_LongDistanceFS;
    if (!isLM() || !isRanged) return;
    RemoveStepBackCheck();
    // The hero owns the entry that it adds to the queue. RemoveStepBackCheck destroys it, and does
    // nothing when there is none.
    _tickedObject = std::make_unique<TickedEntry>(stepBackCheckFreq, Callback(this, &Hero::OnStepBackCheck));
    TickedQueue::Named(kStepBackQueue).Add(*_tickedObject);
}

void Hero::RemoveStepBackCheck() {
    _tickedObject.reset();
}

void Hero::OnStepBackCheck() {
    const UnitHandle target = GetAttackTarget();
    if (!target || !CanMove()) return;
    if (!(MathUtils::DistanceIgnoreY(position(), target->position()) < stepBackCheckMinDis)) return;

    EntityMessageManager::SendMsg(EntityMessageType::Entity_Combat_StepBackStart, target->unique_id);
    // With the target at x 0, the hero at x 3 and an attack range of 8, the point is x 8.2 by
    // default. The distance test above ignores height, but this direction includes it.
    const Vec3 away = Normalized(position() - target->position());
    const Vec3 point = target->position() + away * (GetAttackRange(target) + stepBackDisAdd);
    MoveToPoint(point);
    EntityMessageManager::SendMsg(EntityMessageType::Entity_Control_Move_Start, unique_id, point);
}

void Hero::SetListening(bool listening) {
    // A pooled hero is started again without having been stopped.
    if (std::exchange(isListening_, listening) == listening) return;
    // Neither lambda captures anything, so both convert to one function pointer type and can share
    // a conditional; with a capture it would not compile. The single list below keeps adding and
    // removing in step.
    const auto change = listening ? [](int id, MobaMessageFunc handler) { MessageFacade::AddListener(id, handler); }
                                  : [](int id, MobaMessageFunc handler) { MessageFacade::RemoveListener(id, handler); };
    change(EntityMessageType::Entity_AddStepBackCheck, {this, &Hero::OnGetMsg_Entity_AddStepBackCheck});
    change(EntityMessageType::Entity_Celebrity, {this, &Hero::OnGetMsg_Entity_Celebrity});
    change(BattleMessageType::Battle_Action_RoundEnd, {this, &Hero::OnGetMsg_Battle_Action_RoundEnd});
}

void Hero::OnGetMsg_Entity_AddStepBackCheck(const MobaMessage& message) {
    if (message.UnitID() == unique_id) AddStepBackCheck();
}

void Hero::OnGetMsg_Entity_Celebrity(const MobaMessage& message) {
    if (message.UnitID() != unique_id || message.Param().kind() != Value::Kind::Vector3) return;
    // Reset first, so that the limits set below are what remains.
    ResetState();
    RemoveStepBackCheck();
    SetWaitCool(0, true);

    // It may only walk and turn from here on.
    SetCanEnableActionHighEff(true);
    SetCanMove(true);
    SetCanAction(false);
    SetCanAIControl(false);
    SetCanRotate(true);
    SetCanAttack(false);
    SetCanSkill(false);
    SetLockCharaControl(true);
    SetLockInputState(true);
    MoveToPoint(message.Param().vector3());
}

void Hero::OnGetMsg_Battle_Action_RoundEnd(const MobaMessage& /*message*/) {
    // No unit id is tested here, so each listening hero of LM refills.
    if (BattleManager::Instance().battleInfo.isRecoverRoundEnd && isLM()) SetHp(hp_max());
}

}  // namespace vuror
