/*
 * Describes the animation behaviours to the type registry: their names, bases, fields and callable
 * methods. The strings are the names by which the registry knows them, so renaming a C++ member
 * leaves its string as it was, and changing a string changes what callers must ask for. The
 * driver's two classes are made visible to scripts; the smaller behaviours are registered without
 * that mark.
 */
#include "unit/animation/UnitAnimationTypes.h"

#include "platform/base/TypeRegistry.h"
#include "unit/Entity.h"
#include "unit/animation/AnimEventsListener.h"
#include "unit/animation/AnimatorDriver.h"
#include "unit/animation/AnimatorHelper.h"
#include "unit/animation/PlayAnimator.h"
#include "unit/animation/qmAnim.h"

namespace vuror {
namespace {

// The requests are registered once, on the abstract base. They are virtual, so calling one through
// its base pointer on a driver runs the driver's override. A request added to `AnimationBase`
// needs its own entry here to be reachable by name.
void RegisterDriver(TypeRegistry& types) {
    types.Class<AnimationBase, Behaviour>("AnimationBase")
        .Field("ComboList", &AnimationBase::ComboList)
        .Field("AttackList", &AnimationBase::AttackList)
        .Field("animatSpeed", &AnimationBase::animatSpeed)
        .StaticMethod("AddAnimationBase", &AnimationBase::AddAnimationBase)
        .Method("StopAction", &AnimationBase::StopAction)
        .Method("Idle", &AnimationBase::Idle)
        .Method("ForceIdle", &AnimationBase::ForceIdle)
        .Method("PlayAnimByName", &AnimationBase::PlayAnimByName)
        .Method("ForceDeath", &AnimationBase::ForceDeath)
        .Method("Move", &AnimationBase::Move)
        .Method("Death", &AnimationBase::Death)
        .Method("Home", &AnimationBase::Home)
        .Method("ComboAttack", &AnimationBase::ComboAttack)
        .Method("HitStun", &AnimationBase::HitStun)
        .Method("HitUp", &AnimationBase::HitUp)
        .Method("StandUp", &AnimationBase::StandUp)
        .Method("Conjure", &AnimationBase::Conjure)
        .Method("ConjureState", &AnimationBase::ConjureState)
        .Method("ResetState", &AnimationBase::ResetState)
        .Method("ResetAction", &AnimationBase::ResetAction)
        .Method("Victory", &AnimationBase::Victory)
        .Method("Failure", &AnimationBase::Failure)
        .Method("Sleep", &AnimationBase::Sleep)
        .Method("Roar", &AnimationBase::Roar)
        .Method("Defense", &AnimationBase::Defense)
        .Method("Show", &AnimationBase::Show)
        .Method("Appear", &AnimationBase::Appear)
        .Method("Victorys", &AnimationBase::Victorys)
        .Method("Rest", &AnimationBase::Rest)
        .VisibleToScripts();
    // Only the queries are added here, as the requests come with the base. `animatorStateInfo`
    // itself is not registered; its parts are reached through `Playtime`, `Tag` and `Name`. A
    // value put in `animator` or `character` before the driver is enabled is kept by its lookup.
    types.Class<AnimatorDriver, AnimationBase>("AnimatorDriver")
        .Field("animator", &AnimatorDriver::animator)
        .Field("character", &AnimatorDriver::character)
        .Method("IsInIdle", &AnimatorDriver::IsInIdle)
        .Method("IsInMove", &AnimatorDriver::IsInMove)
        .Method("IsInHit", &AnimatorDriver::IsInHit)
        .Method("IsInDefense", &AnimatorDriver::IsInDefense)
        .Method("IsInShow", &AnimatorDriver::IsInShow)
        .Method("IsInAppear", &AnimatorDriver::IsInAppear)
        .Method("IsInVictory", &AnimatorDriver::IsInVictory)
        .Method("IsInRest", &AnimatorDriver::IsInRest)
        .Method("IsInHome", &AnimatorDriver::IsInHome)
        .Method("IsInComboAttack", &AnimatorDriver::IsInComboAttack)
        .Method("IsInSkill", &AnimatorDriver::IsInSkill)
        .Method("IsInAttackIndex", &AnimatorDriver::IsInAttackIndex)
        .Method("IsInEmpty", &AnimatorDriver::IsInEmpty)
        .Method("IsInTranslation", &AnimatorDriver::IsInTranslation)
        .Method("Playtime", &AnimatorDriver::Playtime)
        .Method("Tag", &AnimatorDriver::Tag)
        .Method("Name", &AnimatorDriver::Name)
        .Method("GetBoolIDState", &AnimatorDriver::GetBoolIDState)
        .Method("GetIndexIDState", &AnimatorDriver::GetIndexIDState)
        .VisibleToScripts();
}

void RegisterModelBehaviours(TypeRegistry& types) {
    // The effect sets are the data to be filled in. The flags that say which set is due are left
    // out, so each helper begins with the values its class gives them.
    types.Class<AnimatorHelper, Behaviour>("AnimatorHelper")
        .Field("Circle_Start", &AnimatorHelper::Circle_Start)
        .Field("Circle_End", &AnimatorHelper::Circle_End)
        .Field("Action_Start", &AnimatorHelper::Action_Start)
        .Field("Action_End", &AnimatorHelper::Action_End)
        .Field("Access_Stop", &AnimatorHelper::Access_Stop)
        .Method("Fx_Start", &AnimatorHelper::Fx_Start)
        .Method("Fx_End", &AnimatorHelper::Fx_End);
    // A player whose list is left empty plays nothing.
    types.Class<PlayAnimator, Behaviour>("PlayAnimator").Field("animations", &PlayAnimator::animations);
    // `easyInOutTo` is entered twice, once with a vector and a quaternion and once with eight
    // plain numbers.
    types.Class<qmAnim, BaseBehaviour>("qmAnim")
        .Method("easyInOutTo", &qmAnim::easyInOutTo)
        .Method("easyInOutTo",
                [](qmAnim& self, float x, float y, float z, float rx, float ry, float rz, float rw, float length) {
                    // The rotation comes in as x, y, z, w, but `Quat` takes w first. No rotation,
                    // passed as 0, 0, 0, 1, must become `Quat(1, 0, 0, 0)`; keeping the incoming
                    // order would give another turn.
                    self.easyInOutTo({x, y, z}, Quat(rw, rx, ry, rz), length);
                })
        .Method("easyInOutFromTo", &qmAnim::easyInOutFromTo);
    // The registered name carries a prefix that the C++ class lacks, so a lookup by name must
    // include it. The two handlers are entered under the event constants, which keeps event and
    // method names the same. `genBindSpell`, which takes a record instead of text, has no entry.
    types.Class<AnimEventsListener, MobaBehaviour>("SkillMechanism.AnimEventsListener")
        .Method(AnimEventsListener::EVENT_ATK, &AnimEventsListener::atk)
        .Method(AnimEventsListener::EVENT_GENSPELL, &AnimEventsListener::genSpell);
}

}  // namespace

void RegisterUnitAnimationTypes(TypeRegistry& types) {
    RegisterDriver(types);
    RegisterModelBehaviours(types);
}

}  // namespace vuror
