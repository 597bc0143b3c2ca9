#pragma once
// A battle unit as everyone else sees it, held as a `UnitHandle`. Its kind is its tag, not its class. Most operations
// forward to the component that owns the concern, and do nothing, or answer null, false or 0, without that component.
//
// The bodies are split by topic: Entity.cpp (life), EntityStates, EntityAttributes, EntitySkills, EntityTargets,
// EntityMovement and EntityBody.

#include "core/CharaState.h"
#include "core/TeamType.h"
#include "data/UnitFacts.h"
#include "unit/BaseEntity.h"
#include "unit/EntityFacadeForAnimController.h"

namespace vuror::platform {
class Material;
class Renderer;
class SphereCollider;
}  // namespace vuror::platform

namespace vuror {

class AI;
class AIManager;
class ActionController;
class AnimatorDriver;
class AttackController;
class BuffManager;
class CharacterEffect;
class DataChangeManager;
class DataManager;
class EffectManager;
class HighEffManager;
class HitObj;
class MobaRadar;
class MobaVehicle;
class MoveController;
class NavgationAgent;
class PlayEffectAction;
class Queue;
class RenderManager;
class Skill;
class SkillManager;
class Team;
class UnitCollider;
class UnitController;
struct DataInfo;
enum class DistanceToTargetType;

class Entity : public BaseEntity {
public:
    static constexpr int kStateCount = 100;
    using SkillIds = std::vector<std::string>;

    Entity();
    ~Entity() override;

    // ---- Life

    void OnCreate() override;
    void OnInit() override;
    void OnStart() override;
    void OnStop() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;

    bool isLive() const { return misLive; }
    /// Coming to life fills Hp and Mp unless there is Hp left; dying empties both.
    void SetLive(bool live);
    /// `damage` is the change of Hp, which has been applied: negative for a loss.
    virtual void Wound(UnitHandle /*attacker*/, float /*damage*/) {}
    /// Dies, or asks for a rebirth, when no Hp is left. The death runs inside the call.
    virtual void TryDeath(UnitHandle /*attacker*/) {}
    virtual void PreDeath(UnitHandle /*attacker*/) {}
    virtual void RealDeath(UnitHandle attacker);
    virtual void Rebirth() {}
    virtual void FakeDeath() {}
    bool CheckDeathCondition(UnitHandle attacker) const;
    /// Asks the world registry, once a life, to despawn it.
    virtual void RemoveSelf(float delay = 0);
    /// Whether it has asked for that in this life.
    bool hasAskedRemoval() const { return isRemoved; }
    virtual void DispatchDeadEvent(UnitHandle attacker);
    virtual void DispatchWoundEvent(float damage);
    virtual void DispatchRebirthEvent();

    void BeInjured() { OnWoundCallback(this); }
    void BeDeath() { OnDeathCallback(this); }
    void BeReborn() { OnRebornCallback(this); }
    void CallAttacked() { OnAttackCallback(this); }
    void CallSkilled() { OnSkillCallback(this); }
    void UseMagic() { OnUseMagic(mp(), mp_max()); }
    void onTargetSelected() { broadCastMsg(MSG_UPDATE_MOVE_TARGET); }

    // ---- Components

    Handle<DataManager> data() const { return data_; }
    Handle<AttackController> atkController() const { return atkController_; }
    Handle<DataChangeManager> dataChange() const { return dataChange_; }
    Handle<UnitCollider> unitCollider() const { return unitCollider_; }
    Handle<RenderManager> surface() const { return surface_; }
    Handle<AnimController> animController() const { return animController_; }
    Handle<EffectManager> effectManager() const { return effectManager_; }
    Handle<SkillManager> skillManager() const { return skillManager_; }
    Handle<BuffManager> buffManager() const { return buffManager_; }
    Handle<HighEffManager> highEffManager() const { return highEffManager_; }
    Handle<ActionController> actionController() const { return actionController_; }
    Handle<MoveController> moveController() const { return moveController_; }
    Handle<AIManager> aiManager() const { return aiManager_; }
    Handle<UnitController> unitController() const { return unitController_; }
    EntityFacadeForAnimController FacadeAnimController() const {
        return EntityFacadeForAnimController(animController_);
    }

    // ---- Kind, team and control

