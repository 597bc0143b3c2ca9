/*
 * Fills the team map and the shared pool on creation, answers lookups from them, and destroys all
 * four pools on destruction.
 */
#include "resource/PoolRoot.h"

#include "core/util/CommonUtils.h"

namespace vuror {

void PoolRoot::OnCreation() {
    const auto makePool = [this](const char* name) {
        return SceneObject::Create(name, transform())->AddComponent<Pool>();
    };
    entryDict.Set(TeamType::LM, makePool("LM"));
    entryDict.Set(TeamType::BL, makePool("BL"));
    entryDict.Set(TeamType::Neutral, makePool("NE"));
    resPool = makePool("Res");
}

void PoolRoot::OnDestruction() {
    CommonUtils::DestroyObject(resPool);
    for (const auto& [team, pool] : entryDict) CommonUtils::DestroyObject(pool);
}

Handle<Pool> PoolRoot::GetPool(TeamType teamType) const {
    // The handle is tested, not the key, so an entry whose handle is empty falls back too.
    const Handle<Pool> pool = entryDict.ValueOr(teamType);
    return pool ? pool : resPool;
}

}  // namespace vuror
