#pragma once
// A spawner's life: start, stop and end, each at most once. Nothing undoes them, so each battle gets a new spawner.

#include "battle/spawn/Spawner.h"

namespace vuror {

class BaseSpawner : public Spawner {
public:
    /// The battle's set-up waits for this before it starts the spawning.
    virtual Routine PreLoad_Coroutine() { return {}; }
    virtual void StartSpawn();
    void StopSpawn();
    /// Stops first, if that has not been done.
    void EndSpawn();

    /// Once a frame.
    virtual void UpdateSpawn() {}
    virtual void OpenViews() {}
    virtual void CloseViews() {}

protected:
    virtual void onStartSpawn() = 0;
    virtual void onStopSpawn() = 0;
    virtual void onEndSpawn() = 0;

    bool hasStopped() const { return isStopSpawn; }
    void OnDestruction() override { EndSpawn(); }

private:
    void OnFrame() override { UpdateSpawn(); }
    void OnDisabled() override { EndSpawn(); }

    bool isStartSpawn = false;
    bool isStopSpawn = false;
    bool isEndSpawn = false;
};

}  // namespace vuror
