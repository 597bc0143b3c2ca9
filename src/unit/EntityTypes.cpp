// `Entity` as templates and scripts see it.

#include "ai/AI.h"
#include "ai/movement/MobaRadar.h"
#include "ai/movement/MobaVehicle.h"
#include "ai/movement/MovementTypes.h"
#include "ai/movement/NavgationAgent.h"
#include "ai/movement/Queue.h"
#include "data/DataInfo.h"
#include "effect/area/HitObj.h"
#include "platform/base/TypeRegistry.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"
#include "presentation/effect/CharacterEffect.h"
#include "presentation/effect/PlayEffectAction.h"
#include "skill/Skill.h"
#include "unit/Entity.h"
#include "unit/TeamManager.h"
#include "unit/UnitTypes.h"
#include "unit/animation/AnimatorDriver.h"

namespace vuror {
namespace {

using Text = const std::string&;
using Point = std::optional<Vec3>;

/// Picks one of the members of a name by its parameters.
template <class... Args, class Result>
auto Overload(Result (Entity::*method)(Args...)) {
    // The name of an overloaded method has no single type, so the caller spells out the parameters
    // and the compiler deduces the result from the one overload that fits. The list must match the
    // declaration exactly, references included, and a const method does not fit this pointer type.
    // Because a parameter pack can be extended by deduction, a list that is only the beginning of
    // two overloads' lists would be ambiguous.
    return method;
}

/// A unit's current attributes, indexed by attribute id. It follows their later changes.
struct AttributeArray {
    // A missing vector counts as length 0. At depends on this: its range test then fails for any
    // id, so the null pointer is not dereferenced.
    int length() const { return values ? static_cast<int>(values->size()) : 0; }
    // Ids outside the range read as 0 instead of failing. With five attributes, At(4) gives the
    // last one, while At(5) and At(-1) both give 0. A caller therefore cannot tell an unknown id
    // from an attribute whose value is 0, and has to compare with length() if that matters.
    float At(int id) const { return id >= 0 && id < length() ? (*values)[static_cast<size_t>(id)] : 0; }

