#pragma once
// The enumerations of movement, apart so that a header can name them cheaply.

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

enum class NavgationState { None = 0, Prepared = 1, SearchPath = 2, Arrival = 3, StopPath = 4 };

/// How a chase approaches: from afar it makes for the target itself, near by for a slot in the target's rings.
enum class DistanceToTargetType { None = 0, FarFromTarget = 1, NearByTarget = 2, ReachedTarget = 3 };

/// The vehicle, the radar and the two obstacle behaviours. After the platform's packages.
void RegisterMovementTypes(TypeRegistry& types);

}  // namespace vuror