    const std::string& tag() const { return object().tag(); }
    void SetTag(std::string tag) { object().SetTag(std::move(tag)); }
    bool isPlayer() const;
    /// The player's hero too.
    bool isHero() const;
    bool isMonster() const;
    bool isBoss() const;
    bool isNPC() const { return isMonster() || isBoss(); }
    bool isTower() const;
    bool isHome() const;
    bool isBuilding() const { return isHome() || isTower(); }
    bool isItem() const;
    bool isBuffItem() const;
    bool isMovingEntity() const { return isHero() || isNPC(); }
    bool isCharacter() const { return isMovingEntity() || isBuilding(); }
    bool isCreep() const { return false; }

    TeamType teamType() const { return _teamType; }
    /// A team that does not exist counts as LM.
    void SetTeamType(TeamType team);
    /// Null while there are no teams.
    const Team* team() const;
    bool isLM() const { return _teamType == TeamType::LM; }
    bool isBL() const { return _teamType == TeamType::BL; }
    bool isNeutral() const { return _teamType == TeamType::Neutral; }
    bool isLMHeros() const { return isLM() && isHero(); }
    bool isBLHeros() const { return isBL() && isHero(); }
    bool isBLBosses() const { return isBL() && isBoss(); }
    /// Whether that unit may attack this one.
    bool isEnemy(UnitHandle attacker) const;
    /// On the player's side.
    bool isLocalUnit() const;

    UnitControlType unitControlType() const { return _unitControlType; }
    /// Also stops the unit.
    void SetUnitControlType(UnitControlType type);
    bool isPvpControl() const;
    bool IsReplayControl() const { return _unitControlType == UnitControlType::Replay; }
    /// Whether this client decides for the unit.
    bool IsMaster() const { return !IsReplayControl() && _unitControlType != UnitControlType::PvpNetControl; }
    bool IsFree() const { return _unitControlType == UnitControlType::Free; }
    CharacterControllerType controllerType() const { return _controllerType; }
    void SetControllerType(CharacterControllerType type);
    /// Makes it the hero that the player controls, or a plain hero.
    void SetPlayer(bool isPlayer);

    // ---- Control states and what the unit may do

    /// The counted states by `StateType`: a type of its own, so that the scripts are lent the unit's own counts.
    struct States : std::array<CharaState, kStateCount> {};
    States& states() { return mstates; }
    /// False for a kind that has no slot.
    bool IsInState(StateType kind) const;
    /// One bit for each state it is in, the slots folded into 32.
    int state() const;
    // One accessor for each kind: `unit->YunXuan().Add()`.
#define UNIT_STATE(name, slot) \
    CharaState& name() { return mstates[slot]; }
#include "unit/UnitStates.inc"
    void ClearAllCharaState();

    /// All six flags below.
    void EnableAction(bool enabled);
    void SetCanMove(bool can) { isCanMove = can; }
    void SetCanAction(bool can) { isCanAction = can; }
    void SetCanAIControl(bool can);
    void SetCanRotate(bool can) { canRoatate = can; }
    void SetCanAttack(bool can) { isCanAttack = can; }
    void SetCanSkill(bool can) { isCanSkill = can; }
    /// The gate through which a status effect takes moving, acting and the AI at once.
    bool EnableActionHighEff() const { return isEnableActionHighEff; }
    void SetCanEnableActionHighEff(bool can) { isEnableActionHighEff = can; }

    bool CanMove() const;
    bool CanRoatate() const;
    bool CanAction() const;
    bool CanSkill() const;
    bool CanAttack() const;
    bool IsAISupported() const { return IsMaster() && !IsInState(StateType::Sleeping); }
    bool CanAIControl() const;
    bool CanClickSkillUI(const std::string& skillId) const;
    bool CanBeSelected() const { return CanSkillSelected() && !IsInState(StateType::Invisible); }
    bool CanSkillSelected() const { return !IsInState(StateType::Sleeping); }
    bool CanUpdate() const { return isLive() && IsMaster(); }

    bool IsFrozenAnimation() const { return isFrozenAnimation; }
    void SetFrozenAnimation(bool frozen) { isFrozenAnimation = frozen; }
    bool IsLockCharaEffect() const { return isLockCharaEffect; }
    void SetLockCharaEffect(bool locked) { isLockCharaEffect = locked; }
    bool IsLockCharaControl() const { return isLockCharaControl; }
    void SetLockCharaControl(bool locked) { isLockCharaControl = locked; }
    bool LockInputState() const { return isLockInput; }
    void SetLockInputState(bool locked) { isLockInput = locked; }
    bool IsLockAnimState() const { return isLockAnimState; }
    void SetLockAnimState(bool locked) { isLockAnimState = locked; }
    bool IsForceClickGroud() const { return isForceClickGroud; }
    void SetForceClickGroundState(bool forced) { isForceClickGroud = forced; }
    /// Whether its effects are hidden from the player.
    bool IsHideEffect() const;
    void SetHideEffectForEnemy(bool hidden) { isHideEffect = hidden; }

