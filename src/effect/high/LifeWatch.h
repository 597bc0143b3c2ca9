#pragma once
// Tells whoever holds a unit in some state that the unit's life is over: it has been despawned or parked, or is being
// initialised again. They let go then, so that nothing of theirs reaches the next life. The unit's object owns it.

#include "core/UnitHandle.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace vuror {

class LifeWatch : public Component {
public:
    /// Adds one to a unit that has none.
    static Handle<LifeWatch> Of(Entity& unit);
    static void EndLife(Entity& unit);

    /// The listeners are dropped once it has been raised.
    Event<UnitHandle> OnLifeOver;

private:
    void OnDisabled() override { Raise(); }
    void Raise();
};

}  // namespace vuror