    // The pointer is shared, so the array can be held without copying the numbers, and const, so
    // nothing can be written through it. Changes go through the unit's own methods, such as
    // ChangeProperty.
    std::shared_ptr<const std::vector<float>> values;
};

// These entries bind data members directly, with no getter or setter of Entity in between. The
// quoted name and the member pointer are independent: after renaming a member only the pointer has
// to follow, while changing the quoted name breaks whoever looks the field up by it. The same
// holds for the names in the functions below.
void DescribeTemplateFields(ClassBuilder<Entity> unit) {
    unit.Field("atk_type", &Entity::atk_type)
        .Field("cskills", &Entity::cskills)
        .Field("mRender", &Entity::mRender)
        .Field("mMaterials", &Entity::mMaterials)
        .Field("bones", &Entity::bones)
        .Field("Weapons", &Entity::Weapons)
        .Field("mSelectObj", &Entity::mSelectObj)
        .Field("mSelectCollider", &Entity::mSelectCollider)
        .Field("mMemory", &Entity::mMemory)
        .Field("mVehicle", &Entity::mVehicle)
        .Field("mRadar", &Entity::mRadar)
        .Field("mVechileCollider", &Entity::mVechileCollider)
        .Field("mAI", &Entity::mAI)
        .Field("mCharacterController", &Entity::mCharacterController)
        .Field("mCollider", &Entity::mCollider)
        .Field("mAnimatorDriver", &Entity::mAnimatorDriver)
        .Field("mCharacterEffect", &Entity::mCharacterEffect)
        .Field("mHitObj", &Entity::mHitObj);
}

// Nearly all names equal their member, but "type" is bound to hero_type, so searching for the
// script name will not lead to the member. The two setters at the end are lambdas that assign
// plain members. SetParentUnit writes the same member that the ParentUnit property exposes,
// whereas npc_id has no property in this list.
void DescribeIdentity(ClassBuilder<Entity> unit) {
    unit.Property("level", &Entity::level)
        .Property("jinjie", &Entity::jinjie)
        .Property("juexing", &Entity::juexing)
        .Property("exp", &Entity::exp)
        .Property("job", &Entity::job)
        .Property("pos", &Entity::pos)
        .Property("waveIndex", &Entity::waveIndex)
        .Property("aiType", &Entity::aiType)
        .Property("spwan_pos", &Entity::spwan_pos)
        .Property("spwan_rotation", &Entity::spwan_rotation)
        .Property("hp_init_p", &Entity::hp_init_p)
        .Property("mp_init_p", &Entity::mp_init_p)
        .Property("NeedRecycle", &Entity::NeedRecycle)
        .Property("ParentUnit", &Entity::ParentUnit)
        .Property("QueueIndex", &Entity::QueueIndex)
        .Property("model_id", &Entity::model_id)
        .Property("model_name", &Entity::model_name)
        .Property("avatar_icon", &Entity::avatar_icon)
        .Property("effect_id", &Entity::effect_id)
        .Property("display_name", &Entity::display_name)
        .Property("item_type", &Entity::item_type)
        .Property("attack_type", &Entity::attack_type)
        .Property("scale", &Entity::scale)
        .Property("attacks", &Entity::attacks)
        .Property("skills", &Entity::skills)
        .Property("init_attack_speed", &Entity::init_attack_speed)
        .Property("sourceAnimSpeed", &Entity::sourceAnimSpeed)
        .Property("sourceMoveSpeed", &Entity::sourceMoveSpeed)
        .Property("type", &Entity::hero_type)
        .Method("SetNpcId", [](Entity& self, Text id) { self.npc_id = id; })
        .Method("SetParentUnit", [](Entity& self, UnitHandle parent) { self.ParentUnit = parent; });
}

// isLive comes with a setter, so assigning it runs SetLive and is not a bare write to a flag.
// isRemoved is another name that differs from its source: it is answered by hasAskedRemoval. The
// braced value after RemoveSelf is the default for its last argument, so a call that leaves it out
// passes 0. Braces elsewhere in these lists work the same way, filling trailing arguments from the
// right.
void DescribeLife(ClassBuilder<Entity> unit) {
    // Two groups of events end this chain. Those added with Event belong to one unit, so a
    // listener has to subscribe on each unit it cares about. Those added with StaticEvent are
    // members of the class and need no unit to subscribe on.
    unit.Property("isLive", &Entity::isLive, &Entity::SetLive)
        .Property("CanReBirth", &Entity::CanReBirth)
        .Property("isStart", &Entity::isStart)
        .Property("isSelected", &Entity::isSelected)
        .Property("rage", &Entity::rage)
        .Property("isRemoved", &Entity::hasAskedRemoval)
        .Method("Wound", &Entity::Wound)
        .Method("TryDeath", &Entity::TryDeath)
        .Method("PreDeath", &Entity::PreDeath)
        .Method("RealDeath", &Entity::RealDeath)
        .Method("Rebirth", &Entity::Rebirth)
        .Method("FakeDeath", &Entity::FakeDeath)
        .Method("CheckDeathCondition", &Entity::CheckDeathCondition)
        .Method("RemoveSelf", &Entity::RemoveSelf, {0.0f})
        .Method("DispatchDeadEvent", &Entity::DispatchDeadEvent)
        .Method("DispatchWoundEvent", &Entity::DispatchWoundEvent)
        .Method("DispatchRebirthEvent", &Entity::DispatchRebirthEvent)
        .Method("BeInjured", &Entity::BeInjured)
        .Method("BeDeath", &Entity::BeDeath)
        .Method("BeReborn", &Entity::BeReborn)
        .Method("CallAttacked", &Entity::CallAttacked)
        .Method("CallSkilled", &Entity::CallSkilled)
        .Method("UseMagic", &Entity::UseMagic)
        .Method("onTargetSelected", &Entity::onTargetSelected)
        .Event("OnWoundCallback", &Entity::OnWoundCallback)
        .Event("OnDeathCallback", &Entity::OnDeathCallback)
        .Event("OnRebornCallback", &Entity::OnRebornCallback)
        .Event("OnAttackCallback", &Entity::OnAttackCallback)
        .Event("OnSkillCallback", &Entity::OnSkillCallback)
        .Event("OnUseMagic", &Entity::OnUseMagic)
        .StaticEvent("OnEntityDead", &Entity::OnEntityDead)
        .StaticEvent("OnEntityRebirth", &Entity::OnEntityRebirth)
        .StaticEvent("OnEntityWound", &Entity::OnEntityWound);
}

// Four properties here can be assigned, and each assignment runs the setter with its side effects.
// Writing a teamType that has no team makes it read back as LM, and writing unitControlType also
// stops the unit's movement. The others are read-only answers. isPlayer and isHero are both true
// for the player's unit, so a script that sorts units by kind has to test isPlayer first.
void DescribeKind(ClassBuilder<Entity> unit) {
    // isEnemy is a method among properties because it needs the attacker as an argument. It
    // answers whether that attacker may attack this unit. The team property hands out a pointer to
    // a Team, whose own members are registered in RegisterEntityType.
    unit.Property("tag", &Entity::tag, &Entity::SetTag)
        .Property("isPlayer", &Entity::isPlayer)
        .Property("isHero", &Entity::isHero)
        .Property("isMonster", &Entity::isMonster)
        .Property("isBoss", &Entity::isBoss)
        .Property("isNPC", &Entity::isNPC)
        .Property("isTower", &Entity::isTower)
        .Property("isHome", &Entity::isHome)
        .Property("isBuilding", &Entity::isBuilding)
        .Property("isItem", &Entity::isItem)
        .Property("isBuffItem", &Entity::isBuffItem)
        .Property("isMovingEntity", &Entity::isMovingEntity)
        .Property("isCharacter", &Entity::isCharacter)
        .Property("isCreep", &Entity::isCreep)
        .Property("teamType", &Entity::teamType, &Entity::SetTeamType)
        .Property("team", &Entity::team)
        .Property("isLM", &Entity::isLM)
        .Property("isBL", &Entity::isBL)
        .Property("isNeutral", &Entity::isNeutral)
        .Property("isLMHeros", &Entity::isLMHeros)
        .Property("isBLHeros", &Entity::isBLHeros)
        .Property("isBLBosses", &Entity::isBLBosses)
        .Property("isLocalUnit", &Entity::isLocalUnit)
        .Method("isEnemy", &Entity::isEnemy)
        .Property("unitControlType", &Entity::unitControlType, &Entity::SetUnitControlType)
        .Property("isPvpControl", &Entity::isPvpControl)
        .Property("IsReplayControl", &Entity::IsReplayControl)
        .Property("IsMaster", &Entity::IsMaster)
        .Property("IsFree", &Entity::IsFree)
        .Property("controllerType", &Entity::controllerType, &Entity::SetControllerType)
        .Method("SetPlayer", &Entity::SetPlayer);
}

// The setters and the Can properties are not mirror images. SetCanMove controls one condition,
// while CanMove also requires a living unit, no DingShen, the high-effect flag and a free cooldown
// lock. A script that sets the flag to true can therefore still read CanMove as false. In the same
// way, state is a bit mask computed on each read, so changing the number a script received does
// not change the unit.
void DescribeStates(ClassBuilder<Entity> unit) {
    // SetCanEnableActionHighEff can be reached in two ways, as a method and by assigning
    // EnableActionHighEff, and both run the same code. CanClickSkillUI is a method, unlike its
    // neighbours, because it depends on the skill id as well as on the unit.
    unit.Property("states", &Entity::states)
        .Property("state", &Entity::state)
        .Method("IsInState", &Entity::IsInState)
        .Method("ClearAllCharaState", &Entity::ClearAllCharaState)
        .Method("EnableAction", &Entity::EnableAction)
        .Method("SetCanMove", &Entity::SetCanMove)
        .Method("SetCanAction", &Entity::SetCanAction)
        .Method("SetCanAIControl", &Entity::SetCanAIControl)
        .Method("SetCanRotate", &Entity::SetCanRotate)
        .Method("SetCanAttack", &Entity::SetCanAttack)
        .Method("SetCanSkill", &Entity::SetCanSkill)
        .Method("SetCanEnableActionHighEff", &Entity::SetCanEnableActionHighEff)
        .Property("EnableActionHighEff", &Entity::EnableActionHighEff, &Entity::SetCanEnableActionHighEff)
        .Property("CanMove", &Entity::CanMove)
        .Property("CanRoatate", &Entity::CanRoatate)
        .Property("CanAction", &Entity::CanAction)
        .Property("CanSkill", &Entity::CanSkill)
        .Property("CanAttack", &Entity::CanAttack)
        .Property("IsAISupported", &Entity::IsAISupported)
        .Property("CanAIControl", &Entity::CanAIControl)
        .Property("CanBeSelected", &Entity::CanBeSelected)
        .Property("CanSkillSelected", &Entity::CanSkillSelected)
        .Property("CanUpdate", &Entity::CanUpdate)
        .Method("CanClickSkillUI", &Entity::CanClickSkillUI)
        .Property("IsFrozenAnimation", &Entity::IsFrozenAnimation)
        .Property("IsLockCharaEffect", &Entity::IsLockCharaEffect)
        .Property("IsLockCharaControl", &Entity::IsLockCharaControl)
        .Property("LockInputState", &Entity::LockInputState)
        .Property("IsLockAnimState", &Entity::IsLockAnimState)
        .Property("IsForceClickGroud", &Entity::IsForceClickGroud)
        .Property("IsHideEffect", &Entity::IsHideEffect)
        .Method("SetFrozenAnimation", &Entity::SetFrozenAnimation)
        .Method("SetLockCharaEffect", &Entity::SetLockCharaEffect)
        .Method("SetLockCharaControl", &Entity::SetLockCharaControl)
        .Method("SetLockInputState", &Entity::SetLockInputState)
        .Method("SetLockAnimState", &Entity::SetLockAnimState)
        .Method("SetForceClickGroundState", &Entity::SetForceClickGroundState)
        .Method("SetHideEffectForEnemy", &Entity::SetHideEffectForEnemy);
// The included list is expanded in place, one registration per entry: UNIT_STATE(X, 3) becomes
// unit.Property("X", &Entity::X); and the slot number is ignored here. The macro uses the
// parameter named unit, so the include has to stay inside this function and the parameter has to
// keep its name. Each entry needs a member of Entity with exactly that name, otherwise the build
// fails.
#define UNIT_STATE(name, slot) unit.Property(#name, &Entity::name);
#include "unit/UnitStates.inc"
}

// The attribute properties have no setters here, so a script changes them through methods such as
// SetHp, ChangeProperty or SetMoveSpeed. Where two or three trailing arguments have defaults, they
// are listed in parameter order: jumpFont falls back to an empty text, an empty Value and false.
void DescribeAttributes(ClassBuilder<Entity> unit) {
    // GetAllProperty is wrapped so that scripts receive an AttributeArray, with its range checks,
    // in place of the bare shared vector. Clamp ignores the unit it is called on. Inside its
    // lambda the name means the free function, not a member of Entity, so the call does not
    // recurse.
    unit.Property("hp", &Entity::hp)
        .Property("hp_max", &Entity::hp_max)
        .Property("mp", &Entity::mp)
        .Property("mp_max", &Entity::mp_max)
        .Property("mp_r", &Entity::mp_r)
        .Property("attack", &Entity::attack)
        .Property("defense_p", &Entity::defense_p)
        .Property("defense_m", &Entity::defense_m)
        .Property("hit_prop", &Entity::hit_prop)
        .Property("dodge_prop", &Entity::dodge_prop)
        .Property("crit_prop", &Entity::crit_prop)
        .Property("un_crit_prop", &Entity::un_crit_prop)
        .Property("damage_r", &Entity::damage_r)
        .Property("damage_b", &Entity::damage_b)
        .Property("move_speed", &Entity::move_speed)
        .Property("warning_range", &Entity::warning_range)
        .Property("attack_speed", &Entity::attack_speed)
        .Property("attack_range", &Entity::attack_range)
        .Property("cdReduce", &Entity::cdReduce)
        .Property("attack_speed_factor", &Entity::attack_speed_factor)
        .Property("attack_timelenth", &Entity::attack_timelenth)
        .Property("IsFullHp", &Entity::IsFullHp)
        .Property("IsFullMp", &Entity::IsFullMp)
        .Method("GetProperty", &Entity::GetProperty)
        .Method("GetAttackRange", &Entity::GetAttackRange)
        .Method("GetWarningRange", &Entity::GetWarningRange)
        .Method("GetAllProperty", [](Entity& self) { return AttributeArray{self.GetAllProperty()}; })
        .Method("GetCachedData", &Entity::GetCachedData)
        .Method("SetCachedData", &Entity::SetCachedData)
        .Method("ClearTempPropert", &Entity::ClearTempPropert)
        .Method("ChangeProperty", &Entity::ChangeProperty)
        .Method("ChangeFinalProperty", &Entity::ChangeFinalProperty)
        .Method("SetHp", &Entity::SetHp)
        .Method("SetMoveSpeed", &Entity::SetMoveSpeed)
        .Method("SetWarningRange", &Entity::SetWarningRange)
        .Method("jumpFontValue", &Entity::jumpFontValue, {Value(), false})
        .Method("jumpFont", &Entity::jumpFont, {"", Value(), false})
        .Method("ShowDebuffIcon", &Entity::ShowDebuffIcon)
        .Method("Clamp", [](Entity&, float value, float low, float high) { return Clamp(value, low, high); });
}

// Several entries share a name and are told apart by their parameters. The SkillId alias repeats
// the declared parameter type, reference included, because Overload accepts only an exact match.
// If a signature in Entity changes, the matching line here stops compiling, which is the signal to
// update it.
void DescribeCasting(ClassBuilder<Entity> unit) {
    using SkillId = const std::optional<std::string>&;
    // Conjure takes a skill by id or by index, and aims at a unit, a point or both. The point
    // after a unit may be left out, so Conjure(id, unit) reaches the three-parameter form, while
    // Conjure(id, point) reaches the two-parameter form. Both calls have two arguments, so the
    // type of the second one decides. Conjure_Force_ForLua is the same method as Conjure_Force
    // without the default, so its callers pass every argument.
    unit.Method("Conjure", Overload<SkillId, UnitHandle, Point>(&Entity::Conjure), {Value()})
        .Method("Conjure", Overload<SkillId, Point>(&Entity::Conjure))
        .Method("Conjure", Overload<int, UnitHandle, Point>(&Entity::Conjure), {Value()})
        .Method("Conjure", Overload<int, Point>(&Entity::Conjure))
        .Method("Conjure_Force", &Entity::Conjure_Force, {Value()})
        .Method("Conjure_Force_ForLua", &Entity::Conjure_Force)
        .Method("CheckSkillCondition", [](Entity& self, Text id) { return self.CheckSkillCondition(id); })
        .Method("CheckSkillCondition", [](Entity& self, int index) { return self.CheckSkillCondition(index); })
        .Method("ComboAttack", &Entity::ComboAttack)
        .Method("StopAction", &Entity::StopAction)
        .Method("InterruptAction", &Entity::InterruptAction)
        .Method("IsAttackCasting", &Entity::IsAttackCasting)
        .Method("IsSkillCasting", &Entity::IsSkillCasting)
        .Method("IsAttacking", &Entity::IsAttacking)
        .Method("CanInterrupt", &Entity::CanInterrupt)
        .Method("ResetState", &Entity::ResetState)
        .Method("GetSkills", &Entity::GetSkills)
        .Method("GetUnlockSkills", &Entity::GetUnlockSkills)
        .Method("GetInitiativeSkills", &Entity::GetInitiativeSkills)
        .Method("GetPassiveSkills", &Entity::GetPassiveSkills)
        .Method("getSkillById", &Entity::getSkillById)
        .Method("getSkillByIndex", &Entity::getSkillByIndex)
        .Method("getSkillsByIndex", &Entity::getSkillsByIndex)
        .Method("getSkillIdByIndex", &Entity::getSkillIdByIndex)
        .Method("getAttackByIndex", &Entity::getAttackByIndex)
        .Method("getAttackById", &Entity::getAttackById)
        .Method("getSkillOrAttackById", &Entity::getSkillOrAttackById)
        .Method("getSkillIndexById", &Entity::getSkillIndexById)
        .Method("GetSkillPropority", &Entity::GetSkillPropority)
        .Method("GetSkillLevel", &Entity::GetSkillLevel)
        .Method("isSkillUnLock", &Entity::isSkillUnLock)
        .Method("GetSkillCDTimeInConfig", &Entity::GetSkillCDTimeInConfig)
        .Method("GetSkillPublicCDTimeInConfig", &Entity::GetSkillPublicCDTimeInConfig)
        .Method("ReplaceSkill", &Entity::ReplaceSkill)
        .Method("ReplaceAttack", &Entity::ReplaceAttack)
        .Method("SortPlayerSkills", &Entity::SortPlayerSkills);
}

// The five Cool setters default their last argument to false. ResetInterrupt has defaults for two
// arguments, so calling it with none passes true and SkillInterruptType::None, and calling it with
// one replaces only the true. The two forms of SetSkillCacheTime differ in argument count: an id
// with a time, or a time alone.
void DescribeCooldowns(ClassBuilder<Entity> unit) {
    unit.Method("SetWaitCool", &Entity::SetWaitCool, {false})
        .Method("SetActionCool", &Entity::SetActionCool, {false})
        .Method("SetSkillCool", &Entity::SetSkillCool, {false})
        .Method("SetAttackCool", &Entity::SetAttackCool, {false})
        .Method("SetAICool", &Entity::SetAICool, {false})
        .Method("ResetInterrupt", &Entity::ResetInterrupt, {true, SkillInterruptType::None})
        .Method("ResetAttack", &Entity::ResetAttack)
        .Method("ResetConjure", &Entity::ResetConjure)
        .Method("SetCDTime", &Entity::SetCDTime)
        .Method("GetCDTime", &Entity::GetCDTime)
        .Method("SetPublicCDTime", &Entity::SetPublicCDTime)
        .Method("GetPublicCDTime", &Entity::GetPublicCDTime)
        .Method("GetSkillCacheTime", &Entity::GetSkillCacheTime)
        .Method("SetSkillCacheTime", Overload<Text, float>(&Entity::SetSkillCacheTime))
        .Method("SetSkillCacheTime", Overload<float>(&Entity::SetSkillCacheTime));
}

// Scripts must expect empty answers from this group. For a unit without an AI manager the target
// getters return null, the two value getters return 0 and GetNeighbors returns an empty list.
// GetAttackTarget can still return a unit in that case, because it falls back to the fake target.
void DescribeTargets(ClassBuilder<Entity> unit) {
    // FakeAttackTarget is read through a liveness check, so a script that assigns a dead unit
    // reads back null. isFighting and isPursue are methods and have to be called, unlike isMoving
    // and the kind tests, which are properties.
    unit.Method("UpdateAI_Targets", &Entity::UpdateAI_Targets)
        .Method("GuardTower", &Entity::GuardTower)
        .Method("SetTauntTarget", &Entity::SetTauntTarget)
        .Method("SetAttackYouTarget", &Entity::SetAttackYouTarget)
        .Method("SetSkillHitedTarget", &Entity::SetSkillHitedTarget)
        .Method("SetSkillHitedYouTarget", &Entity::SetSkillHitedYouTarget)
        .Method("SetAttackedYouTarget", &Entity::SetAttackedYouTarget)
        .Method("SetLastKilledTarget", &Entity::SetLastKilledTarget)
        .Method("GetAttackTarget", &Entity::GetAttackTarget)
        .Method("GetTreeAtkTarget", &Entity::GetTreeAtkTarget)
        .Method("GetAttackYouTarget", &Entity::GetAttackYouTarget)
        .Method("GetSkillHitedTarget", &Entity::GetSkillHitedTarget)
        .Method("GetSkillHitedYouTarget", &Entity::GetSkillHitedYouTarget)
        .Method("GetAttackedYouTarget", &Entity::GetAttackedYouTarget)
        .Method("GetLastKilledTarget", &Entity::GetLastKilledTarget)
        .Method("GetTargetHatredValue", &Entity::GetTargetHatredValue)
        .Method("GetTargetPorityValue", &Entity::GetTargetPorityValue)
        .Property("FakeAttackTarget", &Entity::FakeAttackTarget, &Entity::SetFakeAttackTarget)
        .Method("GetVechicle", &Entity::GetVechicle)
        .Method("GetNeighbors", &Entity::GetNeighbors)
        .Method("EnableAIStrategy", &Entity::EnableAIStrategy)
        .Method("isOpponentWithinFOV", &Entity::isOpponentWithinFOV)
        .Method("isFighting", &Entity::isFighting)
        .Method("isPursue", &Entity::isPursue)
        .Method("RemoveAI", &Entity::RemoveAI);
}

// MoveToPoint and TurnToTarget each have a form for a point and one for a Transform. The point is
// optional in the C++ type, so those methods have to cope with an empty one. When the last
// argument of MoveToPoint or MoveToTarget is left out, the method receives -1.
void DescribeMovement(ClassBuilder<Entity> unit) {
    // Queue needs a pair of lambdas because the property is named differently from its member,
    // mQueue. The getter returns a copy of the shared pointer, so the script and the unit refer to
    // the same queue and it lives as long as either holds it. The setter takes its pointer by
    // value and moves it in, which drops the unit's share of the previous queue.
    unit.Property("isMoving", &Entity::isMoving)
        .Property("direction", &Entity::direction)
        .Method("MoveToPoint", Overload<Point, float>(&Entity::MoveToPoint), {-1.0f})
        .Method("MoveToPoint", Overload<Handle<Transform>, float>(&Entity::MoveToPoint), {-1.0f})
        .Method("MoveToTarget", &Entity::MoveToTarget, {-1.0f})
        .Method("TurnToTarget", Overload<Handle<Transform>>(&Entity::TurnToTarget))
        .Method("TurnToTarget", Overload<Point, bool, bool>(&Entity::TurnToTarget), {true, false})
        .Method("StopMove", &Entity::StopMove)
        .Method("CheckReached", &Entity::CheckReached)
        .Method("IsPointWalkable", &Entity::IsPointWalkable)
        .Method("GetNearestWalkableNode", &Entity::GetNearestWalkableNode)
        .Method("AssignNavTarget", &Entity::AssignNavTarget)
        .Method("GetNearestPoint", &Entity::GetNearestPoint)
        .Method("GetNearestPointOffset", &Entity::GetNearestPointOffset)
        .Method("ReleaseArroundPoint", &Entity::ReleaseArroundPoint)
        .Method("GetTagsChange", &Entity::GetTagsChange)
        .Method("GetNavgationAgent", &Entity::GetNavgationAgent)
        .Property(
            "Queue", [](const Entity& self) { return self.mQueue; },
            [](Entity& self, std::shared_ptr<Queue> queue) { self.mQueue = std::move(queue); })
        .Method("UpdateLimitY", &Entity::UpdateLimitY)
        .Method("GetQueuePoint", &Entity::GetQueuePoint)
        .Method("GetHosterQueuePoint", &Entity::GetHosterQueuePoint)
        .Method("MoveToHoster", &Entity::MoveToHoster);
}

// mRigidbody and mModel are assigned through SetRigidbody and SetModel, so replacing either one
// runs the unit's own code. The other properties in this list have no setter. A script that hides
// the unit with EnableAllRenders(false) should know that ClearAllCharaState calls it with true and
// undoes that.
void DescribeBody(ClassBuilder<Entity> unit) {
    unit.Property("radius", &Entity::radius)
        .Property("height", &Entity::height)
        .Property("mHpBar", &Entity::mHpBar)
        .Property("mRigidbody", &Entity::mRigidbody, &Entity::SetRigidbody)
        .Property("mModel", &Entity::mModel, &Entity::SetModel)
        .Property("MarkWarning", &Entity::MarkWarning)
        .Property("footEffect", &Entity::footEffect)
        .Method("GetHeight", &Entity::GetHeight)
        .Method("GetFeetHeight", &Entity::GetFeetHeight)
        .Method("GetCenter", &Entity::GetCenter)
        .Method("GetTop", &Entity::GetTop)
        .Method("GetFeet", &Entity::GetFeet)
        .Method("GetBonePos", &Entity::GetBonePos)
        .Method("GetBone", &Entity::GetBone)
        .Method("GetBoneTran", &Entity::GetBoneTran)
        .Method("GetBoneOffset", &Entity::GetBoneOffset)
        .Method("Move", &Entity::Move)
        .Method("SimpleMove", &Entity::SimpleMove)
        .Method("EnableCollider", &Entity::EnableCollider)
        .Method("ChangeTeam", &Entity::ChangeTeam)
        .Method("RevertTeam", &Entity::RevertTeam)
        .Method("ChangeLayer", &Entity::ChangeLayer)
        .Method("RevertLayer", &Entity::RevertLayer)
        .Method("HideSelf", &Entity::HideSelf)
        .Method("ShowSelf", &Entity::ShowSelf)
        .Method("EnableAllRenders", &Entity::EnableAllRenders)
        .Method("UpdateHUDBar", &Entity::UpdateHUDBar)
        .Method("SetMaterial", &Entity::SetMaterial)
        .Method("MarkAsMainPlayer", &Entity::MarkAsMainPlayer)
        .Method("MarkAsTarget", &Entity::MarkAsTarget)
        .Method("RevertShader", &Entity::RevertShader)
        .Method("ShowPetrifaction", &Entity::ShowPetrifaction)
        .Method("SetParticlesVisible", &Entity::SetParticlesVisible)
        .Method("Dissolve", &Entity::Dissolve)
        .Method("PlayAnim", &Entity::PlayAnim)
        .Method("StartEffect", &Entity::StartEffect);
}

}  // namespace

// Registers the three helper types that a unit hands out, then Entity itself. The helpers give
// scripts range-checked access to C++ containers, and the Describe functions above supply the
// members of Entity, one topic each.
void RegisterEntityType(TypeRegistry& types) {
    // The indexer returns a pointer to the unit's own CharaState, not a copy, so changes made
    // through it affect the unit. That pointer is valid only while the container exists and keeps
    // its elements in place.
    types.Class<Entity::States>("VurorUdidaz.Character.CharaStates")
        .Property("Length", [](const Entity::States& states) { return static_cast<int>(states.size()); })
        .Indexer([](Entity::States& states, int slot) -> CharaState* {
            // The range is tested on the signed slot before the cast, so a negative slot is
            // caught. With ten states, slot 9 gives the last one, while 10 and -1 give null, which
            // a script has to check for.
            return slot >= 0 && slot < static_cast<int>(states.size()) ? &states[static_cast<size_t>(slot)] : nullptr;
        });
    // A team is read-only here. Its name is converted to a std::string, so the script gets its own
    // text, independent of how Team stores it. The argument of getRelation is a pointer and is
    // passed on unchecked, null included.
    types.Class<Team>("VurorUdidaz.Character.Team")
        .Property("ID", [](const Team& team) { return team.ID; })
        .Property("name", [](const Team& team) { return std::string(team.name); })
        .Method("getRelation", [](const Team& team, const Team* other) { return team.getRelation(other); });
    // Indexing follows a different convention from the states above: an id out of range gives 0,
    // not null. No setter is registered, so scripts can only read the attributes.
    types.Class<AttributeArray>("VurorUdidaz.Character.AttributeArray")
        .Property("Length", &AttributeArray::length)
        .Indexer(&AttributeArray::At);
    // BaseEntity is named as the base class of Entity. Of the four types registered here, this is
    // the only one marked VisibleToScripts.
    const auto unit = types.Class<Entity, BaseEntity>("VurorUdidaz.Character.Entity").VisibleToScripts();
    // A new Describe function has no effect until it is added to this list. All entries must share
    // one signature, because the element type of the braced list is deduced from them and a
    // differing one would not compile. They run in the order written.
    for (auto describe :
         {DescribeTemplateFields, DescribeIdentity, DescribeLife, DescribeKind, DescribeStates, DescribeAttributes,
          DescribeCasting, DescribeCooldowns, DescribeTargets, DescribeMovement, DescribeBody}) {
        // The builder is const here and passed by value, so each function works on its own copy.
        // They return nothing, so whatever they add has to reach the registry through that copy.
        describe(unit);
    }
}

}  // namespace vuror