    // ---- Attributes

    float GetProperty(AttrType attribute) const;
    float hp() const { return GetProperty(AttrType::Hp); }
    float hp_max() const { return GetProperty(AttrType::HpMax); }
    float mp() const { return GetProperty(AttrType::Mp); }
    float mp_max() const { return GetProperty(AttrType::MpMax); }
    float mp_r() const { return GetProperty(AttrType::MpRestore); }
    int attack() const { return ToInt(GetProperty(AttrType::Attack)); }
    float defense_p() const { return GetProperty(AttrType::DefenseP); }
    float defense_m() const { return GetProperty(AttrType::DefenseM); }
    float hit_prop() const { return GetProperty(AttrType::HitProp); }
    float dodge_prop() const { return GetProperty(AttrType::DodgeProp); }
    float crit_prop() const { return GetProperty(AttrType::CritProp); }
    float un_crit_prop() const { return GetProperty(AttrType::UnCritProp); }
    float damage_r() const { return GetProperty(AttrType::DamageR); }
    float damage_b() const { return GetProperty(AttrType::DamageB); }
    float move_speed() const { return std::max(GetProperty(AttrType::MoveSpeed), 0.0f); }
    int warning_range() const { return ToInt(GetProperty(AttrType::WarningRange)); }
    // These three take the battle's factors into account.
    float attack_speed() const;
    int attack_range() const;
    /// What cooldowns are multiplied by.
    float cdReduce() const;
    /// How fast attack animations play.
    float attack_speed_factor() const;
    /// Seconds from one attack to the next.
    float attack_timelenth() const;
    // Both reach to the edge of a live target.
    float GetAttackRange(UnitHandle target) const;
    float GetWarningRange(UnitHandle target) const;
    bool IsFullHp() const { return hp() >= hp_max(); }
    bool IsFullMp() const { return mp() >= mp_max(); }

    /// The current values, indexed by `AttrType`; a holder sees later changes.
    std::shared_ptr<const std::vector<float>> GetAllProperty() const;
    float GetCachedData(CachedDataType key) const;
    void SetCachedData(CachedDataType key, float value);
    void ClearTempPropert();
    /// A record that is `reverse` has its value negated in place.
    void ChangeProperty(DataInfo& info);
    void ChangeFinalProperty(AttrType attribute, float value);
    void SetHp(float value) { ChangeFinalProperty(AttrType::Hp, value); }
    void SetMoveSpeed(float value) { ChangeFinalProperty(AttrType::MoveSpeed, value); }
    void SetWarningRange(float value) { ChangeFinalProperty(AttrType::WarningRange, value); }

    /// The floating number of a change of Hp or Mp.
    void jumpFontValue(AttrType attribute, float value, UnitHandle attacker = {}, bool crit = false) const;
    /// The "immune" marker, whatever the arguments.
    void jumpFont(JumpFontType kind, const std::string& text = {}, UnitHandle attacker = {},
                  bool mustShow = false) const;
    void ShowDebuffIcon(bool /*show*/, JumpFontType /*type*/) {}

    // ---- Casting

    /// No id, or an empty one, casts the next of its active skills.
    void Conjure(const std::optional<std::string>& skillId, UnitHandle target, std::optional<Vec3> point = {});
    void Conjure(const std::optional<std::string>& skillId, std::optional<Vec3> point) {
        Conjure(skillId, nullptr, point);
    }
    void Conjure(int index, UnitHandle target, std::optional<Vec3> point = {});
    void Conjure(int index, std::optional<Vec3> point) { Conjure(index, nullptr, point); }
    /// No id casts nothing.
    void Conjure_Force(const std::optional<std::string>& skillId, UnitHandle target, std::optional<Vec3> point = {});
    void ComboAttack(UnitHandle target);
    /// The empty id ends every cast.
    void StopAction(const std::string& skillId);
    void InterruptAction(SkillInterruptType type);
    bool CheckSkillCondition(const std::string& skillId) const;
    bool CheckSkillCondition(int index) const;
    bool IsAttackCasting() const;
    bool IsSkillCasting() const;
    bool IsAttacking() const { return IsAttackCasting() || IsSkillCasting(); }
    bool CanInterrupt(SkillInterruptType type) const;
    /// Stops its walk, its casts and its animation.
    void ResetState();

