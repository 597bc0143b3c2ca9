// How everyone refers to a battle unit. The handle follows the unit's id: it resolves while the unit is dead, parked
// or in its pool, and reads as null once the object is handed out under another id or destroyed.
#pragma once

#include "platform/base/Handle.h"

namespace vuror {

class Entity;
using UnitHandle = LifeHandle<Entity>;

}  // namespace vuror
