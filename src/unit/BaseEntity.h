#pragma once
// The root of the unit classes. It turns the scene's hooks and the battle's state into seven lifecycle hooks, and owns
// the unit's id, tasks and components. Its scene object owns it; the world registry spawns and despawns that object.

#include "core/FrameOrder.h"
#include "core/behaviour/MobaBehaviour.h"
#include "unit/EntityFacadeForUnitComponentManager.h"
#include "unit/UnitEnums.h"

namespace vuror {

class BaseEntity : public MobaBehaviour {
public:
    /// Gives the unit new components, unless it is created already, and lets it follow the battle afresh.
    void UnitCreate();
    void UnitInit() { OnInit(); }
    void UnitStart() { OnStart(); }
    /// Stops it for parking: the next `UnitCreate` gives it new components.
    void UnitStop();
    /// Runs `OnExit`, unless that has run.
    void UnitDestroy();
    /// One frame of following the battle's state.
    void UnitUpdate();
    /// Whether it is parked, or the battle has stopped, ended or left it.
    bool isHalted() const { return !isCreate || isGameStop || isGameOver || isDestroy; }

    virtual void OnCreate() {}
    virtual void OnInit() {}
    virtual void OnStart() {}
    virtual void OnStop() {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnEnd() {}
    virtual void OnExit() {}

    /// For the world registry, when it hands the object out. Under another id than before, every `UnitHandle` to the
    /// old life reads as null; take new handles only after this call.
    void SetUniqueId(int id);

    Handle<Transform> mTransform() const { return transform(); }
    Vec3 position() const { return transform().position(); }
    EntityFacadeForUnitComponentManager FacadeUnitComponentManager();
    int componentCount() const { return mUnitComponentManager.GetCount(); }
    int frameOrder() const override { return frame_order::kUnits; }

    /// Write it through `SetUniqueId`.
    int unique_id = 0;
    int hero_id = 0;
    PlayerType playerType = PlayerType::Me;
    /// The id of its hero or monster row.
    std::string npc_id;
    int skin = 0;
    std::string summonerName;
    bool isLateUpdate = true;
    CoroutineManager mCoroutineManager;

    // Which hooks have run. The unit sets them as it follows the battle; `UnitCreate` clears them.
    bool isCreate = false;
    bool isGameStop = false;
    bool isGameOver = false;
    bool isGameExit = false;
    bool isDestroy = false;

protected:
    void OnCreation() override { UnitCreate(); }
    void OnDestruction() override;
    /// The old components are gone, and `OnCreate` is about to run.
    virtual void OnComponentsDropped() {}

    UnitComponentManager mUnitComponentManager;

private:
    void OnFrame() override { UnitUpdate(); }
};

}  // namespace vuror
