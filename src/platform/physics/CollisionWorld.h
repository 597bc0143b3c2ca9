#pragma once
// The enabled colliders, in one flat list of boxes for each layer, and the physics step. A global, private to this
// directory. A box is worked out only when a query reaches its layer, so queries always see the present transforms.

#include <array>
#include <vector>

#include "platform/base/Global.h"
#include "platform/physics/Collider.h"

namespace vuror::platform {

class CollisionListener;

class CollisionWorld : public Tracked {
public:
    CollisionWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Invalidate(const Collider& collider) { layers_[collider.listedLayer_][collider.listedAt_].isStale = true; }

    /// Calls `visit(collider, shape)` for each collider on those layers whose box passes `reaches`, in no set order.
    template <class Reaches, class Visit>
    void Search(LayerMask mask, Reaches reaches, Visit visit) {
        for (int layer = 0; layer < Layers::kCount; ++layer) {
            if (!(mask & Layers::Mask(layer))) continue;
            for (Entry& entry : layers_[layer]) {
                if (entry.isStale) Refresh(entry);
                if (!reaches(entry.bounds)) continue;
                Collider& collider = *entry.collider;
                if (collider.hasVolume_) visit(collider, collider.shape_);
            }
        }
    }

    /// The colliders of other objects that this one may meet in the region, in the order of their creation.
    std::vector<Collider*> Neighbours(const Collider& collider, const Bounds& region);

    // A listener is listed from its constructor to its destructor.
    void AddListener(CollisionListener& listener) { listeners_.push_back(&listener); }
    void RemoveListener(CollisionListener& listener) { std::erase(listeners_, &listener); }

private:
    struct Entry {
        Bounds bounds;
        Handle<Collider> collider;
        bool isStale = true;
    };

    static void Refresh(Entry& entry);
    void Step();

    std::array<std::vector<Entry>, Layers::kCount> layers_;
    std::vector<CollisionListener*> listeners_;
};

}  // namespace vuror::platform