    SkillIds GetSkills() const;
    SkillIds GetUnlockSkills() const;
    SkillIds GetInitiativeSkills() const;
    SkillIds GetPassiveSkills() const;
    Handle<Skill> getSkillById(const std::string& skillId) const;
    Handle<Skill> getSkillByIndex(int index) const;
    std::optional<std::vector<Handle<Skill>>> getSkillsByIndex(int index) const;
    std::optional<std::string> getSkillIdByIndex(int index) const;
    Handle<Skill> getAttackByIndex(int index) const;
    Handle<Skill> getAttackById(const std::string& skillId) const;
    Handle<Skill> getSkillOrAttackById(const std::string& skillId) const;
    int GetSkillPropority(int index) const;
    int GetSkillLevel(const std::string& skillId) const;
    bool isSkillUnLock(const std::string& skillId) const;
    // These three give -1 without a skill manager.
    int getSkillIndexById(const std::string& skillId) const;
    float GetSkillCDTimeInConfig(const std::string& skillId) const;
    float GetSkillPublicCDTimeInConfig(const std::string& skillId) const;
    void ReplaceSkill(const std::string& sourceId, const std::string& targetId);
    void ReplaceAttack(const std::string& sourceId, const std::string& targetId);
    /// Gives the castable skills their rows' priorities, and has the AI sort them.
    void SortPlayerSkills();

    // ---- Locks and cooldowns. A longer lock stays, unless `isReset`.

    void SetWaitCool(float seconds, bool isReset = false);
    void SetActionCool(float seconds, bool isReset = false);
    void SetSkillCool(float seconds, bool isReset = false);
    void SetAttackCool(float seconds, bool isReset = false);
    void SetAICool(float seconds, bool isReset = false);
    void ResetAttack() { SetAttackCool(0, true); }
    void ResetConjure() { SetSkillCool(0, true); }
    /// Every lock but the attack's.
    void ResetInterrupt(bool isReset = true, SkillInterruptType type = SkillInterruptType::None);
    void SetCDTime(const std::string& skillId, float seconds);
    float GetCDTime(const std::string& skillId) const;
    /// Of all its skills.
    void SetPublicCDTime(float seconds);
    float GetPublicCDTime(const std::string& skillId) const;
    // Units keep no cache time.
    void SetSkillCacheTime(const std::string& /*skillId*/, float /*seconds*/) {}
    void SetSkillCacheTime(float /*seconds*/) {}
    float GetSkillCacheTime(const std::string& /*skillId*/) const { return 0; }

    // ---- Targets and the AI

    /// The AI's tick, with the units that the radar sees.
    void UpdateAI_Targets(const std::vector<UnitHandle>& units);
    void GuardTower(UnitHandle attacker, UnitHandle tower);
    void SetTauntTarget(UnitHandle target);
    void SetAttackYouTarget(UnitHandle target);
    void SetSkillHitedTarget(UnitHandle target);
    void SetSkillHitedYouTarget(UnitHandle target);
    void SetAttackedYouTarget(UnitHandle target);
    void SetLastKilledTarget(UnitHandle target);
    /// The AI's, or else the fake one.
    UnitHandle GetAttackTarget() const;
    UnitHandle GetTreeAtkTarget() const;
    UnitHandle GetAttackYouTarget() const;
    UnitHandle GetSkillHitedTarget() const;
    UnitHandle GetSkillHitedYouTarget() const;
    UnitHandle GetAttackedYouTarget() const;
    UnitHandle GetLastKilledTarget() const;
    int GetTargetHatredValue(UnitHandle target) const;
    int GetTargetPorityValue(UnitHandle target) const;
    /// Null unless it is alive.
    UnitHandle FakeAttackTarget() const;
    void SetFakeAttackTarget(UnitHandle target) { mfakeAttackTarget = target; }
    Handle<MobaVehicle> GetVechicle() const;
    std::vector<UnitHandle> GetNeighbors() const;
    void EnableAIStrategy(int type, bool enabled);
    bool isOpponentWithinFOV(UnitHandle unit) const;
    bool isFighting() const;
    bool isPursue() const;
    void RemoveAI();

