#pragma once
// The behaviour on a unit's object that holds its state machine, answers the states' questions, and chooses and casts
// its skills. It outlasts the unit's lives: the host, the skill locks and `meetTarget` survive a respawn.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/AITypes.h"
#include "core/UnitHandle.h"
#include "platform/scene/Behaviour.h"

namespace vuror {

class FSM;
class MobaMessage;

class AI : public Behaviour {
public:
    /// A range counts as reached this far beyond it.
    static constexpr float kRangeMargin = 0.2f;

    /// At every spawn.
    void Init();
    void StartAI() { mState = AI_State::Start; }
    void StopAI() { mState = AI_State::Stop; }
    bool isRun() const { return mState == AI_State::Start; }
    /// Whether the unit is alive and accepts its control.
    bool CheckActive() const;
    void UpdateAI();

    AIStateType currentState() const;
    /// Pursuing counts.
    bool isFighting() const { return isPursue() || currentState() == AIStateType::Fighting; }
    bool isPursue() const { return currentState() == AIStateType::Pursue; }

    UnitHandle AttackTarget() const;
    Handle<Transform> AttackTargetTrans() const;
    bool CheckAttackTargetExisted() const;
    /// True without a live target.
    bool CheckAttackTargetReached() const;
    bool CheckAttackTargetFlee() const;
    virtual bool CheckAttackTargetWarningRangeReached() const { return false; }
    /// Since the last call.
    bool CheckAttackTargetChanged();
    bool CheckAttackTargetIsBoss() const;
    /// Takes a slot near the attack target.
    bool AssignNavTarget();
    bool CheckNavTargetReached();

    /// The unit that this one follows.
    UnitHandle Hoster() const { return mHoster; }
    void SetHoster(UnitHandle host) { mHoster = host; }
    virtual void UpdateHoster() {}
    /// True without a live host, false without a seat.
    bool CheckHosterReached();
    /// Its place in the formation of a live host.
    std::optional<Vec3> FindSeat() const;

    /// One of the castable skills that are not locked, at random.
    virtual std::optional<std::string> GetActiveSkill();
    void ConjureSkill(const std::string& skillId);
    /// The unit's skills in turn, as a guided battle wants them.
    void ConjureOrderSkill();
    void ConjureRandomkill(const std::string& skillId);
    void CommboAttack();
    virtual void SortSkills() {}

    // The template wires these two. They follow the object through all its lives.
    Handle<Entity> ai_character;
    Handle<Transform> ai_obj;

    /// Without it the states ignore targets, and only wait or follow.
    bool AutoAttack = true;
    float MaxFollowDistance = 1.5f;
    /// A skill may be in it several times, and is then unlocked as often.
    std::vector<std::string> lockedSkillList;

protected:
    void OnEnabled() override { RegisterMsgHandler(); }
    void OnDisabled() override { UnRegisterMsgHandler(); }

    virtual void initFSM() = 0;
    virtual void SetBaseInfo() {}
    virtual void UpdateTarget() {}
    virtual void RegisterMsgHandler();
    virtual void UnRegisterMsgHandler();

    /// Replaces the state machine. Every unit waits, pursues and fights.
    void BuildFSM(bool follows, bool warns);
    /// Null unless both the unit and its target are there, and the target is alive.
    UnitHandle LiveTarget() const;
    /// True without a live target.
    bool IsTargetWithinWarningRange(float margin) const;
    bool IsAboutThisUnit(const MobaMessage& message) const;

    /// Shared with a running step, which may respawn the unit.
    std::shared_ptr<FSM> fsm;

private:
    struct Handler;
    static const Handler kHandlers[];

    bool IsTargetWithinAttackRange(float margin) const;
    /// The point that it walks to, put on a slot near its target.
    Handle<Transform> TakeSlot();

    void SetFollowing(const MobaMessage& message, bool following);
    void OnFollowStart(const MobaMessage& message) { SetFollowing(message, true); }
    void OnFollowEnd(const MobaMessage& message) { SetFollowing(message, false); }
    void OnEntityDeath(const MobaMessage& message);
    void OnLockAll(const MobaMessage& message);
    void OnLockSingle(const MobaMessage& message);
    void OnUnLockSingle(const MobaMessage& message);
    std::optional<int> SkillIndexIn(const MobaMessage& message) const;

    UnitHandle mHoster;
    /// The attack target at the last `CheckAttackTargetChanged`.
    UnitHandle target_character;
    bool meetTarget = false;
    AI_State mState = AI_State::None;
};

}  // namespace vuror
