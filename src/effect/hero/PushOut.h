#pragma once
// Two heroes' skill objects shove the units that their pieces appear on out to the side. The counter sits on the
// object's root, and a reporter with a trigger box on each piece, which is a child of it.

#include "core/UnitHandle.h"
#include "platform/physics/CollisionListener.h"
#include "platform/scene/Behaviour.h"

namespace vuror {

class PushOutCounter : public Behaviour {
public:
    /// A unit counts once, with the first piece that caught it.
    void AddCollider(SceneObject& caught, SceneObject& piece);

    /// Seconds from the first catch to the push.
    float DelayTime;

protected:
    explicit PushOutCounter(float delay) : DelayTime(delay) {}
    virtual bool Accepts(const Entity& /*unit*/, SceneObject& /*piece*/) const { return true; }

private:
    struct Catch {
        UnitHandle unit;
        Handle<SceneObject> piece;
    };

    void OnFrame() override;
    static void Push(Entity& unit, SceneObject& piece);

    float mTimeElapsed = 0;
    std::vector<Catch> mMoveEntityMap;
};

class PushOutReporter : public Behaviour, public CollisionListener {
protected:
    /// It reports for that many seconds.
    explicit PushOutReporter(float window) : window_(window) {}
    /// The counter of its own kind on that object, which reporters of another kind leave alone.
    virtual Handle<PushOutCounter> CounterOn(SceneObject& root) const = 0;

    float mLiveTime = 0;

private:
    void OnFrame() override;
    void OnTriggerEntered(Collider& other) override;

    float window_;
};

/// Spares a unit that stands well behind the wall's first piece.
class ShenNiuSkill01MoveCount : public PushOutCounter {
public:
    ShenNiuSkill01MoveCount() : PushOutCounter(0.5f) {}

private:
    bool Accepts(const Entity& unit, SceneObject& piece) const override;
};

class ShenNiuSkill01MoveUnit : public PushOutReporter {
public:
    ShenNiuSkill01MoveUnit() : PushOutReporter(0.5f) {}

private:
    Handle<PushOutCounter> CounterOn(SceneObject& root) const override {
        return root.GetComponent<ShenNiuSkill01MoveCount>();
    }
};

class DeMaSkill04MoveCount : public PushOutCounter {
public:
    DeMaSkill04MoveCount() : PushOutCounter(0.01f) {}
};

class DeMaSkill04MoveUnit : public PushOutReporter {
public:
    DeMaSkill04MoveUnit() : PushOutReporter(0.2f) {}

private:
    Handle<PushOutCounter> CounterOn(SceneObject& root) const override {
        return root.GetComponent<DeMaSkill04MoveCount>();
    }
    // A disabled piece still hears contacts, and so reports them from the start of its window.
    void OnEnabled() override { mLiveTime = 0; }
    void OnDisabled() override { mLiveTime = 0; }
};

}  // namespace vuror