    // ---- Movement. A stop distance of -1 stands for the attack range.

    void StopMove();
    bool isMoving() const;
    void MoveToPoint(std::optional<Vec3> point, float stopDistance = -1);
    void MoveToPoint(Handle<Transform> place, float stopDistance = -1);
    void MoveToTarget(UnitHandle target, float stopDistance = -1);
    // Without a move controller these two are true.
    bool CheckReached() const;
    bool IsPointWalkable(Vec3 point) const;
    Vec3 GetNearestWalkableNode(Vec3 point) const;
    Handle<Transform> AssignNavTarget(UnitHandle target, DistanceToTargetType mode);
    // Slots round this unit for the attacker `owner`.
    std::optional<Vec3> GetNearestPoint(UnitHandle owner);
    std::optional<Vec3> GetNearestPointOffset(UnitHandle owner);
    void ReleaseArroundPoint(UnitHandle owner);
    Handle<NavgationAgent> GetNavgationAgent() const;
    bool GetTagsChange() const;
    /// At once, and by force.
    Task TurnToTarget(Handle<Transform> target);
    Task TurnToTarget(std::optional<Vec3> point, bool isFast, bool isForce = false);

    /// A seat of the formation that the player's hero hosts; the zero vector from any other unit.
    Vec3 GetQueuePoint(int index);
    /// This unit's seat behind the host.
    std::optional<Vec3> GetHosterQueuePoint(UnitHandle host) const;
    void MoveToHoster(UnitHandle host);

    // ---- Body and looks

    virtual float radius() const;
    float GetHeight() const;
    float height() const { return GetHeight(); }
    float GetFeetHeight() const { return feetHeight; }
    Vec3 GetCenter() const;
    Vec3 GetTop() const;
    Vec3 GetFeet() const;
    Vec3 GetBonePos(BoneAnchorType anchor) const;
    void GetBone(BoneAnchorType anchor, Handle<Transform>& bone, Vec3& offset) const;
    Handle<Transform> GetBoneTran(BoneAnchorType anchor) const;
    Vec3 GetBoneOffset(BoneAnchorType anchor) const;
    void Move(Vec3 motion);
    void SimpleMove(Vec3 velocity);
    /// Only the character controller.
    void EnableCollider(bool enabled);
    void ChangeTeam(TeamType team);
    void RevertTeam();
    void ChangeLayer(const std::string& layerName);
    void RevertLayer();

    void HideSelf();
    void ShowSelf();
    virtual void EnableAllRenders(bool enabled);
    void UpdateHUDBar();
    void SetMaterial(MaterialType type);
    void MarkAsMainPlayer(bool active);
    void MarkAsTarget(bool active);
    void RevertShader();
    void ShowPetrifaction();
    void SetParticlesVisible(bool visible);
    void Dissolve(float seconds);
    /// Its head bar, whose class belongs to the HUD.
    Handle<Component> mHpBar() const;
    std::shared_ptr<PlayEffectAction> StartEffect(const std::string& performId);
    void PlayAnim(AnimationType type, bool state) const { FacadeAnimController().PlayAnim(type, state, 0, true); }

    /// Its object's, unless one was given.
    Handle<RigidBody> mRigidbody() const;
    void SetRigidbody(Handle<RigidBody> body) { rigidbody_ = body; }
    /// The child named "Model", unless another was given.
    Handle<Transform> mModel() const;
    void SetModel(Handle<Transform> model) { model_ = model; }

    // ---- Written by the world registry and the spawners

    int level = 0;
    /// Advancement.
    int jinjie = 0;
    /// Awakening.
    int juexing = 0;
    int exp = 0;
    int job = 0;
    int waveIndex = 0;
    CharacterAIType aiType = CharacterAIType::None;
    Vec3 spwan_pos;
    Quat spwan_rotation;
    /// Starting fractions of Hp and Mp. They are kept for the scripts; a unit always starts with its attributes'
    /// values.
    float hp_init_p = 1;
    float mp_init_p = 1;
    /// A despawn parks it under its id, in place of returning it to the pool.
    bool NeedRecycle = false;
    /// Its summoner.
    UnitHandle ParentUnit;
    /// Its seat as a follower.
    int QueueIndex = 0;
    /// The formation it hosts.
    std::shared_ptr<Queue> mQueue;

    // ---- Copied from its row at every spawn

