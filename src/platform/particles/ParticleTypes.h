#pragma once

namespace vuror::platform {

class TypeRegistry;

/// `ParticleSystem` and `ParticleRenderer`, after the drawing types.
void RegisterParticleTypes(TypeRegistry& types);

}  // namespace vuror::platform
