/*
 * Turns the shape tests of subclasses into cross, in and out events. Late in each frame
 * InOutTester asks getCurrState about each listed marker, compares the answer with the one it
 * stored and raises events on a change. Messages about arriving and dying units raise events
 * between those tests, without touching the stored states.
 */
#include "effect/area/HitTester.h"

#include "platform/base/Log.h"
#include "platform/base/TypeInfo.h"

namespace vuror {

void HitTester::OnCreation() {
    if (!hitGroup && !hitDetector) hitDetector = getComponentInParent<HitDetector>();
}

void HitTester::Raise(Handle<SceneObject> target, void (HitGroup::*toGroup)(Handle<SceneObject>),
                      void (HitDetector::*toDetector)(Handle<SceneObject>), TargetCallback callback) {
    if (hitGroup) return (*hitGroup.*toGroup)(target);
    if (hitDetector) (*hitDetector.*toDetector)(target);
    callback(target);
}

// A subclass without its own test takes every marker as inside and logs an error at each test.
InOutTester::InOut InOutTester::getCurrState(const HitObj& /*marker*/) const {
    Log::Error("{} override this", type().name);
    return InOut::In;
}

void InOutTester::OnCreation() {
    HitTester::OnCreation();
    addMsgLs<HitObjInstantiatedMsg>({this, &InOutTester::OnInstantiated});
    addMsgLs<HitObjDiedMsg>({this, &InOutTester::OnDied});
}

void InOutTester::OnInstantiated(const HitObjInstantiatedMsg& message) {
    const Handle<HitObj> marker = message.go() ? message.go()->GetComponent<HitObj>() : nullptr;
    if (!marker) return;
    // Written even when the marker turns out to be outside.
    marker->lastHitBy = name();
    if (getCurrState(*marker) == InOut::In) triggerHitIn(message.go());
}

void InOutTester::OnLateFrame() {
    // A copy, since an event may kill or summon.
    const std::vector<Handle<HitObj>> markers = HitObj::getObjs();
    for (const Handle<HitObj> marker : markers) {
        if (marker) Evaluate(*marker);
    }
    // Drops entries whose marker is gone. The walk is skipped while there are no more entries than
    // markers.
    if (objStates.size() > markers.size()) std::erase_if(objStates, [](const auto& entry) { return !entry.first; });
}

void InOutTester::Evaluate(HitObj& marker) {
    const InOut state = getCurrState(marker);
    // The new state is stored before any event is raised. A marker first seen inside raises in,
    // and one first seen outside raises nothing. Later, a change from out to in raises cross and
    // then in, and a change from in to out raises cross and then out.
    const auto [stored, isNew] = objStates.try_emplace(marker, state);
    if (!isNew && std::exchange(stored->second, state) == state) return;

    const Handle<SceneObject> target = marker.object();
    if (!isNew) triggerCross(target);
    if (state == InOut::In) {
        triggerHitIn(target);
    } else if (!isNew) {
        triggerHitOut(target);
    }
}

}  // namespace vuror