    HeroCombatType pos = HeroCombatType::None;
    std::string model_id;
    std::string model_name;
    std::string avatar_icon;
    std::string effect_id;
    std::string display_name;
    /// The hero row's "type".
    int hero_type = 0;
    int item_type = 0;
    int attack_type = 0;
    float scale = 1;
    SkillIds attacks;
    SkillIds skills;
    float init_attack_speed = 0;
    /// The attack and move speeds it was spawned with, at which its animations play at their own pace.
    float sourceAnimSpeed = 0;
    float sourceMoveSpeed = 0;

    // ---- Stored in its template

    /// 1 melee, 2 ranged.
    int atk_type = 0;
    /// Common skills.
    SkillIds cskills;
    Handle<Renderer> mRender;
    /// 0 battle, 1 show.
    std::vector<AssetRef<Material>> mMaterials;
    /// By `BoneAnchorType`.
    std::vector<Handle<Transform>> bones;
    std::vector<Handle<SceneObject>> Weapons;
    Handle<SceneObject> mSelectObj;
    Handle<CapsuleCollider> mSelectCollider;
    Handle<SceneObject> mMemory;
    Handle<MobaVehicle> mVehicle;
    Handle<MobaRadar> mRadar;
    Handle<SphereCollider> mVechileCollider;
    Handle<AI> mAI;
    // Taken from its own object at creation, unless the template names them.
    Handle<CharacterController> mCharacterController;
    Handle<CapsuleCollider> mCollider;
    Handle<AnimatorDriver> mAnimatorDriver;
    Handle<CharacterEffect> mCharacterEffect;
    Handle<HitObj> mHitObj;

    // ---- Kept for others

    /// Death becomes a request for a rebirth.
    bool CanReBirth = false;
    bool isStart = false;
    bool isSelected = false;
    int rage = 0;
    Vec3 direction;
    float feetHeight = 0;
    Handle<SceneObject> MarkWarning;
    /// Destroyed at its death or exit.
    Handle<SceneObject> footEffect;

    Event<UnitHandle> OnWoundCallback;
    Event<UnitHandle> OnDeathCallback;
    Event<UnitHandle> OnRebornCallback;
    Event<UnitHandle> OnAttackCallback;
    Event<UnitHandle> OnSkillCallback;
    /// Mp and its maximum.
    Event<float, float> OnUseMagic;
    // Raised for every unit.
    static Event<UnitHandle> OnEntityDead;
    static Event<UnitHandle> OnEntityRebirth;
    static Event<UnitHandle, float> OnEntityWound;

protected:
    void OnComponentsDropped() override;

    Handle<DataManager> data_;
    Handle<AttackController> atkController_;
    Handle<DataChangeManager> dataChange_;
    Handle<UnitCollider> unitCollider_;
    Handle<RenderManager> surface_;
    Handle<AnimController> animController_;
    Handle<EffectManager> effectManager_;
    Handle<SkillManager> skillManager_;
    Handle<BuffManager> buffManager_;
    Handle<HighEffManager> highEffManager_;
    Handle<ActionController> actionController_;
    Handle<MoveController> moveController_;
    Handle<AIManager> aiManager_;
    Handle<UnitController> unitController_;

public:
    /// Lifts it to height 0 when it has sunk below. Run after every update of its components.
    void UpdateLimitY();

private:
    void RefreshAI();

    TeamType _teamType = TeamType::LM;
    UnitControlType _unitControlType = UnitControlType::Free;
    CharacterControllerType _controllerType = CharacterControllerType::None;
    States mstates;
    UnitHandle mfakeAttackTarget;
    mutable float radius_ = 0;
    mutable Handle<RigidBody> rigidbody_;
    mutable Handle<Transform> model_;
    bool misLive = false;
    bool isRemoved = false;

    bool isCanMove = true;
    bool isCanAction = true;
    bool isCanAttack = true;
    bool isCanSkill = true;
    bool isCanAIControl = true;
    bool canRoatate = true;
    bool isEnableActionHighEff = true;

    bool isFrozenAnimation = false;
    bool isLockCharaEffect = false;
    bool isLockCharaControl = false;
    bool isLockInput = false;
    bool isLockAnimState = false;
    bool isForceClickGroud = false;
    bool isHideEffect = false;
};

/// What the cast and damage records keep of a unit; the default for one that is gone.
UnitFacts FactsOf(UnitHandle unit);

}  // namespace vuror
