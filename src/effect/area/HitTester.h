#pragma once
// The bases of the behaviours that tell when units enter and leave an area.

#include <unordered_map>

#include "effect/area/HitDetector.h"
#include "effect/area/HitObj.h"

namespace vuror {

class HitTester : public MobaBehaviour {
public:
    using TargetCallback = Delegate<void(Handle<SceneObject>)>;

    // Each goes to the group alone, or else to the detector and then to the callback.
    void triggerCross(Handle<SceneObject> target) {
        Raise(target, &HitGroup::triggerCrossFunc, &HitDetector::triggerCross, hit);
    }
    void triggerHitIn(Handle<SceneObject> target) {
        Raise(target, &HitGroup::triggerHitIn, &HitDetector::triggerInFunc, hitIn);
    }
    void triggerHitOut(Handle<SceneObject> target) {
        Raise(target, &HitGroup::triggerHitOut, &HitDetector::triggerOutFunc, hitOut);
    }

    Handle<HitGroup> hitGroup;
    /// Without a group, by default the one on its object or above.
    Handle<HitDetector> hitDetector;
    TargetCallback hit;
    TargetCallback hitIn;
    TargetCallback hitOut;

protected:
    void OnCreation() override;

private:
    void Raise(Handle<SceneObject> target, void (HitGroup::*toGroup)(Handle<SceneObject>),
               void (HitDetector::*toDetector)(Handle<SceneObject>), TargetCallback callback);
};

/// Tests every marker against its shape late in each frame. A unit that is initialised inside is reported twice, at
/// once and by the next test.
class InOutTester : public HitTester {
public:
    enum class InOut { In = 0, Out = 1 };

    virtual InOut getCurrState(const HitObj& marker) const;

protected:
    static InOut InIf(bool isInside) { return isInside ? InOut::In : InOut::Out; }

private:
    void OnCreation() override;
    void OnDestruction() override { dropMsgs(); }
    void OnLateFrame() override;
    void OnInstantiated(const HitObjInstantiatedMsg& message);
    void OnDied(const HitObjDiedMsg& message) { triggerHitOut(message.go()); }
    void Evaluate(HitObj& marker);

    std::unordered_map<Handle<HitObj>, InOut> objStates;
};

}  // namespace vuror
