#pragma once
// A wall of pieces that rises along its object's forward axis each time it is spawned, and stops at a barrier.

#include "platform/packages/Pool.h"
#include "platform/physics/CollisionListener.h"
#include "platform/scene/Behaviour.h"

namespace vuror {

class Combination;

class CombinationUnit : public Behaviour, public CollisionListener {
public:
    void Init(Handle<Combination> wall, int place);
    int index() const { return index_; }

private:
    void OnTriggerEntered(Collider& other) override;

    Handle<Combination> owner;
    int index_ = 0;
};

class Combination : public Behaviour, public PoolListener {
public:
    void OnSpawned() override;
    /// Destroys the pieces from that one on.
    void Stop(int index);

    int count = 5;
    /// From one piece to the next.
    float width = 0;
    Handle<SceneObject> pieceTemplate;

private:
    std::vector<Handle<CombinationUnit>> CombinationUnitList;
    /// Set by a barrier; it ends the building of this spawn's wall.
    bool isStop = false;
};

/// It only marks an object.
class Obstacles : public Behaviour {};

}  // namespace vuror
