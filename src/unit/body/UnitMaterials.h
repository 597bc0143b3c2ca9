#pragma once
// Which material of its unit's list a renderer wears, in battle and in the showcase.

#include "platform/base/Platform.h"
#include "unit/UnitEnums.h"

namespace vuror::platform {
class Renderer;
}

namespace vuror {

class Entity;

/// Swaps the renderer's shared material, and frees its own copy. Nothing changes when the list lacks the material.
void WearUnitMaterial(Renderer& renderer, const Entity& unit, MaterialType type);

}  // namespace vuror
