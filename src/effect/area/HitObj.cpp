/*
 * Keeps the global list of markers that testers go through, and sends a message when a unit
 * arrives or goes.
 */
#include "effect/area/HitObj.h"

#include <algorithm>

#include "platform/base/Global.h"

namespace vuror {
namespace {

std::vector<Handle<HitObj>>& Markers() {
    return Global<std::vector<Handle<HitObj>>>();
}

}  // namespace

const std::vector<Handle<HitObj>>& HitObj::getObjs() {
    return Markers();
}

void HitObj::Register() {
    // Creation and onInstantiated both come here, so the check keeps a marker from being listed
    // twice.
    if (std::ranges::count(Markers(), Handle<HitObj>(this)) == 0) Markers().emplace_back(this);
}

void HitObj::onInstantiated() {
    Register();
    // Cleared before the message, because listening testers write their names into it.
    lastHitBy.clear();
    MessageManager::dispatch(HitObjInstantiatedMsg(object()));
}

void HitObj::onDestroy() {
    std::erase(Markers(), Handle<HitObj>(this));
    MessageManager::dispatch(HitObjDiedMsg(object()));
}

}  // namespace vuror
