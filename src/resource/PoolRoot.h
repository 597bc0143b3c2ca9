#pragma once
// Makes the battle's pools as children of its object: one for each team, and the shared one. It sits on the built-in
// template "Prefab/System/SpawnerPool".

#include "core/TeamType.h"
#include "platform/packages/Pool.h"

namespace vuror {

class PoolRoot final : public Behaviour {
public:
    /// The shared pool stands in for a team that has none.
    Handle<Pool> GetPool(TeamType teamType) const;
    Handle<Pool> GetResourcePool() const { return resPool; }

private:
    void OnCreation() override;
    void OnDestruction() override;

    OrderedMap<TeamType, Handle<Pool>> entryDict;
    Handle<Pool> resPool;
};

}  // namespace vuror
