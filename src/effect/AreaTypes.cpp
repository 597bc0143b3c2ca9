/*
 * Fills a type registry with the behaviours of areas and skill objects, giving each class its
 * base, its name and the members that can be reached by that name. RegisterAreaTypes is the way
 * in: it runs the two helpers and then adds the trigger behaviours itself. Members that are not
 * listed, such as the testers' callbacks, are not described to the registry.
 */
#include "effect/AreaTypes.h"

#include "effect/area/ShapeTesters.h"
#include "effect/area/Triggers.h"
#include "effect/damage/ColliderChecker.h"
#include "effect/hero/Combination.h"
#include "effect/hero/PushOut.h"

namespace vuror {
namespace {

void RegisterTesters(TypeRegistry& types) {
    // The unit calls these two by name, so the strings must stay as its calls spell them.
    types.Class<HitObj, MobaBehaviour>("HitObj")
        .Method("onInstantiated", &HitObj::onInstantiated)
        .Method("onDestroy", &HitObj::onDestroy);
    types.Class<HitDetector, MobaBehaviour>("HitDetector");
    types.Class<HitGroup, MobaBehaviour>("HitGroup").Field("hitDetector", &HitGroup::hitDetector);
    types.Class<HitTester, MobaBehaviour>("HitTester")
        .Field("hitGroup", &HitTester::hitGroup)
        .Field("hitDetector", &HitTester::hitDetector);
    // The shapes below name this class as their base, which leads on to HitTester, where the group
    // and detector fields are described once.
    types.Class<InOutTester, HitTester>("InOutTester");
    types.Class<RadiusTester, InOutTester>("RadiusTester").Field("radius", &RadiusTester::radius);
    types.Class<SphereTester, InOutTester>("SphereTester").Field("radius", &SphereTester::radius);
    // These are half extents: the defaults of 2 and 3 make an area 4 wide and 6 deep. RectTester's
    // setters take whole sizes instead.
    types.Class<RectTester, InOutTester>("RectTester")
        .Field("halfWidth", &RectTester::halfWidth)
        .Field("halfHeight", &RectTester::halfHeight);
    types.Class<PolyTesterDot, MobaBehaviour>("PolyTesterDot").Field("nextDot", &PolyTesterDot::nextDot);
    types.Class<PolyTester, InOutTester>("PolyTester").Field("dots", &PolyTester::dots);
    types.Class<ColliderTester, HitTester>("ColliderTester");
}

void RegisterSkillObjects(TypeRegistry& types) {
    types.Class<Combination, Behaviour>("Combination")
        .Field("count", &Combination::count)
        .Field("width", &Combination::width)
        .Field("pieceTemplate", &Combination::pieceTemplate);
    types.Class<CombinationUnit, Behaviour>("CombinationUnit");
    types.Class<Obstacles, Behaviour>("Obstacles");
    // The delay is described on the base alone; the two counters derived from it add no fields of
    // their own.
    types.Class<PushOutCounter, Behaviour>("PushOutCounter").Field("DelayTime", &PushOutCounter::DelayTime);
    types.Class<ShenNiuSkill01MoveCount, PushOutCounter>("ShenNiuSkill01MoveCount");
    types.Class<DeMaSkill04MoveCount, PushOutCounter>("DeMaSkill04MoveCount");
    types.Class<ShenNiuSkill01MoveUnit, Behaviour>("ShenNiuSkill01MoveUnit");
    types.Class<DeMaSkill04MoveUnit, Behaviour>("DeMaSkill04MoveUnit");
}

}  // namespace

void RegisterAreaTypes(TypeRegistry& types) {
    RegisterTesters(types);
    RegisterSkillObjects(types);
    types.Class<ColliderChecker, Behaviour>("ColliderChecker");
    types.Class<CheckTrigger, Behaviour>("CheckTrigger");
    // The type and the three ranges are what CreateCollider reads when it is called without
    // arguments.
    types.Class<HitChecker, Behaviour>("HitChecker")
        .Field("mEffectRangeType", &HitChecker::mEffectRangeType)
        .Field("effectRange1", &HitChecker::effectRange1)
        .Field("effectRange2", &HitChecker::effectRange2)
        .Field("effectRange3", &HitChecker::effectRange3)
        .Field("isActive", &HitChecker::isActive);
}

}  // namespace vuror
