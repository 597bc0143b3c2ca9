/*
 * Lists the enabled colliders by layer and runs the listeners in the physics stage. Each collider
 * remembers its layer and index in the list, which Add and Remove must keep in step with the
 * entries. Neighbours offers candidates by bounds alone, leaving the exact test to its callers.
 */
#include "platform/physics/CollisionWorld.h"

#include <algorithm>
#include <utility>

#include "platform/assets/Package.h"
#include "platform/physics/CollisionListener.h"
#include "platform/scene/FrameLoop.h"

namespace vuror::platform {

CollisionWorld::CollisionWorld() {
    FrameLoop::AddStep(Stage::Physics, {this, &CollisionWorld::Step});
}

void CollisionWorld::Add(Collider& collider) {
    collider.listedLayer_ = collider.object().layer();
    std::vector<Entry>& entries = layers_[collider.listedLayer_];
    collider.listedAt_ = entries.size();
    entries.push_back({.collider = collider});
}

void CollisionWorld::Remove(Collider& collider) {
    std::vector<Entry>& entries = layers_[std::exchange(collider.listedLayer_, Collider::kNotListed)];
    // The last entry fills the hole, so its collider must learn the new index first. With entries
    // A, B, C, removing A leaves C, B. The collider must be listed, as its layer picks the list.
    entries.back().collider->listedAt_ = collider.listedAt_;
    entries[collider.listedAt_] = entries.back();
    entries.pop_back();
}

void CollisionWorld::Refresh(Entry& entry) {
    entry.bounds = entry.collider->bounds();
    entry.isStale = false;
}

std::vector<Collider*> CollisionWorld::Neighbours(const Collider& collider, const Bounds& region) {
    const Bounds padded{region.min - CollisionShape::kTouching, region.max + CollisionShape::kTouching};
    std::vector<Collider*> found;
    Search(
        Package::settings().CollisionMask(collider.object().layer()),
        [&](const Bounds& bounds) { return bounds.Intersects(padded); },
        [&](Collider& other, const CollisionShape&) {
            if (&other.object() != &collider.object()) found.push_back(&other);
        });
    // Removals shuffle the lists, so sorting by id makes the order independent of them.
    std::ranges::sort(found, {}, &Collider::instanceId);
    return found;
}

void CollisionWorld::Step() {
    // By index, because a hook may make listeners. None goes before the frame is over.
    for (size_t i = 0; i < listeners_.size(); ++i) {  // NOLINT(modernize-loop-convert): see above
        auto* component = dynamic_cast<Component*>(listeners_[i]);
        if (component && component->hasStarted() && !component->isExpired()) listeners_[i]->Listen(*component);
    }
}

}  // namespace vuror::platform
